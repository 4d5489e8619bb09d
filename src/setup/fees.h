#pragma once

#include "tournament/app_state.h"

namespace setup {

/// What a registered player is charged.
struct Dues {
    double Entry = 0;
    double Green = 0;
    /// 0 unless he pays the pro extra fee.
    double ProExtra = 0;
    double Tickets = 0;

    double Total() const;
};

Dues DuesOf(const AppState& state, int position);

/// Negative when he has paid too much.
double BalanceOwing(const AppState& state, int position);

enum class Fee { Entry, Green, ProExtra };

inline bool HasEntryFee(const TourRecord& tour) {
    return tour.EntryFee >= 0;
}

/// Empty until the entry fee is set.
QString FeeText(const TourRecord& tour, Fee fee);

/// Stores a typed fee, asking first when players are registered. An amount over the limit becomes the limit.
void WrapFee(AppState& state, Fee fee, const QString& typed);

/// Sets the level from which the pro extra fee is charged, asking first when players are registered.
void ChooseProFeeLevel(AppState& state, int level);

} // namespace setup
