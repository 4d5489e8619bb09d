#pragma once

#include "tournament/app_state.h"

namespace window {

/// The path of the open tournament's file, or the word that it is a simulation.
QString WindowCaption(const AppState& state);

/// "Cup tournament"
QString TourCaption(const AppState& state);

QString SaveCaption(const AppState& state);
QString TourSetupCaption(const AppState& state);

} // namespace window
