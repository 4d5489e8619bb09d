/*
 * Chooses a late entrant and later puts him on the roster, or does the same with a made-up name in
 * a simulation. The choice is carried between the two steps in `LateEntryId`, where 0 means
 * nobody. `RegisterLateEntry` reads it through `LateEntrant`, checks and asks again, and `Admit`
 * sets it back to 0.
 */
#include "players/late_entry.h"

#include "bracket/byes.h"
#include "bracket/statuses.h"
#include "core/names.h"
#include "players/registration.h"
#include "setup/prize_fund.h"

namespace players {
namespace {

/// In a simulation any Id# will do as the sign that an entrant has been chosen.
constexpr int MadeUpEntrant = -1;

void SetEntrant(AppState& state, int id) {
    state.LateEntryId = id;
    emit state.TourChanged();
}

void Admit(AppState& state, const QString& alias) {
    const int position = state.EntryCount() + 1;
    // A simulated entrant has no record, so his alias is written directly and the player count
    // raised by hand.
    if (state.simulation) {
        state.mytour.RosterAlias[position] = alias;
        state.simulation->Players = position;
    } else {
        AppendToRoster(state, state.LateEntryId);
    }
    // Cleared only now, because `AppendToRoster` above still needs the Id#.
    state.LateEntryId = 0;
    if (!state.IsSimulation())
        setup::TourStat(state);
}

} // namespace

QString LateEntrant(const AppState& state) {
    // An empty alias also tells the caller that the roster is full.
    if (state.LateEntryId == 0 || state.EntryCount() >= MaxPlayers)
        return {};
    if (state.IsSimulation())
        return FirstName(state.EntryCount() + 1);
    return state.players.Read(state.LateEntryId).value_or(PlayerRecord{}).Alias.Trimmed();
}

bool ChooseLateEntrant(AppState& state, int id) {
    if (!bracket::IsLateEntryOpen(state) || !MayRegister(state, id))
        return false;
    SetEntrant(state, id);
    return true;
}

void ChooseSimulatedEntrant(AppState& state) {
    SetEntrant(state, MadeUpEntrant);
}

void ClearLateEntrant(AppState& state) {
    SetEntrant(state, 0);
}

bool RegisterLateEntry(AppState& state, const std::function<void(const QString& alias)>& placed) {
    if (!bracket::IsLateEntryOpen(state))
        return false;
    // Any Id# other than 0 gets past the first test in `LateEntrant`, so a simulation needs no
    // earlier choice.
    if (state.IsSimulation())
        ChooseSimulatedEntrant(state);
    const QString alias = LateEntrant(state);
    // His record may have been edited since he was chosen.
    const QString refusal = alias.isEmpty()        ? "Click 'Select Player...' to choose the late entry first."
                            : state.IsSimulation() ? QString()
                                                   : WhyNotRegistered(state, state.LateEntryId);
    if (!refusal.isEmpty()) {
        state.prompts.Tell(refusal);
        return false;
    }
    // A running simulation goes on behind the question, and may finish a match meanwhile.
    if (!state.prompts.Confirm("Register " + alias + " as a late entry?") || !bracket::IsLateEntryOpen(state))
        return false;

    Admit(state, alias);
    const bool saved = bracket::ReassignStartLineUp(state);
    if (placed)
        placed(alias);
    // When `saved` is false only this message is withheld; the result is still true, because the
    // entrant has already been admitted.
    if (saved)
        state.prompts.Tell(alias + " has been registered.");
    return true;
}

} // namespace players
