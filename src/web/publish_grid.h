#pragma once

#include "base/record.h"
#include "base/text.h"
#include "tournament/tour_record.h"

namespace web {

/// Both are numbered from 1.
constexpr int GridRows = 9;
constexpr int GridColumns = 8;

/// The tournament's payout table as the web page shows it: the sizes of the field across the first row, the places
/// down the first column, and "N/A" in every cell that has nothing to say.
using PublishGrid = Grid<Text<12>, GridRows + 1, GridColumns + 1>;

/// With the prize of each player, when the field is as large as the column allows.
PublishGrid LoadEG(const TourRecord& tour);

/// With the percentages.
PublishGrid LoadPG(const TourRecord& tour);

} // namespace web
