/*
 * Turns roster positions into the text and sums that a roster listing shows. Both the line and the
 * totals take the balance from `setup::BalanceOwing`, so the column and its sum rest on the same
 * reckoning.
 */
#include "players/roster_lines.h"

#include "base/numbers.h"
#include "players/line_up.h"
#include "setup/fees.h"

namespace players {
namespace {

// The meaning depends on the line-up mode: in manual mode "#" marks a player without a pot number,
// otherwise "=" marks a seeded one. Each case gives exactly one character, which keeps the columns
// after it in line.
QString Mark(const TourRecord& tour, int position) {
    if (tour.LineUpMode == LineUpMode::Manually)
        return PotNumber(tour, position) == 0 ? "#" : " ";
    return tour.RosterSeeded[position] ? "=" : " ";
}

} // namespace

QString RosterLine(const AppState& state, int position) {
    const TourRecord& tour = state.mytour;
    // The widths are fixed, so a change to one shifts all the columns to its right. `SexLabels` is
    // indexed by the value of the enum and must keep its order.
    return TwoDigits(position) + Mark(tour, position) + AlignLeft(tour.RosterAlias[position].Trimmed(), 8) +
           AlignRight(FormatNumber(tour.RosterCalcuttaAmount[position], u"#####0"), 6) + "   " +
           TwoDigits(tour.RosterTickets[position]) + "  " + MoneyColumn(setup::BalanceOwing(state, position), 6) + " " +
           SexLabels[static_cast<int>(tour.RosterSex[position])];
}

QString RosterCaption(const TourRecord& tour) {
    const int count = RosterCount(tour);
    return "Registration (Roster): " + QString::number(count) + (count > 1 ? " players" : " player");
}

RosterTotals TotalsOf(const AppState& state) {
    RosterTotals totals;
    for (const int position : RosterPositions(state.mytour)) {
        totals.Calcutta += state.mytour.RosterCalcuttaAmount[position];
        totals.Tickets += state.mytour.RosterTickets[position];
        totals.Balance += setup::BalanceOwing(state, position);
    }
    return totals;
}

} // namespace players
