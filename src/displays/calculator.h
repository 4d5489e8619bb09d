#pragma once

#include <QString>

namespace displays {

/// The desk calculator: an adding machine that works in cents, from left to right.
class Calculator {
public:
    static constexpr char16_t Enter = u'\r';
    static constexpr char16_t Escape = u'\x1B';

    /// Takes a typed character, and ignores one that means nothing to it. True when the total overflowed.
    bool Press(QChar key);

    /// "=": applies the pending operator, which stays pending. True when the total overflowed.
    bool Process();

    QString Output() const;
    QString Input() const;
    QChar Operator() const { return operator_; }

private:
    double total_ = 0;
    QString input_;
    QChar operator_ = u'+';
    bool overflowed_ = false;
    bool dividedByZero_ = false;
};

} // namespace displays
