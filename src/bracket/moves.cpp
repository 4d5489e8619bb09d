/*
 * Applies match results to a tournament record, and reassigns or undoes them. A result closes the
 * match, copies the names onward past byes and sets up the matches they reach; reaching the
 * champion's slot completes the tournament. The two Check functions change nothing and must come
 * before CorrectWinner and TakeBack, which don't test whether a player has since finished a later
 * match.
 */
#include "bracket/moves.h"

#include "bracket/live_bracket.h"

namespace bracket {
namespace {

void SetPair(TourRecord& tour, BracketSlot slot, SlotState state) {
    tour.SlotState[slot] = tour.SlotState[Opponent(slot)] = state;
}

void Vacate(TourRecord& tour, BracketSlot slot) {
    tour.SlotName[slot] = "";
    tour.SlotState[slot] = SlotState::MatchToCome;
}

struct Step {
    BracketSlot From;
    BracketSlot To;
};

/// Moves a player to `step.To` and on past every bye. Gives his last step.
Step Advance(TourRecord& tour, const BracketShape& shape, Step step) {
    // Names are copied, not moved, so a player still stands in the slots he has left. WinnerOf
    // relies on this when it compares a slot with the next one.
    const LiveBracket live(tour, shape);
    tour.SlotName[step.To] = tour.SlotName[step.From];
    if (!live.FacesBye(step.To))
        return step;
    tour.SlotState[step.To] = SlotState::PlayerBye;
    return Advance(tour, shape, {step.To, *WinNext(step.To, shape)});
}

/// A player has come to `slot`. After a correction he may find its match set up already, and leaves it as it is.
void PrepareMatch(TourRecord& tour, BracketSlot slot) {
    // The first arrival waits; the second starts the match for both slots and shows its rack. Any
    // other state of the rival, such as InProgress, means that the match was set up earlier.
    const SlotState rival = tour.SlotState[Opponent(slot)];
    if (rival == SlotState::MatchToCome) {
        tour.SlotState[slot] = SlotState::Waiting;
    } else if (rival == SlotState::Waiting) {
        SetPair(tour, slot, SlotState::InProgress);
        tour.RackShown[RackOf(slot)] = true;
    }
}

void AnnWinner(TourRecord& tour, BracketSlot from) {
    tour.RackShown[WinnersChampion] = false;
    // When the first final ends the tournament, the second one is filled with a placeholder name,
    // which HoldsPlayer rejects.
    if (from == WinnersChampion || from == LosersChampion) {
        tour.SlotName[WinnersReplay] = tour.SlotName[LosersReplay] = NotPlayedName;
        SetPair(tour, WinnersReplay, SlotState::PlayerBye);
    }
    tour.SlotState[ChampionSlot(tour)] = SlotState::Finished;
    tour.State = TournamentState::Completed;
}

std::optional<Refusal> AlreadyWon(const LiveBracket& live, BracketSlot slot) {
    if (live.WinnerOf(slot) != slot)
        return std::nullopt;
    // A win from LosersChampion only leads to a second final, so the text then speaks of the match
    // and not of the tournament.
    const bool lastFinal = live.Shape().Single ? WinNext(slot, live.Shape()) == WinnersChampion
                                               : IsFinalSlot(slot) && slot != LosersChampion;
    return Refusal{live.Name(slot) + " was already labelled as the winner of " +
                       (lastFinal ? "the tournament" : "this match") + ", no change required",
                   std::nullopt};
}

/// Where a player who was sent to `next` stopped, if he has finished his match there.
std::optional<BracketSlot> FinishedSince(const LiveBracket& live, std::optional<BracketSlot> next) {
    if (!next)
        return std::nullopt;
    const BracketSlot stop = live.PastByes(*next);
    return live.Is(stop, SlotState::Finished) ? std::optional(stop) : std::nullopt;
}

/// Takes a player out of `slot`, and out of those that he reached from it on byes.
void Withdraw(TourRecord& tour, const BracketShape& shape, BracketSlot slot) {
    // FacesBye looks at the opponent's state, which this loop leaves alone, so clearing names
    // doesn't disturb the walk. It ends at the slot where the player stopped.
    for (const LiveBracket live(tour, shape); live.FacesBye(slot); slot = *WinNext(slot, shape))
        tour.SlotName[slot] = "";
    Vacate(tour, slot);
    // A rival who is already there goes back to waiting, so that PrepareMatch can start the match
    // when somebody comes to this slot again.
    if (!tour.SlotName[Opponent(slot)].IsBlank())
        tour.SlotState[Opponent(slot)] = SlotState::Waiting;
    tour.RackShown[RackOf(slot)] = false;
}

} // namespace

Outcome MoveWinner(TourRecord& tour, const BracketShape& shape, BracketSlot winner) {
    tour.RackShown[RackOf(winner)] = false;
    SetPair(tour, winner, SlotState::Finished);

    const BracketSlot next = *WinNext(winner, shape);
    // The replay slots may still be marked PlayerBye from an earlier decision. Without this reset
    // PrepareMatch would not start the second final.
    if (next == LosersReplay)
        SetPair(tour, next, SlotState::MatchToCome);
    const Step last = Advance(tour, shape, {winner, next});
    Outcome outcome{last.To, last.From, std::nullopt, last.To == ChampionSlot(tour)};
    // The runner-up stays where he is, so the loser's move is skipped.
    if (outcome.ChampionDecided) {
        AnnWinner(tour, last.From);
        return outcome;
    }
    PrepareMatch(tour, last.To);

    const BracketSlot loser = Opponent(winner);
    if (const auto drop = LoserNext(loser, shape)) {
        outcome.LoserNewSlot = Advance(tour, shape, {loser, *drop}).To;
        PrepareMatch(tour, *outcome.LoserNewSlot);
    }
    return outcome;
}

std::optional<Refusal> CheckCorrection(const TourRecord& tour, const BracketShape& shape, BracketSlot winner) {
    const LiveBracket live(tour, shape);
    if (auto refusal = AlreadyWon(live, winner))
        return refusal;
    // A final is let through without a search for later matches, since CorrectWinner clears the
    // champion before it decides again.
    if (IsFinalSlot(winner))
        return std::nullopt;

    const auto refuse = [&](BracketSlot slot, const char* gap) {
        return Refusal{live.Name(slot) + " has already completed a subsequent game." + gap +
                           "You must first reset any subsequent game completed by these players using 'Return match "
                           "to In Progress status'.",
                       slot};
    };
    // Both slots of a match lead to the same next slot, so this finds where the present winner
    // went. The champion's slot is Finished without a match of its own and must not block a
    // correction.
    if (const auto slot = FinishedSince(live, WinNext(winner, shape)); slot && slot != ChampionSlot(tour))
        return refuse(*slot, "  ");
    if (const auto slot = FinishedSince(live, LoserNext(winner, shape)))
        return refuse(*slot, "    ");
    return std::nullopt;
}

Outcome CorrectWinner(TourRecord& tour, const BracketShape& shape, BracketSlot winner) {
    // The champion is removed first, because a corrected first final may lead to a second one and
    // leave the tournament undecided. If the correction does decide it, MoveWinner fills the slot
    // again.
    if (HasChampion(tour)) {
        tour.SlotName[ChampionSlot(tour)] = "";
        tour.SlotState[ChampionSlot(tour)] = SlotState::NotInUse;
        tour.State = TournamentState::InProgress;
    }
    return MoveWinner(tour, shape, winner);
}

std::optional<Refusal> CheckTakeBack(const TourRecord& tour, const BracketShape& shape, BracketSlot slot) {
    const LiveBracket live(tour, shape);
    const auto refuse = [&](const char* who, BracketSlot stop) {
        return Refusal{QString("Cannot return to 'In progress' status. ") + who + live.Name(stop) +
                           " has already completed a subsequent game which must first be returned to 'In progress' "
                           "status.",
                       stop};
    };
    if (const auto stop = FinishedSince(live, LoserNext(slot, shape)))
        return refuse("Defeated ", *stop);
    if (const auto stop = FinishedSince(live, WinNext(slot, shape)))
        return refuse("Winner ", *stop);
    return std::nullopt;
}

void TakeBack(TourRecord& tour, const BracketShape& shape, BracketSlot slot) {
    // Only the later slots lose their names. Both players still stand in this match, so it needs
    // no more than its state and rack restored.
    Withdraw(tour, shape, *WinNext(slot, shape));
    if (const auto drop = LoserNext(slot, shape))
        Withdraw(tour, shape, *drop);
    SetPair(tour, slot, SlotState::InProgress);
    tour.RackShown[RackOf(slot)] = true;
}

} // namespace bracket
