#pragma once

#include "reports/print_target.h"
#include "tournament/tour_record.h"

// A tournament's payout table on paper. Both grids leave the font serif, 8, plain.

namespace reports {

/// The percentage that each player of a place group wins, by size of the field.
void PrintGrid(PrintTarget& target, const TourRecord& tour, PagePoint at);

/// The money that he would win in the largest field of each range.
void ExampleGrid(PrintTarget& target, const TourRecord& tour, PagePoint at);

} // namespace reports
