#pragma once

#include "tournament/app_state.h"

#include <functional>

namespace app {

/// Closes the simulator, with its question about edited races.
using CloseSimulator = std::function<void()>;

/// Saves the open tournament, or asks whether to, before another takes its place. False stops the command. The seconds
/// of running table clocks are saved with it where its file can be written; a failed save of those alone is told, and
/// stops nothing.
bool PutAway(AppState& state, const QString& title = {});

/// "New Tournament". True when a new one is open, and the set-up window should follow.
bool NewTournament(AppState& state, const CloseSimulator& closeSim);

/// "OpenTournament". True when what is now open is in set-up, and the set-up window should follow.
bool OpenTournament(AppState& state, const CloseSimulator& closeSim);

/// The questions of leaving the program, whose saves are those of `PutAway`. False keeps it running. Once the exit is
/// settled, preferences whose save failed are saved again.
bool MayExit(AppState& state);

/// Only the saving steps of `MayExit`, for a caller that has already asked whether to exit. It saves no preferences.
bool SaveBeforeExit(AppState& state);

/// The offer to save after "End" in the error window. False when the operator wanted a save that did not happen.
/// It saves no preferences.
bool SaveBeforeEnding(AppState& state);

} // namespace app
