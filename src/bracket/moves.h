#pragma once

// What a result does to the slots and racks. Tables, dialogs and saving are the caller's.

#include "bracket/slots.h"

#include <optional>

namespace bracket {

/// Where a result has put the two players.
struct Outcome {
    BracketSlot WinnerNewSlot = 0;
    /// The slot that he last moved from: that of the match, or the last one he passed on a bye.
    BracketSlot WinnerCameFrom = 0;
    /// None when the loser is out.
    std::optional<BracketSlot> LoserNewSlot;
    /// The tournament is now completed.
    bool ChampionDecided = false;
};

/// Why a result can't be changed.
struct Refusal {
    QString Text;
    /// The later match that stands in the way, if that is the reason.
    std::optional<BracketSlot> Obstacle;
};

/// The player at `winner` has won his match.
Outcome MoveWinner(TourRecord& tour, const BracketShape& shape, BracketSlot winner);

/// For a finished match that is to go to the player at `winner` after all.
std::optional<Refusal> CheckCorrection(const TourRecord& tour, const BracketShape& shape, BracketSlot winner);
/// The two players change places in their next matches. Correcting a final decides the champion afresh.
Outcome CorrectWinner(TourRecord& tour, const BracketShape& shape, BracketSlot winner);

/// For a finished match other than the two finals, given by either of its slots.
std::optional<Refusal> CheckTakeBack(const TourRecord& tour, const BracketShape& shape, BracketSlot slot);
/// Both players leave their next matches, and their own waits for a table again.
void TakeBack(TourRecord& tour, const BracketShape& shape, BracketSlot slot);

} // namespace bracket
