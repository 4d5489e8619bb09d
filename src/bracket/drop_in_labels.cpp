/*
 * Walks the matches from the second round on until one sends its winner or loser to the slot; both
 * destinations share the winner's number.
 */
#include "bracket/drop_in_labels.h"

namespace bracket {
namespace {

// Slot 120 gives 24, but 121 gives 122 - 96 = 26 and 122 gives 25.
int NumberOnWinnersSide(BracketSlot slot) {
    // The quarter-finals' labels are listed with each pair swapped.
    return (slot >= 121 && slot <= 124 ? Opponent(slot) : slot) - 96;
}

} // namespace

int DropInLabelNumber(BracketSlot slot, bool bracket64, LoserOrder order) {
    const BracketShape shape{.Bracket64 = bracket64, .Order = order};
    const BracketSlot secondRound = bracket64 ? 65 : 97;
    for (BracketSlot match = secondRound; match < WinnersChampion; match += 2) {
        const BracketSlot won = *WinNext(match, shape);
        if (slot == won || slot == LoserNext(match, shape))
            return NumberOnWinnersSide(won);
    }
    return 0;
}

} // namespace bracket
