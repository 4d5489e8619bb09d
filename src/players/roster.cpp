/*
 * Edits the parallel `Roster...` arrays of the open tournament, where one position, counted from
 * 1, describes one registration. Removal asks first, then takes the player's id out of the break
 * sequence, closes the gap through `Reorder` and ends with `setup::TourStat`. The payment and
 * e-mail edits each change one field and emit `TourChanged` themselves.
 */
#include "players/roster.h"

#include "base/numbers.h"
#include "setup/prize_fund.h"
#include "tournament/state_line.h"

namespace players {
namespace {

QString RemovalQuestion(const TourRecord& tour, int position) {
    QString lost;
    if (tour.RosterPaid[position] != 0)
        lost += "\n- Payment of " + FormatMoney(tour.RosterPaid[position]);
    if (const int tickets = tour.RosterTickets[position]; tickets > 0)
        lost += QString("\n- %1 break pool %2").arg(tickets).arg(tickets == 1 ? "ticket" : "tickets");
    const QString owner = tour.RosterCalcuttaOwner[position].Trimmed();
    // A wager counts with either an amount or an owner, so an owner entered without an amount is
    // still named.
    if (tour.RosterCalcuttaAmount[position] > 0 || !owner.isEmpty()) {
        lost += "\n- Calcutta wager of " + FormatMoney(tour.RosterCalcuttaAmount[position]) +
                (owner.isEmpty() ? "" : " by " + owner);
    }
    return "Remove " + tour.RosterAlias[position].Trimmed() + " from the tournament?" +
           (lost.isEmpty() ? "" : "\n\nThe following will be removed with this registration:" + lost);
}

/// The others keep their order, so a break-pool sequence that has been made stays good.
void WithdrawTickets(TourRecord& tour, int id) {
    // Slot 0 is not part of the sequence. Removing 7 from 7, 3, 7, 5 gives 3, 5, 0, 0: the freed
    // tail has to be zeroed, as `std::remove` leaves old ids there.
    auto& sequence = tour.BreakSequence;
    std::fill(std::remove(sequence.begin() + 1, sequence.end(), id), sequence.end(), 0);
}

} // namespace

std::optional<int> PositionOf(const AppState& state, int id) {
    return state.PositionOfPlayer(id);
}

bool AliasOnRoster(const AppState& state, const QString& alias, int ownId) {
    const TourRecord& tour = state.mytour;
    return std::ranges::any_of(RosterPositions(tour), [&](int position) {
        // The line of `ownId` is exempt, so a player may keep his own alias; an `ownId` of 0
        // exempts none. Only the stored alias is trimmed, so `alias` must come without padding.
        return !(ownId > 0 && state.PlayerIdAt(position) == ownId) &&
               tour.RosterAlias[position].Trimmed().compare(alias, Qt::CaseInsensitive) == 0;
    });
}

void Reorder(TourRecord& tour, const std::vector<int>& order) {
    // Rows are read from a copy, because a target position may be the source of a later one. With
    // three players, order {1, 3} puts row 3 on position 2 and clears position 3 and those after
    // it.
    const TourRecord before = tour;
    for (int position = 1; position <= MaxPlayers; ++position) {
        if (position <= std::ssize(order))
            CopyPosition(before, order[position - 1], tour, position);
        else
            ClearPosition(tour, position);
    }
}

bool RemoveFromRoster(AppState& state, int position) {
    TourRecord& tour = state.mytour;
    if (tour.IsDrawn() || !state.prompts.Confirm(RemovalQuestion(tour, position)))
        return false;
    // This must come before `Reorder`, which puts another player's id, or none, at `position`.
    WithdrawTickets(tour, tour.RosterPlayerId[position]);
    std::vector<int> order = RosterPositions(tour);
    std::erase(order, position);
    Reorder(tour, order);
    setup::TourStat(state);
    return true;
}

void ApplyPaid(AppState& state, int position, const QString& typed) {
    const double paid = FixC(typed);
    // An unchanged amount returns before the closed check, so merely leaving the field can't bring
    // up a refusal.
    if (paid == state.mytour.RosterPaid[position] || tournament::RefuseIfClosed(state))
        return;
    state.mytour.RosterPaid[position] = paid;
    emit state.TourChanged();
}

void ToggleEmailRegistration(AppState& state, int position) {
    if (tournament::RefuseIfClosed(state))
        return;
    state.mytour.RosterEmailReg[position] = !state.mytour.RosterEmailReg[position];
    emit state.TourChanged();
}

} // namespace players
