#pragma once

#include "core/player_record.h"
#include "tournament/tour_record.h"

#include <QStringList>

// The fixed-column lines of the manager's two lists.

namespace calcutta {

constexpr auto ListingHeader = "Alias   Sex Lvl Full name          Auction winner   Split  Wager";
constexpr auto HistoryHeader = "Date        Prize   Position Tournament";

QString ListingLine(const TourRecord& tour, int position, const PlayerRecord& player);

/// The latest tournament first.
QStringList HistoryLines(const PlayerRecord& player);

} // namespace calcutta
