#pragma once

#include "hall/payout_table.h"
#include "reports/print_target.h"
#include "tournament/tour_record.h"

// A tournament's payout table on paper. The grids leave the font serif, 8, plain.

namespace reports {

/// Any table's percentages, with a label for each of its place groups.
void PrintPercentages(PrintTarget& target, const hall::PayoutTable& table, std::span<const char* const> labels,
                      PagePoint at);

/// The percentage that each player of a place group wins, by size of the field.
void PrintGrid(PrintTarget& target, const TourRecord& tour, PagePoint at);

/// The money that he would win in the largest field of each range.
void ExampleGrid(PrintTarget& target, const TourRecord& tour, PagePoint at);

} // namespace reports
