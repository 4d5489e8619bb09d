#pragma once

#include "bracket/slots.h"
#include "tournament/app_state.h"

#include <array>

namespace play {

/// What the room is told of a match, and what its scorecard shows.
struct MatchCall {
    std::array<QString, 2> Aliases;
    /// Full names, with the levels in a handicapped tournament.
    std::array<QString, 2> Identities;
    /// "Table #4 / Race to 7"
    QString TableLine;
    /// "Spot: +2/6"
    QString SpotLine;
    /// 0 when it is not defined.
    int Race = 0;
};

/// The player at `slot` is named first.
MatchCall CallOf(const AppState& state, bracket::BracketSlot slot);

} // namespace play
