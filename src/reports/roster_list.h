#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace reports {

/// One line for each registered player: his level, his past, what he owes and who bought him.
void PrintRosterList(PrintTarget& target, const AppState& state);

} // namespace reports
