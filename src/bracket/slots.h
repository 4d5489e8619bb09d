#pragma once

// The topology of the bracket. One numbering serves every format and both sizes: the winners' side is slots 1 to 127,
// the losers' side 129 to 253, the second final 128 against 254, and the champion 255.

#include "tournament/app_state.h"

#include <array>
#include <optional>

namespace bracket {

using BracketSlot = int;

/// The two play the first final. In single elimination the winners' champion has won the tournament.
constexpr BracketSlot WinnersChampion = 127;
constexpr BracketSlot LosersChampion = 253;
/// Where they stand for the second final.
constexpr BracketSlot WinnersReplay = 128;
constexpr BracketSlot LosersReplay = 254;
constexpr BracketSlot OverallChampion = 255;

constexpr int NoCutoff = 300;

/// All that the slot arithmetic needs to know of a tournament.
struct BracketShape {
    bool Single = false;
    bool SingleFinal = false;
    /// Whoever loses on the winners' side above this slot is out.
    int MixedCutoff = NoCutoff;
    bool Bracket64 = true;
    LoserOrder Order = LoserOrder::RevO;

    bool HasSecondFinal() const { return !Single && !SingleFinal && MixedCutoff == NoCutoff; }
};

BracketShape ShapeOf(const AppState& state);

/// The first-round slot of each starting position. Positions 1 to 2^k lie in different 2^k-ths of the bracket, which
/// spreads the byes evenly.
inline constexpr PerPosition<BracketSlot> StartPosSlot{0,                                                             //
                                                       1,  33, 49, 17, 25, 57, 41, 9,  13, 45, 61, 29, 21, 53, 37, 5, //
                                                       7,  39, 55, 23, 31, 63, 47, 15, 11, 43, 59, 27, 19, 51, 35, 3, //
                                                       4,  36, 52, 20, 28, 60, 44, 12, 16, 48, 64, 32, 24, 56, 40, 8, //
                                                       10, 42, 58, 26, 34, 2,  50, 18, 14, 46, 62, 30, 22, 54, 38, 6};

constexpr bool IsFinalSlot(BracketSlot slot) {
    return slot == WinnersChampion || slot == WinnersReplay || slot == LosersChampion || slot == LosersReplay;
}

/// For slots 1 to 254.
constexpr BracketSlot Opponent(BracketSlot slot) {
    constexpr int BetweenFinalists = LosersChampion - WinnersChampion;
    if (IsFinalSlot(slot))
        return slot < LosersChampion ? slot + BetweenFinalists : slot - BetweenFinalists;
    return slot % 2 == 1 ? slot + 1 : slot - 1;
}

/// The index of a match's rack: the odd slot of its pair. Both finals share one.
constexpr BracketSlot RackOf(BracketSlot slot) {
    if (IsFinalSlot(slot))
        return WinnersChampion;
    return slot % 2 == 1 ? slot : slot - 1;
}

/// The number of a slot's match, under which its games and scores are recorded.
constexpr int GameID(BracketSlot slot) {
    if (slot == WinnersReplay || slot == LosersReplay)
        return MatchCount;
    return (RackOf(slot) + 1) / 2;
}

/// The slot that the winner at `slot` moves to; none from slot 255.
std::optional<BracketSlot> WinNext(BracketSlot slot, const BracketShape& shape);

/// The slot that the loser at `slot` drops into; none when he is out.
std::optional<BracketSlot> LoserNext(BracketSlot slot, const BracketShape& shape);

/// The same, as if a mixed knock-out had no cut-off.
std::optional<BracketSlot> ForcedLoserNext(BracketSlot slot, const BracketShape& shape);

/// A winners'-side slot of a mixed knock-out whose match is played as single elimination.
bool IsAboveCutoff(BracketSlot slot, const BracketShape& shape);

/// A losers'-side slot that is entered from the winners' side.
bool IsLoserEntrySlot(BracketSlot slot);

/// The drop-ins are the slots that take the losers of the third round and later, numbered 1 to 16. Both functions
/// give 0 for what is not one.
int DropInIndex(BracketSlot slot);
BracketSlot DropInPosition(int number);

/// The letters, numbered 1 to 31, that tie a winners'-side match to the slot that takes its loser: "A1", "C4".
QString DropInLabel(int number, bool bracket64);

/// The race round, 1 to 6. The two sides share the rounds.
int RoundOfPosition(BracketSlot slot);

} // namespace bracket
