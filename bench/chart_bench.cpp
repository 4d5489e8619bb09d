/*
 * Times painting the chart of a late 64-player bracket into an image in memory, once whole and
 * once clipped to a single slot. The evening is built before the timed loop, so only `render` is
 * measured.
 */
#include "support/playing_hall.h"
#include "toolkit/placing.h"
#include "window/ui/chart.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

/// A 64-player tournament in which nearly every slot holds a name.
struct LateEvening : PlayingHall {
    LateEvening() {
        Draw(EliminationFormat::Double, MaxPlayers);
        Play(120);
        chart.resize(canvas.size());
    }

    // Stands before `chart`, which is constructed with it; members are built in this order.
    window::Blinker blinker{nullptr};
    window::Chart chart{state, blinker};
    QImage canvas{1024, 723, QImage::Format_RGB32};
};

void RepaintWholeChart(benchmark::State& run) {
    LateEvening evening;
    for (auto _ : run)
        evening.chart.render(&evening.canvas);
}
BENCHMARK(RepaintWholeChart)->Unit(benchmark::kMillisecond);

void RepaintBlinkingSlot(benchmark::State& run) {
    LateEvening evening;
    const QRect slot = toolkit::ToQRect(*evening.chart.Layout().Slots[97]);
    // The slot's corner is the target offset and its rectangle the source region, so it lands
    // where the whole chart would paint it.
    for (auto _ : run)
        evening.chart.render(&evening.canvas, slot.topLeft(), slot);
}
BENCHMARK(RepaintBlinkingSlot)->Unit(benchmark::kMillisecond);

} // namespace
