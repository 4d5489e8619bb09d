/*
 * Maps report ids to drawing functions and runs them for the requested number of copies. The
 * constructor fills the table, and Add can extend it or replace an entry later. PrintTour passes
 * through DrawCopies, which prepares the target and runs each report under the error guard with
 * the label from ReportLabel.
 */
#include "reports/dispatcher.h"

#include "reports/break_pool_list.h"
#include "reports/flyer.h"
#include "reports/handicap_chart.h"
#include "reports/match_results.h"
#include "reports/ranking.h"
#include "reports/roster_list.h"
#include "reports/scorecards.h"
#include "setup/handicap_tables.h"

namespace reports {

QString ReportLabel(ReportId id, bool bracket64) {
    switch (id) {
    case ReportId::TourSheet:
        return "PrintDraw";
    case ReportId::LargeTourSheet:
        return bracket64 ? "PrintGridLarge64" : "PrintGridLarge32";
    case ReportId::Chart:
        return bracket64 ? "PrintGridSmall64" : "PrintGridSmall32";
    case ReportId::Roster:
    case ReportId::ScorecardFull:
    case ReportId::ScorecardShort:
        return "PrintPlayerList";
    case ReportId::Flyer:
        return "PrintFlyer";
    case ReportId::Ranking:
        return "PrintResults";
    case ReportId::BreakPool:
        return "PrintBreak";
    case ReportId::CalcuttaListing:
        return "Short Calcutta";
    case ReportId::CalcuttaReport:
    case ReportId::CalcuttaReceipt:
    case ReportId::MatchResults:
    case ReportId::HandicapTable1:
    case ReportId::HandicapTable2:
    case ReportId::HandicapTable3:
        break;
    }
    return "PrintTour";
}

Dispatcher::Dispatcher(AppState& state) : state_(state) {
    AddPlain(ReportId::Roster, PrintRosterList);
    AddPlain(ReportId::Flyer, PrintFlyer);
    AddPlain(ReportId::Ranking, PrintResults);
    AddPlain(ReportId::MatchResults, PrintMatchResults);
    AddPlain(ReportId::BreakPool, PrintBreak);
    // Tables are numbered from 1. bind_front fixes the number as the first argument, which leaves
    // the signature that AddPlain expects.
    for (int table = 1; table <= setup::HandicapTableCount; ++table)
        AddPlain(HandicapReport(table), std::bind_front(PrintHandicapTable, table));
    Add(ReportId::ScorecardFull, [&state](PrintTarget& target, const ReportRequest& request) {
        PrintScorecardFull(target, state, request.Match);
    });
    Add(ReportId::ScorecardShort, [&state](PrintTarget& target, const ReportRequest& request) {
        PrintScorecardShort(target, state, request.Match, request.OnLowerHalf);
    });
}

void Dispatcher::AddPlain(ReportId id, std::function<void(PrintTarget&, AppState&)> print) {
    // Holds a reference to the application state rather than to the dispatcher, so the state must
    // outlive the table.
    Add(id, [&state = state_, print = std::move(print)](PrintTarget& target, const ReportRequest&) {
        print(target, state);
    });
}

bool Dispatcher::PrintTour(PrintTarget& target, const ReportRequest& request, int copies) const {
    DrawCopies(target, request, copies);
    // The second match is offered only for short scorecards and after the first is drawn. It
    // starts on the lower half of the page in use, so with one copy both cards share a sheet.
    if (request.Id == ReportId::ScorecardShort && request.OtherMatch &&
        state_.prompts.Confirm("Print both scorecards?"))
        DrawCopies(target, {.Id = request.Id, .Match = *request.OtherMatch, .OnLowerHalf = true}, copies);
    return !target.Pages().empty();
}

void Dispatcher::DrawCopies(PrintTarget& target, ReportRequest request, int copies) const {
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1)
            target.NewPage();
        // Set afresh for each copy, because the one before may have left another font or fill.
        target.Font = {Face::Courier, 8};
        target.Fill = BoxGrey;
        // at() throws for an id that was never added. Being inside the guard, that is handled like
        // a failure of the report itself.
        state_.errors.Guard(ReportLabel(request.Id, state_.Bracket64()),
                            [&] { reports_.at(request.Id)(target, request); });
        // No page after a copy means that the report refused. Stopping here keeps the operator
        // from being told the same thing once per copy.
        if (target.Pages().empty())
            return;
        // Only the first copy continues a page already begun; later ones start on a new page and
        // so at its top.
        request.OnLowerHalf = false;
    }
}

} // namespace reports
