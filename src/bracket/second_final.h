#pragma once

#include "tournament/tour_record.h"

namespace bracket {

/// Only plain double elimination leaves the choice between one final and two.
inline bool OffersSingleFinal(const TourRecord& tour) {
    return !tour.IsSingle() && tour.MixedSwitch == 0;
}

/// The second final's two slots are drawn, on screen and on paper, unless a single final was chosen.
inline bool ShowsSecondFinal(const TourRecord& tour) {
    return !(OffersSingleFinal(tour) && tour.SingleFinal);
}

} // namespace bracket
