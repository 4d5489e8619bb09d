/*
 * Registers the functions that print the draw sheets with the print desk's dispatcher, so
 * WireReports must have created the desk first.
 */
#include "app/wiring.h"
#include "reports/ui/print_desk.h"
#include "sheets/sheets.h"

namespace app {

void WireSheets(Program& program) {
    using reports::ReportId;
    reports::Dispatcher& dispatcher = program.printDesk->Reports();
    dispatcher.AddPlain(ReportId::TourSheet, sheets::PrintDraw);
    dispatcher.AddPlain(ReportId::LargeTourSheet, sheets::PrintGridLarge);
    dispatcher.AddPlain(ReportId::Chart, sheets::PrintGridSmall);
}

} // namespace app
