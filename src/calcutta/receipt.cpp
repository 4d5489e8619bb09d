/*
 * Prints the receipt for one wager from top to bottom: the heading with the buyer's name, the
 * money grid, the general information with the beneficiary, and the wager's own block. A completed
 * tournament is settled first, because settling writes the prizes into the same record that the
 * later print calls receive.
 */
#include "calcutta/receipt.h"

#include "base/numbers.h"
#include "calcutta/print_blocks.h"
#include "calcutta/results.h"
#include "reports/letterhead.h"

namespace calcutta {

using namespace reports;

void PrintCalcuttaReceipt(PrintTarget& target, AppState& state, int position) {
    TourRecord& tour = state.mytour;
    if (tour.State == TournamentState::Completed)
        SettleCalcutta(tour, state.prompts);

    PrintCalcuttaHeading(target, state,
                         "Calcutta Registration / Wager: " + tour.RosterCalcuttaOwner.at(position).Trimmed());
    PrintCalcuttaGrid(target, tour, {7800, 3000});
    PrintSectionRule(target, "GENERAL  INFORMATION", 9, 2400);

    // At 100 nothing remains, so three N/A entries replace the beneficiary; at 80 the remaining 20
    // is printed over the beneficiary on record.
    const bool allToPrizes = tour.CalcuttaAllotment >= 100;
    const auto line = [&](double y, const QString& text) { PF(target, text, LeftMargin, 9, Bold, y); };
    line(2800, "Event organized by: " + tour.CalcuttaOrganizer.Trimmed());
    line(3100, "Calcutta Gaming stamp / Board #: " + tour.CalcuttaStamp.Trimmed());
    line(3700, "Percentage of Calcutta allocated to prizes: " + FormatNumber(tour.CalcuttaAllotment, u"###.0") + "%");
    line(4000, "Beneficiary of remaining " + FormatNumber(100 - tour.CalcuttaAllotment, u"##.0") +
                   (allToPrizes ? "% : N/A" : "% :"));
    PrintBeneficiary(target, allToPrizes ? Beneficiary{"N/A", "N/A", "N/A"} : BeneficiaryOf(state), 9, 4300);

    PrintRule(target, PrintWagerBlock(target, tour, 4900, position) + 500);
    PrintFooting(target, state);
}

} // namespace calcutta
