#include "players/late_entry.h"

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

} // namespace

bool IsLateEntryOpen(const AppState& state) {
    return state.mytour.State == TournamentState::InProgress && state.EntryCount() < MaxPlayers &&
           std::ranges::count(state.mytour.SlotState, SlotState::Finished) == 0;
}

QString LateEntrant(const AppState& state) {
    if (state.LateEntryId == 0 || state.EntryCount() >= MaxPlayers)
        return {};
    if (state.IsSimulation())
        return FirstName(state.EntryCount() + 1);
    return state.players.Read(state.LateEntryId).value_or(PlayerRecord{}).Alias.Trimmed();
}

bool ChooseLateEntrant(AppState& state, int id) {
    if (!IsLateEntryOpen(state) || !MayRegister(state, id))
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

} // namespace players
