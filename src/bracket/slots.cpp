/*
 * Works out from slot numbers alone where the winner and the loser of a match go. `ShapeOf`
 * condenses the application state into a `BracketShape`, which the routing functions consult;
 * nothing here changes a tournament. Both slots of a pair lead to the same next slot, because
 * `PairIn` halves their distance from the start of the round. The drop-in functions share one
 * table, where the index plus one is the drop-in's number.
 */
#include "bracket/slots.h"

#include <algorithm>

namespace bracket {
namespace {

/// By `TourRecord::MixedSwitch`.
constexpr std::array Cutoffs{NoCutoff, 96, 112, 120, 124};

constexpr std::array<BracketSlot, DropInCount> DropIns{210, 212, 214, 216, 218, 220, 222, 224,
                                                       234, 235, 238, 239, 246, 247, 252, 128};

/// Where the winners of the pairs 225 to 251 go.
constexpr std::array LateLosersMoves{233, 236, 237, 240, 241, 242, 243, 244, 245, 248, 249, 250, 251, 253};

/// Which pair, counted from 0, a slot belongs to in the round that begins at `first`.
constexpr int PairIn(BracketSlot first, BracketSlot slot) {
    return (slot - first) / 2;
}

} // namespace

BracketShape ShapeOf(const AppState& state) {
    const TourRecord& tour = state.mytour;
    // A switch outside the table, or any switch in single elimination, falls back to entry 0,
    // `NoCutoff`, which lies above every slot.
    const bool switched = !tour.IsSingle() && tour.MixedSwitch > 0 && tour.MixedSwitch < std::ssize(Cutoffs);
    return {tour.IsSingle(), tour.SingleFinal, Cutoffs[switched ? tour.MixedSwitch : 0], state.Bracket64(),
            state.loserOrder};
}

std::optional<BracketSlot> WinNext(BracketSlot slot, const BracketShape& shape) {
    if (slot < 1 || slot >= OverallChampion)
        return std::nullopt;
    // The finals must go first, as the ranges below would misplace them: 128 would pass for a slot
    // up to 160.
    if (IsFinalSlot(slot))
        return slot == LosersChampion && shape.HasSecondFinal() ? LosersReplay : OverallChampion;
    if (slot < WinnersChampion)
        return 65 + PairIn(1, slot);
    // Doubling leaves every other slot free for a loser from the winners' side: 129 and 130 lead
    // to 162, 131 and 132 to 164.
    if (slot <= 160)
        return 162 + 2 * PairIn(129, slot);
    if (slot <= 192)
        return 193 + PairIn(161, slot);
    if (slot <= 208)
        return 209 + 2 * PairIn(193, slot);
    if (slot <= 224)
        return 225 + PairIn(209, slot);
    return LateLosersMoves[PairIn(225, slot)];
}

std::optional<BracketSlot> ForcedLoserNext(BracketSlot slot, const BracketShape& shape) {
    if (shape.Single || slot < 1 || slot > WinnersChampion)
        return std::nullopt;
    if (slot <= 64)
        return 129 + PairIn(1, slot);
    if (slot < WinnersChampion)
        return LoserDrop(slot, shape.Bracket64, shape.Order);
    // `SingleFinal` counts only without a mixed cut-off. With one, this still answers 128, while
    // `LoserNext` has already put slot 127 out.
    if (shape.SingleFinal && shape.MixedCutoff == NoCutoff)
        return std::nullopt;
    return WinnersReplay;
}

std::optional<BracketSlot> LoserNext(BracketSlot slot, const BracketShape& shape) {
    return IsAboveCutoff(slot, shape) ? std::nullopt : ForcedLoserNext(slot, shape);
}

bool IsAboveCutoff(BracketSlot slot, const BracketShape& shape) {
    return !shape.Single && slot > shape.MixedCutoff && slot <= WinnersChampion;
}

bool IsLoserEntrySlot(BracketSlot slot) {
    // Slot 128 is listed as drop-in 16 but is no entry slot, so this test has to precede the
    // others.
    if (slot <= WinnersReplay)
        return false;
    return slot <= 160 || (slot <= 192 && slot % 2 == 1) || DropInIndex(slot) != 0;
}

int DropInIndex(BracketSlot slot) {
    const auto found = std::ranges::find(DropIns, slot);
    return found == DropIns.end() ? 0 : static_cast<int>(found - DropIns.begin()) + 1;
}

BracketSlot DropInPosition(int number) {
    return number >= 1 && number <= DropInCount ? DropIns[number - 1] : 0;
}

QString DropInLabel(int number, bool bracket64) {
    constexpr int FirstRound = 16;
    constexpr std::array Later{"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8",
                               "C2", "C1", "C4", "C3", "D1", "D2", "E1"};
    if (number < 1 || number > FirstRound + std::ssize(Later))
        return {};
    if (number <= FirstRound)
        return "A" + QString::number(number);
    // Number 28 reads element 11, "C3", which the small bracket turns into "B3".
    QString label = Later[number - FirstRound - 1];
    // The small bracket has one round less, so its letters run one behind.
    if (!bracket64)
        label[0] = QChar(label[0].unicode() - 1);
    return label;
}

int RoundOfPosition(BracketSlot slot) {
    constexpr std::array LastOfRound{64, 96, 112, 120, 124};
    // Losers'-side slots are shifted onto the same table: 193 becomes 65, just past 64, and so
    // belongs to round 2.
    const int place = slot > WinnersReplay ? slot - WinnersReplay : slot;
    if (place < 1)
        return RaceRounds;
    return static_cast<int>(std::ranges::lower_bound(LastOfRound, place) - LastOfRound.begin()) + 1;
}

} // namespace bracket
