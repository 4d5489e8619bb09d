#pragma once

#include "base/typeface.h"
#include "tournament/tour_record.h"

#include <vector>

namespace setup {

/// A centred line of the summary card.
struct CardLine {
    QString Text;
    /// In twips.
    int Top = 0;
    Typeface Type;
};

/// A mixed knock-out's switch can be moved on the card until the draw. Its boxes take the place of the web site.
bool CardShowsSwitch(const TourRecord& tour);

/// The small poster that stands for a locked set-up, from top to bottom.
std::vector<CardLine> SummaryLines(const HallRecord& hall, const TourRecord& tour);

} // namespace setup
