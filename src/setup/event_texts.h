#pragma once

#include "tournament/tour_record.h"

#include <QString>

// A tournament's set-up in words.

namespace setup {

/// "9 Ball", "14.1", "8 Ball" or the other game's name; empty while none is chosen.
QString GameName(const TourRecord& tour);

/// The name of the game's ball among the pictures; empty when it has none.
QString GameArt(const TourRecord& tour);

/// "Single elimination", "Double elimination" or "Mixed Knockout". Without a switch, mixed is double.
QString FormatName(const TourRecord& tour);

/// " / Single elimination", " / Double elimination", " / Mixed elimination" or nothing, for a window's title.
QString FormatSuffix(const TourRecord& tour);

/// "13 March 2010"
QString DrawDate(const TourRecord& tour);

/// "Open to Men & Women / Amateur"
QString OpenToLine(const TourRecord& tour);

/// "Format: 9 Ball / Double elimination / No handicap"
QString FormatLine(const TourRecord& tour);

/// "Fee: 20.00 ("A" add 10.00) - Green fee:5.00"
QString FeeLine(const TourRecord& tour);

/// "62.5% of entry fee to prizes + 50.00 added!"
QString PrizeLine(const TourRecord& tour);

/// "BreakPool : Yes - Tickets @ 2.00 each / Pot: 40.00"
QString BreakPoolLine(const TourRecord& tour);

} // namespace setup
