#pragma once

#include "tournament/app_state.h"

namespace bracket {

/// At the close: adds the tournament to each ranked player's history, and notes his place group, rating and level on
/// the roster, which the caller then saves. Whatever can't be recorded is told.
void RecordResults(AppState& state);

/// When a closed tournament is opened: an interrupted close may have left players without its entry, which are
/// written now, never a second one, and the roster's notes saved with the tournament. Tells the operator, and gives
/// how many were written; none without the player database or in a simulation.
int CompleteResults(AppState& state);

} // namespace bracket
