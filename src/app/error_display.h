#pragma once

#include "tournament/app_state.h"

#include <functional>

namespace app {

/// Sends every report to the error window. `endProgram` is called when the operator chooses "End".
void ShowErrorsInWindow(AppState& state, std::function<void()> endProgram);

} // namespace app
