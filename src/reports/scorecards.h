#pragma once

#include "reports/print_target.h"
#include "reports/report_request.h"
#include "tournament/app_state.h"

namespace reports {

/// A whole page, with a row for each game.
void PrintScorecardFull(PrintTarget& target, const AppState& state, const MatchCall& match);

/// Half a page, with a box for each game of the race. The lower half comes with a line to cut along.
void PrintScorecardShort(PrintTarget& target, const AppState& state, const MatchCall& match, bool onLowerHalf);

} // namespace reports
