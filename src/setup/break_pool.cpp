/*
 * Checks what the operator enters for the break pool and writes what is accepted into the
 * tournament. The entry functions read the typed text, compare it with the stored value, and emit
 * TourChanged after storing; some ask first when players or tickets are already registered. The
 * number of tickets sold and the running pot are not stored but computed from the roster on each
 * call, so they follow a changed cost or count by themselves.
 */
#include "setup/break_pool.h"

#include "base/money.h"
#include "base/numbers.h"

#include <algorithm>
#include <numeric>

namespace setup {
namespace {

constexpr double MaxTicketCost = 1000;
constexpr double MaxStartingPot = 100000;
constexpr int MaxTicketsDrawn = 99;

bool ConfirmRecalculation(AppState& state) {
    return state.prompts.Ask("The balance due of all registered players will now be recalculate...",
                             Buttons::OkCancel) == Answer::Ok;
}

// Lets a caller explain and refuse in one return statement. It stores nothing, so the previous
// value stays unless the caller has changed it.
BreakEntry Refuse(AppState& state, const QString& reason) {
    state.prompts.Tell(reason);
    return BreakEntry::Refused;
}

// Resets the terms and the tickets together and signals once, so listeners do not see a pool that
// is off with tickets still sold. The starting pot is kept, though RunningPotText shows "N/A" from
// then on.
void DropBreakPool(AppState& state) {
    TourRecord& tour = state.mytour;
    tour.BreakPool = YesNoOption::No;
    tour.TicketCost = 0;
    tour.TicketsToDraw = NotSet;
    tour.BreakDrawCount = 0;
    tour.RosterTickets = {};
    emit state.TourChanged();
}

QString StartingPotQuestion(const TourRecord& tour) {
    if (TicketsSold(tour) > 0) {
        return "The cumulative Breakpool pot is updated as tickets are sold.  The starting pot should be enter prior "
               "to any registration and should definitely not be changed once tickets have been sold.  Continue with "
               "change of starting BreakPool pot?";
    }
    return "The current pot should be entered prior to any registration to the tournament, and is automatically "
           "updated as tickets are sold.  Continue with change of current BreakPool Pot?";
}

// Called after the new number of tickets is stored, and both answers keep that number. A reset
// sets the draw count to 0, so RandoBreak next asks its question for a first draw.
void OfferToResetSequence(AppState& state) {
    if (!state.prompts.Confirm("You may either handle the modification manually from the existing sequence list, or "
                               "reset and re-generate the sequence with the new data.  Reset and regenerate break "
                               "pool sequence later?")) {
        state.prompts.Tell("Break pool draw has NOT been changed.");
        return;
    }
    state.mytour.BreakSequence = {};
    state.mytour.BreakDrawCount = 0;
    emit state.TourChanged();
    state.prompts.Tell("Break pool draw has been reset.");
}

/// The starting pot and the money of every ticket sold.
double RunningPot(const TourRecord& tour) {
    // A negative starting pot means that none was entered, and counts as 0. With 12 tickets at
    // 2.50 that makes 30.00; with a starting pot of 100 it makes 130.00.
    return RoundMoney(std::max(0.0, tour.StartingPot) + TicketsSold(tour) * tour.TicketCost, 2);
}

} // namespace

int TicketsSold(const TourRecord& tour) {
    // Element 0 belongs to no player, and the sum ends with the last registered one. An empty
    // roster gives 0.
    const auto first = tour.RosterTickets.begin() + 1;
    return std::accumulate(first, first + RosterCount(tour), 0);
}

QString RunningPotText(const TourRecord& tour) {
    if (tour.BreakPool == YesNoOption::No)
        return "N/A";
    // A starting pot of 0 is an entered amount and is shown as money; only a negative one is left
    // blank, and only until a ticket is sold.
    return tour.StartingPot < 0 && TicketsSold(tour) == 0 ? "" : FormatMoney(RunningPot(tour));
}

bool ChooseBreakPool(AppState& state, YesNoOption choice) {
    if (choice == YesNoOption::Yes) {
        state.mytour.BreakPool = choice;
        emit state.TourChanged();
        return true;
    }
    // With no tickets sold there is nothing to refund, so nothing is asked.
    if (TicketsSold(state.mytour) == 0) {
        DropBreakPool(state);
        return true;
    }
    if (!state.prompts.Confirm(
            "Some player have already purchased BreakPool tickets.  Removing this option will recalculate the balance "
            "due of each player accordingly, and reset their ticket purchased to 0.  A negative balance makes them "
            "eligible for an equivalent refund.  (You may want to 'Print players list' before continuing.) Continue "
            "with removal of BreakPool from this tournament?"))
        return false;
    // Backing out at the last moment counts as choosing the break pool anew.
    if (!ConfirmRecalculation(state))
        return true;
    // The result is false here, just as when the first question is refused. What was decided is to
    // be read from BreakPool, not from the result.
    DropBreakPool(state);
    return false;
}

BreakEntry BreakCostWrap(AppState& state, const QString& typed) {
    TourRecord& tour = state.mytour;
    const double cost = FixC(typed);
    if (cost == tour.TicketCost)
        return BreakEntry::Unchanged;
    // Tested before the questions, so nobody confirms a cost that is then turned down. Exactly
    // 1000 is accepted.
    if (cost > MaxTicketCost)
        return Refuse(state, "The maximum cost per BreakPool ticket is 1000.00  Now resetting previous value...");
    if (TicketsSold(tour) > 0) {
        const QString question =
            "Some player have already purchased BreakPool ticket at " + FormatMoney(tour.TicketCost) +
            " each.  Although this amount should not be changed at this time, if you wish to continue, all player's "
            "balance due will be re-calculate accordingly.  Continue with change of BreakPool ticket cost?";
        // The second question comes only after a yes to the first. Backing out of either keeps the
        // old cost.
        if (!state.prompts.Confirm(question) || !ConfirmRecalculation(state))
            return BreakEntry::Unchanged;
    }
    tour.TicketCost = cost;
    emit state.TourChanged();
    return BreakEntry::Stored;
}

BreakEntry CheckBPot(AppState& state, const QString& typed) {
    TourRecord& tour = state.mytour;
    // A blank field leaves a pot that was never entered as it is, distinct from a pot of 0.
    if (tour.StartingPot < 0 && typed.trimmed().isEmpty())
        return BreakEntry::Unchanged;
    const double pot = FixC(typed);
    if (pot > MaxStartingPot)
        return Refuse(state, "Break pool pot cannot exceed $100000. Now resetting previous value...");
    // Since no negative amount gets past this, a negative value in the record can go on meaning
    // "not entered".
    if (pot < 0)
        return Refuse(state, "The breakpool Pot must be in the positive range.");
    // The question is asked only when the amount differs and somebody is registered.
    if (pot == tour.StartingPot || (RosterCount(tour) > 0 && !state.prompts.Confirm(StartingPotQuestion(tour))))
        return BreakEntry::Unchanged;
    tour.StartingPot = pot;
    emit state.TourChanged();
    return BreakEntry::Stored;
}

BreakEntry TicketDrawWrap(AppState& state, const QString& typed) {
    TourRecord& tour = state.mytour;
    const bool blank = typed.trimmed().isEmpty();
    const int count = blank ? NotSet : RoundToInt(LeadingNumber(typed));
    if (count > MaxTicketsDrawn)
        return Refuse(state, "A maximum of 99 tickets can be drawn from all tickets purchased.");
    // A typed count below 1 does not leave here even if it equals the stored value, but goes on to
    // the check of the minimum.
    if (count == tour.TicketsToDraw && (blank || count >= 1))
        return BreakEntry::Unchanged;

    // Stored before the messages. Typing 0 stores 1, signals the change and is then refused, so
    // the operator retypes over a valid count.
    tour.TicketsToDraw = static_cast<std::int16_t>(blank ? NotSet : std::max(1, count));
    emit state.TourChanged();
    // Clearing the field does store NotSet, although the result is Unchanged. RandoBreak will then
    // return LacksTicketCount.
    if (blank) {
        state.prompts.Tell("You must specify the number of break pool ticket to be drawn.");
        return BreakEntry::Unchanged;
    }
    if (count < 1)
        return Refuse(state, "A minimum of 1 ticket must be drawn if the break pool option is set to 'Yes'.");
    return BreakEntry::Stored;
}

void WrapBreakBought(AppState& state, int position, const QString& typed) {
    TourRecord& tour = state.mytour;
    const double tickets = LeadingNumber(typed);
    // Position 0 belongs to no player. The comparison uses the number before rounding, so 2.5
    // differs from a stored 2.
    if (position < 1 || tickets < 0 || tickets == tour.RosterTickets[position])
        return;
    // Read before the change because it is needed twice: to warn beforehand, and to offer the
    // reset once the new number is stored.
    const bool generated = tour.BreakDrawCount >= 1;
    if (generated && !state.prompts.Confirm("You are changing the number of tickets purchased by " +
                                            tour.RosterAlias[position].Trimmed() +
                                            " while the break pool sequence has already been generated.  Continue "
                                            "with change ?"))
        return;
    // Only a note; the purchase goes on at no cost.
    if (tour.TicketCost == 0 && tickets > 0)
        state.prompts.Tell("Note: Your breakpool ticket cost is set to 0.00");
    // Also tested before rounding, so a number slightly over the maximum is turned down and not
    // rounded to it.
    if (tickets > MaxTickets) {
        state.prompts.Tell("A maximum of 10 tickets can be purchased.  Now resetting previous value...");
        return;
    }
    tour.RosterTickets[position] = static_cast<std::int16_t>(RoundToInt(tickets));
    emit state.TourChanged();
    if (generated)
        OfferToResetSequence(state);
}

} // namespace setup
