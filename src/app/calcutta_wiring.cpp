/*
 * Connects the Calcutta to the rest of the program: its window, its three printouts and its
 * settling when a tournament is loaded. The window prints nothing itself; its signals go to the
 * pool or the print desk, whose dispatcher calls the functions registered here. Pool, print desk
 * and set-up window must exist before `WireCalcutta` runs.
 */
#include "app/wiring.h"
#include "calcutta/listing.h"
#include "calcutta/receipt.h"
#include "calcutta/report.h"
#include "calcutta/results.h"
#include "calcutta/ui/calcutta_window.h"
#include "reports/ui/print_desk.h"
#include "setup/ui/setup_window.h"
#include "window/ui/pool.h"

namespace app {

using window::Command;

namespace {

void OpenManager(Program& program, QWidget* parent) {
    calcutta::frmCalcutta manager(program.state, program.randomizeWarned, parent);
    // The handlers may capture by reference because `exec` below blocks until the window closes,
    // and the connections end with the window.
    QObject::connect(&manager, &calcutta::frmCalcutta::ListingRequested,
                     [&] { program.pool->Run(Command::CalcuttaListingPreview); });
    QObject::connect(&manager, &calcutta::frmCalcutta::ReportRequested,
                     [&] { program.printDesk->Choose({reports::ReportId::CalcuttaReport}); });
    QObject::connect(&manager, &calcutta::frmCalcutta::ReceiptRequested, [&](int position) {
        // The position travels as the request's `ReceiptIndex`, which the handler in
        // `AddPrintouts` reads.
        program.printDesk->Choose({reports::ReportId::CalcuttaReceipt, position});
    });
    manager.exec();
}

void AddPrintouts(reports::Dispatcher& dispatcher, AppState& state) {
    using namespace reports;
    dispatcher.AddPlain(ReportId::CalcuttaReport, calcutta::PrintCalcutta);
    // Keeps a reference to the state for as long as the dispatcher holds the handler, so the state
    // must outlive it.
    dispatcher.Add(ReportId::CalcuttaReceipt, [&state](PrintTarget& target, const ReportRequest& request) {
        calcutta::PrintCalcuttaReceipt(target, state, request.ReceiptIndex);
    });
    dispatcher.AddPlain(ReportId::CalcuttaListing, calcutta::PrintCalcuttaListing);
}

} // namespace

void WireCalcutta(Program& program) {
    AddPrintouts(program.printDesk->Reports(), program.state);
    // The file of an older release may hold the champion's prize alone.
    QObject::connect(&program.state, &AppState::TourLoaded, program.pool.get(), [&state = program.state] {
        if (state.mytour.Closed && state.mytour.HasCalcutta())
            calcutta::SettleCalcutta(state.mytour, state.prompts);
    });

    program.pool->On(Command::Calcutta, [&program] { OpenManager(program, program.pool.get()); });
    // The same window opens over the set-up window here, as its child, and not over the pool.
    QObject::connect(
        program.tourSetup, &setup::frmTour::CalcuttaRequested,
        program.state.errors.Guarded("Calcutta Load", [&program] { OpenManager(program, program.tourSetup); }));
}

} // namespace app
