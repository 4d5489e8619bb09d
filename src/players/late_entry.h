#pragma once

#include "tournament/app_state.h"

#include <functional>

// A late entry takes two steps: the entrant is chosen, then the cue ball of the main window registers him.

namespace players {

/// The tournament is in progress, the bracket is not full, and no match is finished.
bool IsLateEntryOpen(const AppState& state);

/// The alias of the chosen entrant; empty while there is none.
QString LateEntrant(const AppState& state);

/// Runs the checks of a registration, and only remembers the player.
bool ChooseLateEntrant(AppState& state, int id);
/// In a simulation the entrant is the next made-up name.
void ChooseSimulatedEntrant(AppState& state);
void ClearLateEntrant(AppState& state);

} // namespace players
