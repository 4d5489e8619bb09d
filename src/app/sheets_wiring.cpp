#include "app/program.h"
#include "reports/ui/print_desk.h"
#include "sheets/sheets.h"

namespace app {

void WireSheets(Program& program) {
    using reports::ReportId;
    const auto add = [&program](ReportId id, auto print) {
        program.printDesk->Reports().Add(
            id, [&state = program.state, print](reports::PrintTarget& target, const reports::ReportRequest&) {
                print(target, state);
            });
    };
    add(ReportId::TourSheet, sheets::PrintDraw);
    add(ReportId::LargeTourSheet, sheets::PrintGridLarge);
    add(ReportId::Chart, sheets::PrintGridSmall);
}

} // namespace app
