#pragma once

#include "base/prompts.h"

#include <QString>

#include <optional>

namespace play {

/// Adds, subtracts and multiplies on a match score, which never leaves 0 to 9999.
class ScoreCalculator {
public:
    explicit ScoreCalculator(Prompts& prompts) : prompts_(prompts) {}

    /// Starts from what a score box holds.
    void Reset(const QString& score);

    void TypeDigit(QChar digit);
    /// '+', '-' or 'x'. The pending operation is first applied to the typed digits.
    void ChooseOperation(QChar operation);
    /// Applies the pending operation to the typed digits. A total out of range is refused with a message.
    void Process();
    /// Clears the typed digits or, when there are none, the total. False when there was no total either.
    bool Clear();

    QString Input() const { return input_; }
    QChar Operation() const { return operation_; }
    /// The total as its score box shows it: empty for 0.
    QString Score() const { return total_.value_or(0) == 0 ? QString() : QString::number(*total_); }

private:
    Prompts& prompts_;
    std::optional<qint64> total_;
    QString input_;
    QChar operation_ = u'+';
};

} // namespace play
