#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace reports {

/// One of the hall's handicap tables, under its explanation.
void PrintHandicapTable(int table, PrintTarget& target, const AppState& state);

} // namespace reports
