/*
 * Keeps a running total without operator precedence: an operator key first applies the pending
 * operator to the number typed, then becomes the pending one. From 0 with plus pending, 2 + 3 * 4
 * Enter gives 20.
 */
#include "displays/calculator.h"

#include "base/money.h"
#include "base/numbers.h"

#include <utility>

namespace displays {
namespace {

constexpr double LargestTotal = 9999999.99;

double Apply(QChar operation, double total, double operand) {
    switch (operation.unicode()) {
    case u'-':
        return total - operand;
    case u'*':
        return total * operand;
    case u'/':
        return total / operand;
    default:
        return total + operand;
    }
}

} // namespace

bool Calculator::Press(QChar key) {
    dividedByZero_ = false;
    if (QStringView(u"+-*/").contains(key)) {
        // With nothing typed since the last operator, only the operator changes: 5 + * 3 Enter
        // multiplies.
        const bool overflowed = !input_.isEmpty() && Process();
        operator_ = key;
        return overflowed;
    }
    if (key == Enter || key == u'l')
        return Process();

    if (key == Escape && input_.isEmpty())
        *this = {};
    else if (key == Escape)
        input_.clear();
    else if (key >= u'0' && key <= u'9')
        input_ += key;
    else if (key == u'.' || key == u',')
        input_ += DecimalSeparator();
    return false;
}

bool Calculator::Process() {
    // The input is emptied even when the division is refused, while the total stays as it was.
    const double operand = FixC(std::exchange(input_, {}));
    dividedByZero_ = operator_ == u'/' && operand == 0;
    if (dividedByZero_)
        return false;
    total_ = RoundMoney(Apply(operator_, total_, operand), 2);
    // The flag outlasts the reset to 0, so `Output` can still tell of the overflow.
    overflowed_ = total_ > LargestTotal;
    if (overflowed_)
        total_ = 0;
    return overflowed_;
}

QString Calculator::Output() const {
    return overflowed_ ? "Overided   " : FormatMoney(total_) + " ";
}

QString Calculator::Input() const {
    return dividedByZero_ ? "Div by 0  " : input_;
}

} // namespace displays
