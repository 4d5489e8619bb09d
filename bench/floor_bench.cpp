// What the machine itself takes, to read the other figures against.

#include "base/files.h"
#include "support/gestures.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void FloorAtomicWrite(benchmark::State& timing) {
    const QTemporaryDir folder;
    const QByteArray tournament(25696, 'x');
    // The name stays the same, so from the second pass on the write meets the file that the pass
    // before left.
    for (auto _ : timing)
        benchmark::DoNotOptimize(ReplaceFile(folder.filePath("cup.tor"), tournament));
}
BENCHMARK(FloorAtomicWrite)->UseRealTime();

void FloorEmptyRepaint(benchmark::State& timing) {
    QWidget window;
    window.resize(1024, 764);
    ShowWindow(window);
    // `repaint` paints before it returns, where `update` would only queue the work beyond the
    // timed loop.
    for (auto _ : timing)
        window.repaint();
}
BENCHMARK(FloorEmptyRepaint);

} // namespace
