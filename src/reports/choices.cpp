/*
 * Decides which reports the chooser offers for the open tournament, words the progress line for a
 * chosen one, and starts an e-mail that asks for a new one. The functions keep no state and share
 * only the report ids.
 */
#include "reports/choices.h"

namespace reports {

using enum ReportId;

bool IsOffered(const TourRecord& tour, ReportId report, ReportId preselected) {
    // A chooser opened for a receipt narrows the choice to the receipt itself, the listing and the
    // handicap tables.
    const bool forReceipt = preselected == CalcuttaReceipt;
    switch (report) {
    case TourSheet:
    case LargeTourSheet:
    case Chart:
    case Roster:
        return !forReceipt;
    case Flyer:
        return !forReceipt && tour.SetupLocked;
    case Ranking:
    case MatchResults:
        return !forReceipt && tour.IsDrawn();
    case BreakPool:
        return !forReceipt && tour.BreakDrawCount > 0;
    case CalcuttaReport:
        return !forReceipt && tour.HasCalcutta();
    case CalcuttaReceipt:
        return forReceipt;
    case CalcuttaListing:
        return tour.HasCalcutta();
    case ScorecardFull:
    case ScorecardShort:
        // Scorecards are offered only when the chooser was opened for the full one; opening it for
        // ScorecardShort offers neither.
        return preselected == ScorecardFull;
    case HandicapTable1:
    case HandicapTable2:
    case HandicapTable3:
        break;
    }
    return true;
}

QString PrintingLine(const TourRecord& tour, const ReportRequest& request) {
    // By `ReportId`.
    const QStringList subjects{
        "8.5 x 11 tour grid and results.",
        "11 x 17 tour grid and results.",
        "8.5 x 11 tour grid only.",
        "detailled Roster list.",
        tour.TourName.Trimmed() + " tournament flyer.",
        "detailled tournament results.",
        "breal pool sequence.",
        "detailled Calcutta report.",
        "Calcutta receipt for " + tour.RosterCalcuttaOwner[request.ReceiptIndex].Trimmed(),
        "individual match results.",
        "handicap table # 1",
        "handicap table # 2",
        "handicap table # 3",
        "Calcutta Listing.",
        "scorecard",
        "scorecard",
    };
    return "Printing " + subjects.at(static_cast<int>(request.Id));
}

void AskForAnotherReport(AppState& state) {
    constexpr auto Body = "Please describe the report you need, and we'll add it within a week or two and get back to "
                          "you as soon as available for download...";
    // Without a configured address no mail is started.
    if (const auto support = state.deployment.Require("Addresses/Support", state.prompts))
        state.shell.ShellOpen(MailAddress(*support, {{"subject", "Kordavex_Report"}, {"body", Body}}), state.prompts);
}

} // namespace reports
