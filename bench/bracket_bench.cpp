#include "bracket/byes.h"
#include "bracket/moves.h"
#include "bracket/statuses.h"
#include "support/playing_hall.h"

#include <benchmark/benchmark.h>

namespace {

/// 64 players in double elimination, with the recount after each result. The budget is 0.5 ms.
void DrawToChampion(benchmark::State& timing) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, MaxPlayers);
    TourRecord& tour = hall.Tour();
    const bracket::BracketShape shape = bracket::ShapeOf(hall.state);
    for (auto _ : timing) {
        bracket::PlaceRoster(hall.state);
        bracket::SettleByes(tour, shape);
        while (const auto call = bracket::UpdateStatus(tour).NextCall)
            bracket::MoveWinner(tour, shape, *call);
    }
}
BENCHMARK(DrawToChampion)->Unit(benchmark::kMillisecond);

} // namespace
