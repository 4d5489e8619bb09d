/*
 * Times one registered win from the pool's signal to the saved file and the handled paint events,
 * on a bracket with 32 results already played.
 */
#include "app/program.h"
#include "support/gestures.h"
#include "support/playing_hall.h"
#include "tournament/saving.h"
#include "window/ui/pool.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

/// One result on a full bracket: registered, saved and painted. The budget is 16 ms.
void OneResult(benchmark::State& timing) {
    PlayingHall hall;
    app::Program program(hall.state);
    // With the confirmation on, the win could wait for an answer.
    hall.state.mysettings.ConfirmWinner = false;
    hall.Draw(EliminationFormat::Double, MaxPlayers);
    hall.Play(MaxPlayers / 2);
    ShowWindow(*program.pool);

    const TourRecord before = hall.Tour();
    for (auto _ : timing) {
        // Puts back the record from before the win, so every pass registers the same match instead
        // of playing the bracket on.
        hall.Tour() = before;
        emit program.pool->SlotCommanded(window::SlotCommand::RegisterWin, *hall.NextMatch());
        tournament::SaveTour(hall.state);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OneResult)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
