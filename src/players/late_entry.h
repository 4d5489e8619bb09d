#pragma once

#include "tournament/app_state.h"

#include <functional>

// A late entry takes two steps: the entrant is chosen, then the cue ball of the main window registers him.

namespace players {

/// The alias of the chosen entrant; empty while there is none.
QString LateEntrant(const AppState& state);

/// Runs the checks of a registration, and only remembers the player.
bool ChooseLateEntrant(AppState& state, int id);
/// In a simulation the entrant is the next made-up name.
void ChooseSimulatedEntrant(AppState& state);
void ClearLateEntrant(AppState& state);

/// Asks, registers the chosen entrant at the next position and lays the first round out again. `placed` is called with
/// his alias once he is on the bracket, before the operator is told so.
bool RegisterLateEntry(AppState& state, const std::function<void(const QString& alias)>& placed = {});

} // namespace players
