#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace reports {

/// The sequence of the tickets, with those that are drawn marked. After the draw it refuses a tournament whose
/// players are in another database.
void PrintBreak(PrintTarget& target, const AppState& state);

} // namespace reports
