#include "endurance/random_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "window/ui/pool.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace {

constexpr int Players = 64;
constexpr int Steps = 100;

QString Newcomer(int step) {
    return "New" + QString::number(step);
}

/// A result and its automatic save, then a new player.
void Step(PlayingHall& hall, app::Program& program, int step) {
    emit program.pool->SlotCommanded(window::SlotCommand::RegisterWin, *hall.NextMatch());
    tournament::AutoSave(hall.state);
    hall.AddPlayer(Newcomer(step));
}

} // namespace

TEST(Kill, EveryFileHoldsTheStateFromJustBeforeOrJustAfterTheLastCommand) {
    PlayingHall hall;
    hall.state.mysettings.ConfirmWinner = false;
    hall.Tour().RecordGames = hall.Tour().RecordScores = false;
    hall.Draw(EliminationFormat::Double, Players);
    app::Program program(hall.state);
    const QString tourPath = hall.state.TourPath;
    const QString playerPath = hall.state.players.Path();
    const QByteArray players = BytesOf(playerPath);

    std::vector<QByteArray> saved{BytesOf(tourPath)};
    const auto start = std::chrono::steady_clock::now();
    for (int step = 1; step <= Steps; ++step) {
        Step(hall, program, step);
        saved.push_back(BytesOf(tourPath));
        ASSERT_NE(saved[step], saved[step - 1]);
    }
    const auto wholeRun = std::chrono::steady_clock::now() - start;

    auto* stepsDone =
        new (mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>;
    Random random(Seed());
    for (int round = 0; round < Rounds(5); ++round) {
        WriteBytes(tourPath, saved.front());
        WriteBytes(playerPath, players);
        hall.state.players.Open(playerPath);
        tournament::OpenTour(hall.state, tourPath);
        *stepsDone = 0;

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (; *stepsDone < Steps; ++*stepsDone)
                Step(hall, program, *stepsDone + 1);
            _exit(0);
        }
        std::this_thread::sleep_for(wholeRun * random.Fraction());
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const int done = *stepsDone;
        const QByteArray tour = BytesOf(tourPath);
        EXPECT_TRUE(tour == saved[done] || tour == saved[std::min(done + 1, Steps)]) << "after step " << done;
        ASSERT_TRUE(hall.state.players.Open(playerPath));
        const int added = hall.state.players.Count() - Players;
        EXPECT_THAT(added, testing::AnyOf(done, done + 1));
        for (int step = 1; step <= added; ++step)
            EXPECT_EQ(hall.state.players.Read(Players + step).value().Alias.Trimmed(), Newcomer(step));
        EXPECT_EQ(tournament::OpenTour(hall.state, tourPath), tournament::Opening::Opened);
    }
    munmap(stepsDone, sizeof(int));
}
