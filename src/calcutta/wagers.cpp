/*
 * Moves the sale of one competitor between the parallel Calcutta columns of the tournament record
 * and a `Wager`, and says when such a sale may not be changed. The roster position indexes every
 * column, so one position picks out a whole sale. The refusal functions only read the record and
 * the auction and return the text for the operator, or nothing. `StoreWager` makes no check of its
 * own, so a caller has to ask for a refusal first.
 */
#include "calcutta/wagers.h"

namespace calcutta {

Wager WagerAt(const TourRecord& tour, int position) {
    return {.By = {tour.RosterCalcuttaOwner[position].Trimmed(), tour.RosterCalcuttaAddress[position].Trimmed(),
                   tour.RosterCalcuttaCity[position].Trimmed(), tour.RosterCalcuttaContact[position].Trimmed(),
                   tour.RosterCalcuttaMemo[position].Trimmed(), tour.RosterCalcuttaIdCard[position].Trimmed()},
            .Amount = tour.RosterCalcuttaAmount[position],
            .Split = tour.RosterCalcuttaSplit[position],
            .Paid = tour.RosterCalcuttaPaid[position]};
}

void StoreWager(TourRecord& tour, int position, const Wager& wager) {
    tour.RosterCalcuttaOwner[position] = wager.By.Name;
    tour.RosterCalcuttaAddress[position] = wager.By.Address;
    tour.RosterCalcuttaCity[position] = wager.By.City;
    tour.RosterCalcuttaContact[position] = wager.By.Contact;
    tour.RosterCalcuttaMemo[position] = wager.By.Memo;
    tour.RosterCalcuttaIdCard[position] = wager.By.IdCard;
    tour.RosterCalcuttaAmount[position] = wager.Amount;
    tour.RosterCalcuttaSplit[position] = wager.Split;
    tour.RosterCalcuttaPaid[position] = wager.Paid;
}

std::vector<int> AuctionedPositions(const TourRecord& tour) {
    std::vector<int> positions;
    for (const int position : RosterPositions(tour)) {
        // The amount decides here, not the owner's name: a sale entered at 0 is left out, and so
        // prompts no reminder from `RemindOfWagers`.
        if (tour.RosterCalcuttaAmount[position] > 0)
            positions.push_back(position);
    }
    return positions;
}

// The first reason that applies is the one returned. The empty roster is tested before the missing
// selection, so that nobody is told to select from a listing with no one in it.
std::optional<QString> WagerRefusal(const TourRecord& tour, const Auction& auction, WagerPart part) {
    if (auction.EditingTable)
        return FinishEditingFirst;
    if (RosterCount(tour) == 0)
        return "There is currently no competitor registered to this tournament.";
    if (auction.Position == 0)
        return SelectCompetitorFirst;
    // Only the terms are closed by the draw; for `Details` the same call still returns nothing.
    if (part == WagerPart::Terms && tour.IsDrawn())
        return "Tournament started, no Calcutta modification to player or wager allowed.";
    return std::nullopt;
}

std::optional<QString> AllotmentRefusal(const TourRecord& tour, const Auction& auction) {
    if (tour.IsDrawn())
        return "Tournament started, no Calcutta modification to this field allowed.";
    if (auction.EditingTable)
        return FinishEditingFirst;
    return std::nullopt;
}

void RemindOfWagers(const TourRecord& tour, Prompts& prompts, const QString& subject) {
    if (!AuctionedPositions(tour).empty()) {
        prompts.Tell("There are wagers already registered.  Ensure that all are advised of any modification to the " +
                     subject + ".");
    }
}

} // namespace calcutta
