#include "app/program.h"
#include "calcutta/listing.h"
#include "calcutta/receipt.h"
#include "calcutta/report.h"
#include "calcutta/results.h"
#include "calcutta/ui/calcutta_window.h"
#include "reports/ui/print_desk.h"
#include "setup/ui/frm_tour.h"
#include "window/ui/pool.h"

#include <memory>

namespace app {
namespace {

void OpenManager(Program& program, bool& randomizeWarned, QWidget* parent) {
    calcutta::frmCalcutta manager(program.state, randomizeWarned, parent);
    QObject::connect(&manager, &calcutta::frmCalcutta::ListingRequested,
                     [&] { program.pool->Run(window::Command::CalcuttaListingPreview); });
    QObject::connect(&manager, &calcutta::frmCalcutta::ReportRequested,
                     [&] { program.printDesk->Choose({reports::ReportId::CalcuttaReport}); });
    QObject::connect(&manager, &calcutta::frmCalcutta::ReceiptRequested, [&](int position) {
        program.printDesk->Choose({reports::ReportId::CalcuttaReceipt, position});
    });
    manager.exec();
}

void AddPrintouts(reports::Dispatcher& dispatcher, AppState& state) {
    using namespace reports;
    dispatcher.Add(ReportId::CalcuttaReport,
                   [&state](PrintTarget& target, const ReportRequest&) { calcutta::PrintCalcutta(target, state); });
    dispatcher.Add(ReportId::CalcuttaReceipt, [&state](PrintTarget& target, const ReportRequest& request) {
        calcutta::PrintCalcuttaReceipt(target, state, request.ReceiptIndex);
    });
    dispatcher.Add(ReportId::CalcuttaListing, [&state](PrintTarget& target, const ReportRequest&) {
        calcutta::PrintCalcuttaListing(target, state);
    });
}

} // namespace

void WireCalcutta(Program& program) {
    AddPrintouts(program.printDesk->Reports(), program.state);
    // The file of an older release may hold the champion's prize alone.
    QObject::connect(&program.state, &AppState::TourLoaded, program.pool.get(), [&state = program.state] {
        if (state.mytour.Closed && state.mytour.HasCalcutta())
            calcutta::SettleCalcutta(state.mytour, state.prompts);
    });

    const auto openOver = [&program, randomizeWarned = std::make_shared<bool>(false)](QWidget* parent) {
        return [&program, randomizeWarned, parent] { OpenManager(program, *randomizeWarned, parent); };
    };
    program.pool->On(window::Command::Calcutta, openOver(program.pool.get()));
    QObject::connect(program.tourSetup, &setup::frmTour::CalcuttaRequested,
                     program.state.errors.Guarded("Calcutta Load", openOver(program.tourSetup)));
}

} // namespace app
