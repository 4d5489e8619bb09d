#pragma once

#include "tournament/app_state.h"

namespace bracket {

/// At the close: adds the tournament to each ranked player's history, and notes his place group, rating and level on
/// the roster, which the caller then saves. Whatever can't be recorded is told.
void RecordResults(AppState& state);

/// When a closed tournament is opened: an interrupted close may have left players without its entry, which are
/// written now under the name that the file holds, never a second one. The file is rewritten only when it lacks the
/// final places, and then only they and the levels noted now change in it; a file that can't be written, or whose
/// write fails, leaves the tournament as it was read. Tells the operator, and gives how many entries were written;
/// none without the player database or in a simulation.
int CompleteResults(AppState& state);

} // namespace bracket
