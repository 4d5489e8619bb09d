#include "full_database.h"
#include "stats/ui/stats_window.h"
#include "support/gestures.h"
#include "support/playing_hall.h"

#include <benchmark/benchmark.h>

namespace {

enum class Lines {
    /// Each at an Id# drawn at random, whose record holds another alias: the first compile keeps every line apart, and
    /// stores that in every file.
    Strangers,
    /// The players of the close, as registered: the compile has nothing to store.
    Players,
};

/// Opens the window on a folder of closed tournaments of 64, and compiles it.
void CompileFolder(benchmark::State& timing, Lines lines) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, MaxPlayers);
    hall.PlayToClose();
    FillDatabase(hall);
    TourRecord tour = hall.Tour();
    for (int file = 1; file < timing.range(); ++file) {
        for (int position = 1; lines == Lines::Strangers && position <= MaxPlayers; ++position)
            tour.RosterPlayerId[position] = static_cast<std::int16_t>(hall.random.Between(1, PlayerFile::Capacity));
        WriteBytes(hall.DataPath(QString("week %1.tor").arg(file)), EncodeRecord(tour));
    }

    for (auto _ : timing) {
        // Other points each time, so that every total has to be written.
        hall.state.myhall.DoubleKoPoints.fill(static_cast<std::int16_t>(hall.random.Between(1, 99)));
        stats::frmData window(hall.state, nullptr);
        window.show();
        Click(window, "cmdPoint");
        window.repaint();
    }
}

void ListAndCompileFor9999Players(benchmark::State& timing) {
    CompileFolder(timing, Lines::Strangers);
}

void ListAndCompileWithNothingToStoreFor9999Players(benchmark::State& timing) {
    CompileFolder(timing, Lines::Players);
}

BENCHMARK(ListAndCompileFor9999Players)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ListAndCompileWithNothingToStoreFor9999Players)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
