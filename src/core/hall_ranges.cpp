#include "core/hall_ranges.h"

#include "base/money.h"

#include <algorithm>
#include <cmath>

namespace {

// What the boxes of the hall window, the Calcutta table and the points editor take.
constexpr double LargestField = 64;
constexpr std::int16_t LongestRace = 25;
constexpr std::int16_t MostPoints = 99;
/// A percentage box holds 8 characters and has no upper limit.
constexpr double LargestPercent = 99999999;
/// From here on "0.0" takes more than the box's 8 characters, so the box shows only whole numbers whole.
constexpr double FirstWithoutDecimals = 1000000;

/// Where a grid holds a table that the payout editor shows: its row of bounds, the place groups below it, and its
/// ranges from column 2 on. The last range's bound is not edited.
struct EditedTable {
    int BoundRow;
    int Groups;
    int Ranges;
};

constexpr EditedTable DoublePayouts{1, 8, 7}, SinglePayouts{SinglePayoutOffset + 1, 5, 5}, DoubleCalcutta{1, 6, 5},
    SingleCalcutta{1, 4, 5};

/// A bound as its box stores what is typed: a whole number, 64 at most; what is not a number is 0.
double BoundAsTyped(double bound) {
    if (!(bound > 0))
        return 0;
    return std::min(std::trunc(bound), LargestField);
}

/// The last bound can't be edited, and its default serves every field up to the largest.
double LastBound(double bound) {
    return bound >= 1 && bound <= LargestField && bound == std::trunc(bound) ? bound : LargestField;
}

/// A percentage as its box stores and shows it: one decimal, and a whole number where the decimal would not fit.
double PercentAsTyped(double percent) {
    if (!(percent >= 0 && percent <= LargestPercent))
        return 0;
    const double stored = RoundMoney(percent, 1);
    return stored < FirstWithoutDecimals ? stored : std::trunc(stored);
}

/// Counts the amounts that had to change.
class Limiter {
public:
    void Limit(double& value, double lowest, double highest, double otherwise) {
        if (!(value >= lowest && value <= highest))
            Change(value, otherwise);
    }

    void Clamp(std::int16_t& value, std::int16_t lowest, std::int16_t highest) {
        Change(value, std::clamp(value, lowest, highest));
    }

    void Table(auto& grid, const EditedTable& table) {
        const int last = 1 + table.Ranges;
        for (int column = 2; column <= last; ++column) {
            double& bound = grid(table.BoundRow, column);
            Change(bound, column == last ? LastBound(bound) : BoundAsTyped(bound));
            for (int row = table.BoundRow + 1; row <= table.BoundRow + table.Groups; ++row) {
                double& percent = grid(row, column);
                Change(percent, PercentAsTyped(percent));
            }
        }
    }

    void Payouts(PayoutGrid& grid) {
        Table(grid, DoublePayouts);
        Table(grid, SinglePayouts);
    }

    /// No box shows the other cells of the tables, and nothing reads them, but a copy of them goes into every new
    /// tournament.
    void Finite(double& value) {
        if (!std::isfinite(value))
            Change(value, 0.0);
    }

    int Changes() const { return changes_; }

private:
    template <typename T>
    void Change(T& value, T becomes) {
        if (value == becomes)
            return;
        value = becomes;
        ++changes_;
    }

    int changes_ = 0;
};

} // namespace

bool BringAmountsIntoRange(HallRecord& hall) {
    Limiter limiter;
    limiter.Payouts(hall.dbltable);
    limiter.Table(hall.CalcuttaTableDouble, DoubleCalcutta);
    limiter.Table(hall.CalcuttaTableSingle, SingleCalcutta);
    limiter.Limit(hall.PrizePercent, 0, 100, 100);
    for (int round = 1; round <= 6; ++round)
        limiter.Clamp(hall.DefaultRace[round], 1, LongestRace);
    for (int group = 1; group <= 12; ++group)
        limiter.Clamp(hall.DoubleKoPoints[group], 1, MostPoints);
    for (int group = 1; group <= 7; ++group)
        limiter.Clamp(hall.SingleElimPoints[group], 1, MostPoints);
    ForEachReal(hall, [&](double& value) { limiter.Finite(value); });
    return limiter.Changes() > 0;
}

bool BringPayoutsIntoRange(PayoutGrid& grid) {
    Limiter limiter;
    limiter.Payouts(grid);
    return limiter.Changes() > 0;
}
