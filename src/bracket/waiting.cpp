/*
 * Traces the bracket backwards to tell whom a slot is waiting for, and forwards to show a loser's
 * way to the last final. Both directions rest on `WinNext` and `LoserNext`, so they follow the
 * tournament's format by themselves.
 */
#include "bracket/waiting.h"

namespace bracket {
namespace {

/// The first slot of the match whose winner or loser comes to `target`.
std::optional<BracketSlot> Feeder(BracketSlot target, const BracketShape& shape) {
    // `LoserNext` respects a mixed cut-off, so an entry slot whose losers are all out has no
    // feeder.
    const auto next = IsLoserEntrySlot(target) ? LoserNext : WinNext;
    for (BracketSlot slot = 1; slot < target; ++slot) {
        if (next(slot, shape) == target)
            return slot;
    }
    return std::nullopt;
}

QString DescribeMatch(const LiveBracket& live, BracketSlot a, BracketSlot b, bool challenge) {
    if (live.Is(a, SlotState::InProgress) && live.Is(b, SlotState::InProgress))
        return "between " + live.Name(a) + " and " + live.Name(b);
    for (const BracketSlot slot : {a, b}) {
        if (live.Is(slot, SlotState::Waiting))
            return "between " + live.Name(slot) + " and still undertermined" + (challenge ? " opponent." : ".");
    }
    return {};
}

} // namespace

Wait WaitLog(const LiveBracket& live, BracketSlot slot) {
    const QString name = live.Name(slot);
    BracketSlot awaited = name.isEmpty() ? slot : Opponent(slot);
    // Settled before the search moves back, since the wording depends on how the first awaited
    // slot is filled.
    const bool challenge = IsLoserEntrySlot(awaited);

    Wait wait;
    QString match;
    // A match with a bye has no contest to name, so the search goes on from the slot that faces
    // the bye. A feeder is always lower than its target, so the loop ends.
    while (const auto feeder = Feeder(awaited, live.Shape())) {
        const BracketSlot a = *feeder;
        const BracketSlot b = Opponent(a);
        wait.Contenders = {a, b};
        if (!live.FacesBye(a) && !live.FacesBye(b)) {
            match = DescribeMatch(live, a, b, challenge);
            break;
        }
        awaited = live.FacesBye(b) ? b : a;
    }
    wait.Text = name + (challenge ? " will challenge defeated of match " : " is waiting for winner of match ") +
                (match.isEmpty() ? "not started yet." : match);
    return wait;
}

std::vector<BracketSlot> DrillAllWay(BracketSlot slot, const BracketShape& shape) {
    constexpr BracketSlot FirstOfSmallLosersSide = 193;
    const std::optional<BracketSlot> drop = LoserNext(slot, shape);
    if (!drop)
        return {};
    // The walk below would run on to 255 and, in a small bracket, leave 128 out.
    if (drop == WinnersReplay)
        return {slot, *drop};

    std::vector path{slot};
    // With a second final, slot 1 of the large bracket gives 1, 129, 162, 193, 209 and so on to
    // 253 and 254. `WinNext` has an answer for every step below 255, so it can be dereferenced.
    for (BracketSlot step = *drop;; step = *WinNext(step, shape)) {
        if (shape.Bracket64 || step >= FirstOfSmallLosersSide)
            path.push_back(step);
        if (step >= LosersReplay)
            return path;
    }
}

} // namespace bracket
