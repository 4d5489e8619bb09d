#include "app/start_program.h"
#include "full_database.h"
#include "support/playing_hall.h"
#include "tournament/loading.h"
#include "window/ui/pool.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

/// From nothing to a painted 64-player event, over a full player database. The budget is 400 ms.
void StartUp(benchmark::State& timing) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, MaxPlayers);
    FillDatabase(hall);
    const QString path = hall.state.TourPath;
    for (auto _ : timing) {
        const auto program = app::StartProgram(hall.state, {});
        tournament::OpenTour(hall.state, path);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(StartUp)->UseRealTime();

} // namespace
