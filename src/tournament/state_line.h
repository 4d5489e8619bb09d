#pragma once

#include "tournament/app_state.h"

namespace tournament {

/// What the status board says of the open tournament, on one to three lines.
QString StateLine(const AppState& state);

/// The line under it: "Tournament closed", "Confirming Tour Champion" or nothing.
QString MessageLine(const AppState& state);

/// True, after telling the operator, when the tournament is closed and so may not be changed.
bool RefuseIfClosed(AppState& state);

} // namespace tournament
