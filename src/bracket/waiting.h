#pragma once

#include "bracket/live_bracket.h"

#include <vector>

namespace bracket {

/// Whom a slot is waiting for.
struct Wait {
    /// "Ann is waiting for winner of match between Bob and Cy".
    QString Text;
    /// The two slots of that match; empty when no match feeds the slot.
    std::vector<BracketSlot> Contenders;
};

/// For a player whose opponent is still to come, or for an empty slot itself.
Wait WaitLog(const LiveBracket& live, BracketSlot slot);

/// The visible slots that a player would pass, from his own on, if he lost now and then won every match. Empty when
/// a loss would put him out, which `AtTheBar` tells.
std::vector<BracketSlot> DrillAllWay(BracketSlot slot, const BracketShape& shape);

constexpr auto AtTheBar = "At the Bar!";

} // namespace bracket
