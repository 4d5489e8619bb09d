#pragma once

#include "calcutta/wagers.h"
#include "tournament/app_state.h"

namespace calcutta {

enum class Registration {
    Sold,
    /// Left in the auction, or returned to it.
    Unsold,
    /// The operator thought better of undoing a sale.
    SaleKept,
    NameMissing,
    AmountMissing,
};

/// Stores what was typed for the competitor at `position`, or tells why not. With something missing nothing is stored.
Registration RegisterWager(AppState& state, int position, Wager typed);

} // namespace calcutta
