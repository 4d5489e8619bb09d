/*
 * Creates the print desk, stores it in Program for the other wiring, and turns commands and
 * signals into calls on it. Preview takes a bare report, while Choose takes a request that can
 * also carry matches. The tour setup window and the announcer must exist by now, because their
 * signals are connected here.
 */
#include "app/wiring.h"
#include "play/ui/announcer.h"
#include "reports/ui/print_desk.h"
#include "setup/ui/setup_window.h"
#include "window/ui/pool.h"

namespace app {

using reports::ReportId;
using window::Command;
using window::Pool;

namespace {

constexpr std::pair<Command, ReportId> Previews[]{
    {Command::RosterPreview, ReportId::Roster},           {Command::RankingPreview, ReportId::Ranking},
    {Command::ResultsPreview, ReportId::MatchResults},    {Command::BreakPoolPreview, ReportId::BreakPool},
    {Command::CalcuttaPreview, ReportId::CalcuttaReport}, {Command::CalcuttaListingPreview, ReportId::CalcuttaListing},
};

} // namespace

void WireReports(Program& program) {
    Pool& pool = *program.pool;
    auto* desk = program.printDesk = new reports::PrintDesk(program.state, reports::SystemPrinters(), &pool);
    pool.On(Command::Print, [desk] { desk->Choose({ReportId::TourSheet}); });
    // Each handler copies its own report id, so one loop serves the whole table and a further
    // preview needs only a row there.
    for (const auto& preview : Previews)
        pool.On(preview.first, [desk, report = preview.second] { desk->Preview(report); });

    QObject::connect(program.tourSetup, &setup::frmTour::FlyerRequested, desk,
                     [desk] { desk->Choose({ReportId::Flyer}); });
    QObject::connect(program.announcer, &play::Announcer::ScorecardRequested, desk,
                     [desk](const play::MatchCall& call, const std::optional<play::MatchCall>& other) {
                         // `other` may be empty; the request then carries a single match.
                         desk->Choose({.Id = ReportId::ScorecardFull, .Match = call, .OtherMatch = other});
                     });
}

} // namespace app
