#pragma once

#include "base/prompts.h"
#include "hall/payout_table.h"
#include "tournament/tour_record.h"

#include <array>

namespace calcutta {

/// A Calcutta pays places 1 to this.
constexpr int PrizePlaces = 8;

struct CalcuttaMoney {
    /// All the wagers.
    double Pot = 0;
    /// The part of the pot that goes to prizes, without its cents.
    double Fund = 0;
    /// The table has a range for the field. Without one there are no prizes.
    bool HasRange = false;
    /// By place: the prize, and the table's percentage for it (0 for a place that the table doesn't pay).
    std::array<double, PrizePlaces + 1> Prize{};
    std::array<double, PrizePlaces + 1> Percent{};
};

/// The table of the tournament's format.
hall::PayoutTable CalcuttaTable(const TourRecord& tour);

CalcuttaMoney ComputeCalcutta(const TourRecord& tour);

/// The same, but when the table has no range for the field the operator is told, and the fund is 0.
CalcuttaMoney GetCalcutta(const TourRecord& tour, Prompts& prompts);

} // namespace calcutta
