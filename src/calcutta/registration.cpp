/*
 * Decides what the name and amount typed for a competitor come to, stores the result and announces
 * it through TourChanged. One without the other is refused before anything is stored. With both
 * empty, Withdraw looks at the stored wager and may ask whether a sale should be undone.
 */
#include "calcutta/registration.h"

#include "base/numbers.h"

namespace calcutta {
namespace {

/// What emptied name and amount fields come to; `typed` becomes what is to be stored.
Registration Withdraw(AppState& state, int position, Wager& typed) {
    const Wager sale = WagerAt(state.mytour, position);
    if (sale.Amount <= 0) {
        state.prompts.Tell("You must supply the Wager's NAME and AMOUNT waged at the minimum to register an auction.  "
                           "Competitor remains to be auctionned.");
        // Only the split survives from what was typed; the other fields return to their defaults.
        typed = {.Split = typed.Split};
        return Registration::Unsold;
    }
    const QString alias = state.mytour.RosterAlias[position].Trimmed();
    if (state.prompts.Confirm(alias + " was already auctionned to " + sale.By.Name + " for the amount of " +
                              FormatMoney(sale.Amount) + ". Would you like to return " + alias +
                              " back up for auction?.")) {
        typed = {};
        return Registration::Unsold;
    }
    // The sale's name and amount are put back; the rest is stored as typed.
    typed.By.Name = sale.By.Name;
    typed.Amount = sale.Amount;
    return Registration::SaleKept;
}

} // namespace

Registration RegisterWager(AppState& state, int position, Wager typed) {
    const bool named = !typed.By.Name.isEmpty();
    const bool waged = typed.Amount > 0;
    if (waged && !named) {
        state.prompts.Tell("You must supply the wager's NAME to register the auction, or remove the wager's amount to "
                           "return a competitor back up for auction.");
        return Registration::NameMissing;
    }
    if (named && !waged) {
        state.prompts.Tell("You must supply the wager's AMOUNT to register the auction, or remove the wager's name to "
                           "return a competitor back up for auction.");
        return Registration::AmountMissing;
    }
    // Withdraw rewrites `typed`, so it has to run before the wager is stored.
    const Registration outcome = named ? Registration::Sold : Withdraw(state, position, typed);
    StoreWager(state.mytour, position, typed);
    emit state.TourChanged();
    return outcome;
}

} // namespace calcutta
