#pragma once

#include "tournament/app_state.h"

// Exchanging the starting positions of two players who have not yet completed a match.

namespace window {

/// True when the name at `slot` may be dragged. Unless it is nobody's, the operator is told why not.
bool MayPickUp(AppState& state, int slot);

/// The drop of the name at `from` on the slot `to`: the two exchange their slots and their seats, and it is saved.
void SwapStartingPositions(AppState& state, int from, int to);

} // namespace window
