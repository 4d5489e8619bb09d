#pragma once

#include "tournament/app_state.h"

namespace window {

void OpenSupportPage(AppState& state);
void OpenSignUpPage(AppState& state);

/// The hall's page on the publishing site. Nothing opens while the profile has no base address.
void OpenHallPage(AppState& state);

void OpenHelpFile(AppState& state);

/// Warns against changing the files behind the program's back, then opens their folder.
void OpenDataFolder(AppState& state);

} // namespace window
