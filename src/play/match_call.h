#pragma once

#include "bracket/slots.h"
#include "reports/report_request.h"
#include "tournament/app_state.h"

namespace play {

using reports::MatchCall;

/// The player at `slot` is named first.
MatchCall CallOf(const AppState& state, bracket::BracketSlot slot);

} // namespace play
