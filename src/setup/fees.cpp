/*
 * Works out what each registered player owes and lets the operator change the fees behind it. Dues
 * are not stored but computed from the tournament record at each call, so a changed fee reaches
 * players who are already registered. That is why both setters ask for confirmation once the
 * roster is not empty, and run `TourStat` only after storing a new value.
 */
#include "setup/fees.h"

#include "base/money.h"
#include "base/numbers.h"
#include "setup/prize_fund.h"
#include "setup/ratings.h"

#include <algorithm>
#include <array>

namespace setup {
namespace {

constexpr double MaxFee = 9999;

struct FeeField {
    double TourRecord::*Amount;
    const char* Name;
};

// The member pointer lets `FeeText` and `WrapFee` treat the three fees alike. The rows must stay
// in the order of the `Fee` enumerators.
FeeField FieldOf(Fee fee) {
    constexpr std::array<FeeField, 3> Fields{{{&TourRecord::EntryFee, "Entry fee"},
                                              {&TourRecord::GreenFee, "Green fee"},
                                              {&TourRecord::ProExtraFee, "Pro extra fee"}}};
    return Fields[static_cast<int>(fee)];
}

bool MayChangeDues(AppState& state, const QString& question) {
    // With an empty roster the question is skipped and the change goes ahead.
    return RosterCount(state.mytour) == 0 || state.prompts.Confirm(question);
}

} // namespace

double Dues::Total() const {
    return RoundMoney(Entry + Green + ProExtra + Tickets, 2);
}

Dues DuesOf(const AppState& state, int position) {
    const TourRecord& tour = state.mytour;
    // A negative entry fee means that none is set, and it must not reduce what the player owes.
    return {.Entry = std::max(0.0, tour.EntryFee),
            .Green = tour.GreenFee,
            .ProExtra = PaysProFee(state, position) ? tour.ProExtraFee : 0,
            .Tickets = tour.RosterTickets[position] * tour.TicketCost};
}

double BalanceOwing(const AppState& state, int position) {
    // Entry 20, green fee 5 and 3 tickets at 2 make 31; with 40 paid the balance is -9. The
    // difference is rounded again because subtracting doubles can leave a tiny remainder.
    return RoundMoney(DuesOf(state, position).Total() - state.mytour.RosterPaid[position], 2);
}

QString FeeText(const TourRecord& tour, Fee fee) {
    return HasEntryFee(tour) ? FormatMoney(tour.*FieldOf(fee).Amount) : QString();
}

void WrapFee(AppState& state, Fee fee, const QString& typed) {
    TourRecord& tour = state.mytour;
    // `FeeText` shows all three fees as empty until the entry fee is set, so an untouched box
    // comes back blank and must not be stored as an amount.
    if (!HasEntryFee(tour) && typed.trimmed().isEmpty())
        return;
    const FeeField field = FieldOf(fee);
    double amount = FixC(typed);
    if (amount > MaxFee) {
        state.prompts.Tell(QString("%1 cannot exceed $10000.00").arg(field.Name));
        amount = MaxFee;
    }
    // The comparison follows the capping: typing 12000 when 9999 is already stored asks nothing
    // and changes nothing. A refusal also leaves the record as it was.
    if (amount == tour.*field.Amount ||
        !MayChangeDues(state, "Some player have already register, are you sure you want to modify the fees?"))
        return;
    tour.*field.Amount = amount;
    TourStat(state);
}

void ChooseProFeeLevel(AppState& state, int level) {
    if (level == state.mytour.ProFeeLevel ||
        !MayChangeDues(state, "Changing the Pro Fee charge level may affect registered player's due.  Continue?"))
        return;
    state.mytour.ProFeeLevel = static_cast<std::int16_t>(level);
    TourStat(state);
}

} // namespace setup
