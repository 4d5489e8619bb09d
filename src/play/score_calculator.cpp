/*
 * Keeps a running total for a score box: typed digits gather in input_ until Process applies the
 * pending operation to total_.
 */
#include "play/score_calculator.h"

#include <utility>

namespace play {
namespace {

// Keeps the product in Process far inside the range of qint64.
constexpr int MostDigits = 8;
constexpr int HighestScore = 9999;

} // namespace

void ScoreCalculator::Reset(const QString& score) {
    operation_ = u'+';
    input_.clear();
    if (score.isEmpty() && total_.value_or(0) != 0)
        total_.reset();
    else
        total_ = score.toInt();
}

void ScoreCalculator::TypeDigit(QChar digit) {
    if (input_.size() < MostDigits)
        input_ += digit;
}

void ScoreCalculator::ChooseOperation(QChar operation) {
    Process();
    operation_ = operation;
}

void ScoreCalculator::Process() {
    if (input_.isEmpty())
        return;
    // The digits are taken before the range check, so a refusal drops them and leaves the total:
    // 9000 + 1500 gives 10500, a message, and still 9000.
    const qint64 number = std::exchange(input_, {}).toLongLong();
    const qint64 total = total_.value_or(0);
    const qint64 result = operation_ == u'x' ? total * number : total + (operation_ == u'-' ? -number : number);
    if (result > HighestScore)
        prompts_.Tell("The total score for a single match may not exceed 9999.");
    else if (result < 0)
        prompts_.Tell("The total score for a single match may not be negative.");
    else
        total_ = result;
}

bool ScoreCalculator::Clear() {
    if (!input_.isEmpty()) {
        input_.clear();
        return true;
    }
    operation_ = u'+';
    return std::exchange(total_, 0).has_value();
}

} // namespace play
