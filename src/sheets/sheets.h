#pragma once

// The brackets that hang on the hall's wall. Each draws one page, for the bracket size of the open tournament.

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace sheets {

/// "8.5 x 11 Tour": the bracket, with the ranking under it.
void PrintDraw(reports::PrintTarget& target, const AppState& state);

/// "11 x 17 Tour": the bracket, the ranking beside it, and the hall's footer.
void PrintGridLarge(reports::PrintTarget& target, const AppState& state);

/// "8.5 x 11 Chart": the bracket alone, upright for 64 players and landscape for 32.
void PrintGridSmall(reports::PrintTarget& target, const AppState& state);

} // namespace sheets
