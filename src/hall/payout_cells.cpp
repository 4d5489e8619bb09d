/*
 * Translates between payout table values and the text of a grid of cells. Display, editing and
 * storing share ValueOf, which maps a cell to its bound or percentage. IsEditable defines which
 * cells exist for the user, and Neighbour keeps the arrow keys among them.
 */
#include "hall/payout_cells.h"

#include "base/money.h"
#include "base/numbers.h"
#include "tournament/tour_record.h"

namespace hall {
namespace {

// Works for const and mutable tables alike. Neither index is checked, so the cell must lie within
// the table.
auto& ValueOf(auto& table, PayoutCell cell) {
    auto& range = table.Ranges[cell.Range];
    return cell.IsBound() ? range.Bound : range.Percents[cell.Row];
}

} // namespace

QString PercentText(double percent) {
    return FormatNumber(percent, u"0.0") + "%";
}

QString EditText(const PayoutTable& table, PayoutCell cell) {
    const double value = ValueOf(table, cell);
    return value > 0 ? FormatNumber(value, cell.IsBound() ? QStringView(u"0") : u"0.0") : QString();
}

QString CellText(const PayoutTable& table, PayoutCell cell) {
    const QString number = EditText(table, cell);
    if (number.isEmpty())
        return {};
    return cell.IsBound() ? QString("<= " + number) : QString(number + "%");
}

void StoreCell(PayoutTable& table, PayoutCell cell, const QString& typed) {
    const double value = FixC(typed);
    // One decimal is what CheckPer counts in, so a percentage typed as 47.26 becomes 47.3 before
    // it is summed. Bounds lose their fraction and are capped at MaxPlayers.
    ValueOf(table, cell) = cell.IsBound() ? std::min<double>(TruncateMoney(value), MaxPlayers) : RoundMoney(value, 1);
}

bool IsEditable(const TableShape& shape, PayoutCell cell) {
    const int ranges = cell.IsBound() ? shape.Ranges - 1 : shape.Ranges;
    return cell.Range >= 0 && cell.Range < ranges && cell.Row >= PayoutCell::BoundRow &&
           cell.Row < std::ssize(shape.Groups);
}

PayoutCell Neighbour(const TableShape& shape, PayoutCell cell, Arrow arrow) {
    // The bound row is one cell shorter. With 5 ranges, Left from bound 0 leads to bound 3, but
    // from a percentage in range 0 to range 4.
    const int ranges = cell.IsBound() ? shape.Ranges - 1 : shape.Ranges;
    const int groups = static_cast<int>(shape.Groups.size());
    switch (arrow) {
    case Arrow::Left:
        return {(cell.Range + ranges - 1) % ranges, cell.Row};
    case Arrow::Right:
        return {(cell.Range + 1) % ranges, cell.Row};
    case Arrow::Down:
        // BoundRow is -1, so Down from a bound gives row 0. The bottom row also wraps to row 0,
        // not to the bound.
        return {cell.Range, (cell.Row + 1) % groups};
    case Arrow::Up:
        break;
    }
    if (cell.IsBound())
        return cell;
    const PayoutCell above{cell.Range, cell.Row - 1};
    // Up from first place reaches the bound, except in the last range, whose bound can't be
    // edited; there it wraps to the bottom row.
    return IsEditable(shape, above) ? above : PayoutCell{cell.Range, groups - 1};
}

} // namespace hall
