#pragma once

#include "tournament/app_state.h"

namespace window {

/// The question before the preferences open on a running tournament that is not saved automatically.
bool MayOpenPreferences(AppState& state);

/// Puts `chosen` in force and saves it, with what follows from it for the open tournament.
void ApplyPreferences(AppState& state, const SettingsRecord& chosen);

} // namespace window
