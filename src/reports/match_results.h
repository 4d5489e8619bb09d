#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace reports {

/// Every match that is in progress or finished, round by round, in two columns.
void PrintMatchResults(PrintTarget& target, const AppState& state);

} // namespace reports
