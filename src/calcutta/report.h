#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace calcutta {

/// The money, the prize winners and every wager. A completed tournament's prizes are recorded first.
void PrintCalcutta(reports::PrintTarget& target, AppState& state);

} // namespace calcutta
