/*
 * Times the preview of each report of a finished 64-player tournament, from drawing its pages to
 * grabbing the painted view. Tournament, program and view are built once per run, while each pass
 * draws into a new target.
 */
#include "app/program.h"
#include "reports/ui/page_view.h"
#include "reports/ui/print_desk.h"
#include "support/busy_hall.h"
#include "support/printouts.h"

#include <benchmark/benchmark.h>

namespace {

using namespace reports;

/// The argument is the `ReportId`.
void PreviewReportOf64Players(benchmark::State& timing) {
    BusyHall hall(64);
    hall.PlayToChampion();
    app::Program program(hall.state);
    const ReportRequest request{.Id = static_cast<ReportId>(timing.range()), .ReceiptIndex = 1};
    PageView view;
    for (auto _ : timing) {
        PrintTarget target(PreviewSize(PaperOf(request.Id, true)), PaintedMetrics());
        // A report that draws nothing ends its run with an error here, before `front()` is called
        // on its pages.
        if (!program.printDesk->Reports().PrintTour(target, request))
            return timing.SkipWithError("Nothing was drawn");
        view.ShowPage(target.Pages().front(), target.Size());
        benchmark::DoNotOptimize(view.grab());
    }
}
BENCHMARK(PreviewReportOf64Players)
    ->DenseRange(0, static_cast<int>(ReportId::ScorecardShort))
    ->Unit(benchmark::kMillisecond);

} // namespace
