#pragma once

#include "tournament/app_state.h"

namespace tournament {

/// By the revision mark as it was read, before any upgrade.
LoserOrder LoserOrderOf(const TourRecord& tour);

/// Fills the fields that older releases did not write.
void Upgrade(TourRecord& tour);

} // namespace tournament
