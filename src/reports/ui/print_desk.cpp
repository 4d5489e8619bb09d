/*
 * Leads a report from the operator's choice to paper or screen. Choose runs the chooser and goes
 * on to Print or ShowPreview. Both lay the report out afresh in a PrintTarget through the
 * dispatcher, one at the printed size and the other at the preview size, and both stop when
 * PrintTour returns false.
 */
#include "reports/ui/print_desk.h"

#include "reports/ui/chooser_window.h"
#include "reports/ui/page_painter.h"
#include "reports/ui/preview_window.h"
#include "toolkit/dialog.h"
#include "toolkit/theme.h"

#include <QPrinter>

namespace reports {

PrintDesk::PrintDesk(AppState& state, std::unique_ptr<Printers> printers, QWidget* mainWindow)
    : QObject(mainWindow), state_(state), dispatcher_(state), printers_(std::move(printers)), mainWindow_(mainWindow) {}

void PrintDesk::Choose(const ReportRequest& request) {
    state_.errors.Guard("PrintTour", [&] {
        frmPrint chooser(state_, *printers_, request, scorecardStyle_, toolkit::FrontWindow(mainWindow_));
        if (chooser.exec() != QDialog::Accepted)
            return;
        // A choice without a printer name is a request for the preview.
        if (const auto printerName = chooser.PrinterName())
            Print(chooser.Chosen(), *printerName, chooser.Copies());
        else
            ShowPreview(chooser.Chosen(), false);
    });
}

void PrintDesk::Preview(ReportId report) {
    // The preview opened from the chooser has no Print button, so the two windows do not lead to
    // each other in circles.
    if (ShowPreview({report}, true))
        Choose({report});
}

bool PrintDesk::ShowPreview(const ReportRequest& request, bool offerPrint) {
    PrintTarget target(PreviewSize(PaperOf(request.Id, state_.Bracket64())), PaintedMetrics());
    if (!dispatcher_.PrintTour(target, request))
        return false;
    frmDraw preview(std::move(target), state_.IsCompact(), toolkit::FrontWindow(mainWindow_));
    if (offerPrint)
        preview.OfferPrint();
    return preview.exec() == QDialog::Accepted;
}

void PrintDesk::Print(const ReportRequest& request, const QString& printerName, int copies) {
    const Paper paper = PaperOf(request.Id, state_.Bracket64());
    PrintTarget target(PrintedSize(paper), PaintedMetrics());
    // Laid out before the printer is opened, so a report that is not produced starts no job.
    if (!dispatcher_.PrintTour(target, request, copies))
        return;

    const toolkit::Hourglass hourglass;
    const auto printer = printers_->Open(printerName);
    if (!printer)
        throw Failure(Failure::InputOutput, "The printer is no longer installed", printerName);
    printer->setDocName(state_.presentation.AppTitle + " " + state_.mytour.TourName.Trimmed());
    PrintPages(*printer, paper, target);
}

} // namespace reports
