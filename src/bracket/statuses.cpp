/*
 * Counts the matches of a tournament afresh from the slot states and turns the counts into the
 * lines of the status board. `UpdateStatus` walks the racks in calling order and hands each one to
 * `Count`, which adds to the shared `MatchStatus`. The order matters for `NextCall` alone, since
 * the first waiting rack met is the one kept. Nothing is stored between calls.
 */
#include "bracket/statuses.h"

#include <algorithm>

namespace bracket {
namespace {

// Both ends are odd rack slots and belong to the group. The walk goes in steps of 2, so {1, 95}
// covers 48 matches and {125, 125} one.
struct CallGroup {
    BracketSlot First;
    BracketSlot Last;
};

/// In calling order. The sides take turns, so that neither runs ahead and then has to wait for the other.
constexpr std::array<CallGroup, 12> CallGroups{{{1, 95},
                                                {129, 159},
                                                {161, 207},
                                                {97, 111},
                                                {209, 231},
                                                {113, 119},
                                                {233, 243},
                                                {121, 123},
                                                {245, 249},
                                                {125, 125},
                                                {251, 251},
                                                {127, 127}}};

void Count(MatchStatus& status, const TourRecord& tour, BracketSlot slot, bool onRack) {
    switch (tour.SlotState[slot]) {
    case SlotState::InProgress:
        // Two paired players whose rack is still shown are waiting for a table; once it is gone,
        // they are playing.
        ++(onRack ? status.WaitingForTable : status.InProgress);
        if (onRack && !status.NextCall)
            status.NextCall = slot;
        break;
    case SlotState::Waiting:
        ++status.NotPaired;
        ++status.AwaitingRival;
        break;
    case SlotState::Finished:
        ++status.Terminated;
        break;
    case SlotState::MatchToCome:
        // The second final may never be played.
        if (slot != WinnersReplay) {
            ++status.NotPaired;
            // A match is judged by its odd slot, so a lone player on the even side is found here:
            // slot 1 still to come and slot 2 waiting make one match awaiting a rival.
            status.AwaitingRival += tour.SlotState[Opponent(slot)] == SlotState::Waiting;
        }
        break;
    default:
        break;
    }
}

} // namespace

MatchStatus UpdateStatus(const TourRecord& tour) {
    MatchStatus status;
    const bool single = tour.IsSingle();
    for (const CallGroup& group : CallGroups) {
        // Leaves out the losers' side and the final between the two sides, which single
        // elimination does not have.
        if (single && group.First >= WinnersChampion)
            continue;
        for (BracketSlot slot = group.First; slot <= group.Last; slot += 2)
            Count(status, tour, slot, tour.RackShown[slot]);
    }
    // Passing false for the rack keeps this slot from being counted as waiting for a table or from
    // becoming `NextCall`.
    if (single || !tour.SingleFinal)
        Count(status, tour, single ? WinnersChampion : WinnersReplay, false);
    return status;
}

std::array<QString, 6> StatusLines(const AppState& state) {
    if (state.simulation && state.simulation->Notice)
        return *state.simulation->Notice;
    const TourRecord& tour = state.mytour;
    const MatchStatus status = UpdateStatus(tour);
    // `Count` leaves out a second final that is still to come, so the plus sign says that the
    // figures may rise by one.
    const QString mayGrow = ShapeOf(state).HasSecondFinal() ? "+" : "";
    return {QString::number(status.InProgress) + " in progress",
            QString::number(status.WaitingForTable) + " waiting " + state.presentation.TableNoun,
            QString::number(status.Terminated) + " terminated",
            QString::number(status.NotPaired) + mayGrow + " not paired",
            "Total matchs: " + QString::number(status.Total()) + mayGrow,
            QString::number(status.AwaitingRival) + " awaiting rival"};
}

bool IsLateEntryOpen(const AppState& state) {
    return state.mytour.State == TournamentState::InProgress && state.EntryCount() < MaxPlayers &&
           UpdateStatus(state.mytour).Terminated == 0;
}

} // namespace bracket
