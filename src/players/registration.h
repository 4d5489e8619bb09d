#pragma once

#include "tournament/app_state.h"

namespace players {

/// Why a record can't join the open tournament, whatever the operator says; empty when it can.
QString WhyNotRegistered(const AppState& state, int id);

/// Every check and question that comes before a registration. Agreeing to one more entry raises the maximum.
bool MayRegister(AppState& state, int id);

/// Writes a player on the next position of the roster, without any check.
void AppendToRoster(AppState& state, int id);

/// Stores on the roster the rating and level that the player at `position` has now, and whether he pays as a pro.
void RecordLevel(AppState& state, int position);

/// "<-- Register".
bool RegisterPlayer(AppState& state, int id);

} // namespace players
