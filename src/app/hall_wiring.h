#pragma once

#include "app/program.h"

namespace app {

/// Shows the hall window until it closes. False when the operator chose there to end the program.
bool OpenHallSetup(Program& program, bool firstRun);

} // namespace app
