/*
 * Fills the bracket's starting slots from the roster, sends byes forward slot by slot, and marks
 * each pair as ready, waiting or still to come. All the steps work on the one tournament record:
 * the starting slots must be filled before byes are settled, and byes settled before play starts,
 * which is when the record is saved. A late entry rebuilds the whole bracket, so the ready pairs
 * are noted first and seated together again afterwards.
 */
#include "bracket/byes.h"

#include "bracket/live_bracket.h"
#include "tournament/saving.h"

#include <vector>

namespace bracket {
namespace {

const Text<8> Bye = [] {
    Text<8> name;
    name = ByeName;
    return name;
}();

void MarkBye(TourRecord& tour, BracketSlot slot) {
    tour.SlotName[slot] = Bye;
    tour.SlotState[slot] = SlotState::ByePosition;
}

/// What stands opposite a bye moves on, be it a player, another bye or nobody yet; and the match has no loser.
void SettleWalkover(TourRecord& tour, const BracketShape& shape, BracketSlot bye) {
    const BracketSlot other = Opponent(bye);
    // A bye takes the loser's place too, and is carried on in turn when that slot is settled.
    if (const auto drop = LoserNext(bye, shape))
        MarkBye(tour, *drop);
    // Only the name moves on, blank or bye included; the state of the next slot is set when its
    // own pair is settled.
    tour.SlotName[*WinNext(other, shape)] = tour.SlotName[other];
    tour.SlotState[bye] = SlotState::ByePosition;
    tour.SlotState[other] = tour.SlotName[other] == Bye ? SlotState::ByePosition : SlotState::PlayerBye;
}

void DrillDown(TourRecord& tour, const BracketShape& shape, BracketSlot slot) {
    if (IsAboveCutoff(slot, shape)) {
        const BracketSlot drop = *ForcedLoserNext(slot, shape);
        MarkBye(tour, drop);
        tour.KnockOutShown[DropInIndex(drop)] = true;
    }

    const std::array pair{slot, Opponent(slot)};
    for (const BracketSlot side : pair) {
        if (tour.SlotName[side] == Bye)
            return SettleWalkover(tour, shape, side);
    }
    // A pair with a bye has returned above, so two names that are not blank are two players.
    const bool ready = !tour.SlotName[pair[0]].IsBlank() && !tour.SlotName[pair[1]].IsBlank();
    for (const BracketSlot side : pair) {
        // With A in one slot and nobody opposite, A is Waiting and the blank slot is MatchToCome.
        const SlotState unpaired = tour.SlotName[side].IsBlank() ? SlotState::MatchToCome : SlotState::Waiting;
        tour.SlotState[side] = ready ? SlotState::InProgress : unpaired;
    }
    if (ready)
        tour.RackShown[RackOf(slot)] = true;
}

bool StartPlay(AppState& state) {
    state.mytour.State = TournamentState::InProgress;
    state.mytour.SetupLocked = true;
    // Emitted before the save, so listeners see play started even when the save then fails.
    emit state.TourChanged();
    return state.IsSimulation() || tournament::SaveTour(state);
}

// Holds aliases, not slots, because the rebuild may put either player elsewhere.
struct ReadyPair {
    Text<8> First;
    Text<8> Second;
    bool WaitsForTable;
};

/// The odd slots of the winners'-side matches that have both their players.
std::vector<BracketSlot> ReadySlots(const TourRecord& tour) {
    std::vector<BracketSlot> ready;
    for (BracketSlot slot = 1; slot < WinnersChampion; slot += 2) {
        // Both sides of a pair become InProgress together, so the odd slot answers for both.
        if (tour.SlotState[slot] == SlotState::InProgress)
            ready.push_back(slot);
    }
    return ready;
}

/// Gives `slot` to `player`, who changes places with its holder all through the bracket.
void Seat(TourRecord& tour, BracketSlot slot, const Text<8>& player) {
    // A copy, since the loop overwrites this very slot and still has to compare with the old name.
    const Text<8> holder = tour.SlotName[slot];
    for (Text<8>& name : tour.SlotName) {
        if (name == holder || name == player)
            name = name == holder ? player : holder;
    }
}

void Reunite(TourRecord& tour, BracketSlot slot, const ReadyPair& pair) {
    // Whoever already sits here keeps his side: for the pair A and B on slots holding B and X, B
    // stays and only X and A trade places.
    const bool reversed = tour.SlotName[slot] == pair.Second || tour.SlotName[slot + 1] == pair.First;
    Seat(tour, slot, reversed ? pair.Second : pair.First);
    Seat(tour, slot + 1, reversed ? pair.First : pair.Second);
    // Settling marked every ready pair as waiting for a table; this puts back what held before the
    // rebuild.
    tour.RackShown[slot] = pair.WaitsForTable;
}

// Trades names only. States stay with their slots, so the list of ready slots holds good
// throughout.
void RestorePairs(TourRecord& tour, std::vector<ReadyPair> pairs) {
    std::vector<BracketSlot> unclaimed;
    for (const BracketSlot slot : ReadySlots(tour)) {
        const auto isHere = [&](const Text<8>& name) {
            return tour.SlotName[slot] == name || tour.SlotName[slot + 1] == name;
        };
        const auto pair = std::ranges::find_if(
            pairs, [&](const ReadyPair& candidate) { return isHere(candidate.First) || isHere(candidate.Second); });
        if (pair == pairs.end()) {
            unclaimed.push_back(slot);
            continue;
        }
        Reunite(tour, slot, *pair);
        // Erased only after its use above, and so that no other slot can claim the same pair.
        pairs.erase(pair);
    }
    // Players whose starting positions were swapped may both have come to stand without an opponent.
    for (std::size_t i = 0; i < std::min(pairs.size(), unclaimed.size()); ++i)
        Reunite(tour, unclaimed[i], pairs[i]);
}

} // namespace

void PlaceRoster(AppState& state) {
    TourRecord& tour = state.mytour;
    Text<8> nobody;
    nobody = "";
    tour.SlotName.fill(nobody);
    tour.SlotState.fill(SlotState::NotInUse);
    tour.RackShown.fill(false);
    tour.KnockOutShown.fill(false);

    const int players = state.EntryCount();
    for (int position = 1; position <= MaxPlayers; ++position) {
        const BracketSlot slot = StartPosSlot[position];
        if (position > players) {
            // Positions past the last entry become byes, so with 20 entries position 21 is the
            // first one.
            MarkBye(tour, slot);
            continue;
        }
        tour.SlotName[slot] = tour.RosterAlias[position].Trimmed();
        // Provisional: settling the byes sets it anew from who stands opposite.
        tour.SlotState[slot] = SlotState::PlayerBye;
    }
}

void SettleByes(TourRecord& tour, const BracketShape& shape) {
    // Every slot is entered from lower ones, the second final excepted, so one pass is enough.
    for (BracketSlot slot = 1; slot < ChampionSlot(tour); slot += 2)
        DrillDown(tour, shape, slot);
    if (!shape.Single)
        DrillDown(tour, shape, WinnersReplay);
}

void AssignBye(AppState& state) {
    SettleByes(state.mytour, ShapeOf(state));
    StartPlay(state);
}

bool ReassignStartLineUp(AppState& state) {
    TourRecord& tour = state.mytour;
    std::vector<ReadyPair> pairs;
    // Must come before the roster is placed, which clears the names, states and table marks read
    // here.
    for (const BracketSlot slot : ReadySlots(tour))
        pairs.push_back({tour.SlotName[slot], tour.SlotName[slot + 1], tour.RackShown[slot]});

    PlaceRoster(state);
    SettleByes(tour, ShapeOf(state));
    // Needs the settled states to find the ready slots, and must precede the save.
    RestorePairs(tour, std::move(pairs));
    return StartPlay(state);
}

} // namespace bracket
