#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace reports {

/// Who stands in which place group, and what each group is paid.
void PrintResults(PrintTarget& target, AppState& state);

} // namespace reports
