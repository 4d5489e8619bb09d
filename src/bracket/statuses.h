#pragma once

#include "bracket/slots.h"

#include <array>
#include <optional>

namespace bracket {

/// The matches of a tournament, counted by their state.
struct MatchStatus {
    int InProgress = 0;
    int WaitingForTable = 0;
    int Terminated = 0;
    /// At least one player is missing.
    int NotPaired = 0;
    /// Those of the unpaired matches that have one player.
    int AwaitingRival = 0;
    /// The rack of the waiting match that should get the next table. A second final is never called.
    std::optional<BracketSlot> NextCall;

    int Total() const { return InProgress + WaitingForTable + Terminated + NotPaired; }
};

/// The recount. It is cheap enough to be made whenever it is needed.
MatchStatus UpdateStatus(const TourRecord& tour);

/// The six lines of the status board.
std::array<QString, 6> StatusLines(const AppState& state);

/// Play has begun, the bracket has room, and no match has ended.
bool IsLateEntryOpen(const AppState& state);

} // namespace bracket
