#pragma once

#include "tournament/app_state.h"

namespace web {

/// The publishing password kept in the preferences; empty when there is none. "Remember password" is switched off
/// when it is on with nothing behind it.
QString RecallPassword(AppState& state);

/// Keeps `password` in the preferences and saves them. One that is too short, or that would not come back as it is,
/// clears what was kept.
void RememberPassword(AppState& state, const QString& password);

void ForgetPassword(AppState& state);

} // namespace web
