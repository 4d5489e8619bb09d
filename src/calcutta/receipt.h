#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace calcutta {

/// The receipt of the wager on one roster position. A completed tournament's prizes are recorded first.
void PrintCalcuttaReceipt(reports::PrintTarget& target, AppState& state, int position);

} // namespace calcutta
