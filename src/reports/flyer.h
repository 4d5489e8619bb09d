#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace reports {

/// The announcement of the open tournament, for the wall of the hall.
void PrintFlyer(PrintTarget& target, const AppState& state);

} // namespace reports
