/*
 * Changes the prize fund of the open tournament on the operator's command. A command checks its
 * input and asks or refuses through the prompts, then writes to `state.mytour` and ends in
 * `TourStat`, which brings dependent values in line and notifies listeners. A command that stops
 * early skips `TourStat`, so nothing is signalled for it.
 */
#include "setup/prize_fund.h"

#include "base/money.h"
#include "base/numbers.h"
#include "hall/payout_table.h"
#include "setup/elimination.h"
#include "setup/prizes.h"
#include "setup/ratings.h"

#include <cmath>

namespace setup {
namespace {

constexpr double MaxAdded = 99999;

// While the match is on, the added money is a derived value: registrations of 530 make it 530, and
// it has to be copied again whenever the roster or a fee changes.
void MatchRegistrations(AppState& state) {
    if (IsBarMatched(state.mytour))
        state.mytour.AddedMoney = PrizesOf(state).Registrations;
}

// `amount` differs from the stored sum here, so going from 200 to 150 reads as deducting 50.
QString AddedMoneyQuestion(const TourRecord& tour, double amount) {
    if (!tour.IsDrawn()) {
        return "Some player have already register, are you sure you want to change the money added to " +
               FormatMoney(amount) + "?";
    }
    return QString("You are %1 an amount of %2 to the current prizes while the tournament is in progress.  Continue?"
                   "\n\nTotal money added previously: %3\nNew total money added amount: %4")
        .arg(amount > tour.AddedMoney ? "adding" : "deducting", FormatMoney(std::abs(amount - tour.AddedMoney)),
             FormatMoney(tour.AddedMoney), FormatMoney(amount));
}

} // namespace

void TourStat(AppState& state) {
    TourRecord& tour = state.mytour;
    MatchRegistrations(state);
    if (!state.IsSimulation())
        FitSwitchToField(tour, RosterCount(tour));
    // Listeners run after the match and the switch are settled, so they read consistent figures.
    emit state.TourChanged();
    WarnOfMissingRange(tour, state.prompts);
}

void WarnOfMissingRange(const TourRecord& tour, Prompts& prompts) {
    const hall::PayoutTable table = hall::StandardTable(tour.PayoutTable, tour.IsSingle());
    if (!hall::RangeFor(table, RosterCount(tour))) {
        prompts.Tell("Could not match a player range with the tournament payout table.  Please make correction "
                     "to the standard hall table.");
    }
}

void ReclassifyRoster(AppState& state) {
    if (state.mytour.IsDrawn())
        return;
    // Rewriting the stored levels before the draw matters because `PaysProFee` reads them alone
    // from then on.
    for (const int position : RosterPositions(state.mytour))
        state.mytour.RosterLevel[position] = Ispro(state, position).RosterLevel();
    TourStat(state);
}

bool RefusePayoutChange(AppState& state) {
    if (state.mytour.Closed)
        state.prompts.Tell("This tournament is now closed and compiled.  No modification allowed to Payout.");
    return state.mytour.Closed;
}

bool WrapAdded(AppState& state, const QString& typed) {
    TourRecord& tour = state.mytour;
    double amount = FixC(typed);
    if (amount > MaxAdded) {
        state.prompts.Tell("Money added cannot exceed $99999.00");
        amount = MaxAdded;
    }
    // Equality is tested first, so retyping the present amount on a closed tournament brings up no
    // message. The cap comes earlier still: 120000 typed over 99999 is reported, then counts as no
    // change.
    if (amount == tour.AddedMoney || RefusePayoutChange(state))
        return false;
    if (RosterCount(tour) > 0 && !state.prompts.Confirm(AddedMoneyQuestion(tour, amount)))
        return false;
    if (amount > tour.AddedMoney)
        state.PlaySoundRes(SoundId::MoneyAdded);
    tour.AddedMoney = amount;
    TourStat(state);
    return true;
}

void SetBarMatch(AppState& state, bool matched) {
    if (RefusePayoutChange(state))
        return;
    // Matching before the flag changes refreshes the amount that stays behind when the match is
    // turned off. When it is being turned on, this does nothing and `TourStat` does the copying.
    MatchRegistrations(state);
    state.mytour.BarMatch = matched ? BarMatchOn : 0;
    TourStat(state);
}

PercentEntry ApplyPrizePercent(AppState& state, const QString& typed) {
    const double percent = FixC(typed);
    // A closed tournament also gives Unchanged; Refused is kept for a number outside 0 to 100.
    if (percent == state.mytour.PrizePercent || RefusePayoutChange(state))
        return PercentEntry::Unchanged;
    if (percent < 0 || percent > 100) {
        state.prompts.Tell("The percentage of registrations allocated to prize must be between 0 and 100.  Now "
                           "resetting previous value...");
        return PercentEntry::Refused;
    }
    state.mytour.PrizePercent = RoundMoney(percent, 1);
    TourStat(state);
    return PercentEntry::Stored;
}

void ReloadHallTable(AppState& state) {
    if (!state.prompts.Confirm("Reload as per current default payout table?"))
        return;
    state.mytour.PayoutTable = state.myhall.dbltable;
    state.mytour.PrizePercent = state.myhall.PrizePercent;
    TourStat(state);
}

} // namespace setup
