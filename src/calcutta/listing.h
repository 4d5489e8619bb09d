#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace calcutta {

/// One page of the owners in alphabetical order, each with the competitors he bought.
void PrintCalcuttaListing(reports::PrintTarget& target, const AppState& state);

} // namespace calcutta
