#pragma once

#include "app/program.h"

#include <chrono>
#include <memory>

namespace app {

/// Opens the data and builds the windows behind the splash, then shows the main window and, on a first run, leads the
/// operator through the hall's set-up. Null when the program is to end instead of running on.
std::unique_ptr<Program> StartProgram(AppState& state, std::chrono::milliseconds splashTime = std::chrono::seconds(2));

} // namespace app
