#pragma once

#include "tournament/app_state.h"

namespace window {

/// The question before the preferences open on a running tournament that is not saved automatically.
bool MayOpenPreferences(AppState& state);

/// Reads the preferences afresh as the window opens. A file that holds none is kept under another name and the
/// defaults are saved in its place. Gives the preferences now in force.
const SettingsRecord& ReadPreferences(AppState& state);

/// Puts `chosen` in force and saves it, with what follows from it for the open tournament.
void ApplyPreferences(AppState& state, const SettingsRecord& chosen);

} // namespace window
