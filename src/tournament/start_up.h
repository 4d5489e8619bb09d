#pragma once

#include "tournament/app_state.h"

namespace tournament {

/// The part of start-up that needs no window: makes the folders, brings over the data of an early release on the
/// first start, opens the player database, loads or creates the preferences and the hall, and starts a new tournament.
/// A file that exists but can't be read is reported and left alone; the program then runs on its defaults.
void OpenData(AppState& state);

/// Puts right a player file whose count differs from its records, or that a part of a record follows, once it is kept
/// beside itself, and tells the operator what was done and where the copy is.
void RepairPlayerCount(AppState& state);

} // namespace tournament
