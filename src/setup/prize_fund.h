#pragma once

#include "tournament/app_state.h"

// The commands that change what goes to prizes.

namespace setup {

/// Ends every command that changes the roster, a fee or the fund. It brings the bar's match and the mixed knock-out
/// switch in line with the roster, emits `TourChanged`, and warns when the payout table has no range for the field.
void TourStat(AppState& state);

/// Tells the operator when the payout table has no range for the field.
void WarnOfMissingRange(const TourRecord& tour, Prompts& prompts);

/// Decides again who pays the pro extra fee, after ratings or levels changed. The draw has settled that for good.
void ReclassifyRoster(AppState& state);

/// True, after telling the operator, when the tournament is closed.
bool RefusePayoutChange(AppState& state);

/// Stores the typed added money, asking first when players are registered. True when it changed.
bool WrapAdded(AppState& state, const QString& typed);

/// Turned off, the match leaves its last amount as the added money.
void SetBarMatch(AppState& state, bool matched);

enum class PercentEntry { Unchanged, Refused, Stored };
PercentEntry ApplyPrizePercent(AppState& state, const QString& typed);

/// Asks, then takes over the hall's payout table and prize percentage.
void ReloadHallTable(AppState& state);

} // namespace setup
