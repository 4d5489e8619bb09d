#include "app/file_commands.h"
#include "endurance/random_hall.h"
#include "play/result_desk.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "window/ui/pool.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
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

/// The entries of every player, by Id#.
std::vector<std::vector<QByteArray>> Histories(const PlayerFile& players) {
    std::vector<std::vector<QByteArray>> histories(players.Count() + 1);
    for (int id = 1; id <= players.Count(); ++id) {
        const PlayerRecord player = players.Read(id).value();
        for (const HistoryEntry& entry : player.History) {
            if (entry.Used)
                histories[id].push_back(EncodeRecord(entry));
        }
    }
    return histories;
}

/// Through the menu, as the operator would open it again after the program died.
void OpenAgain(PlayingHall& hall, const QString& path) {
    tournament::LoadTour(hall.state);
    hall.prompts.WillChoose(path);
    app::OpenTournament(hall.state, [] {});
}

} // namespace

TEST(Kill, OpeningATournamentKilledInItsCloseCompletesEveryHistoryOnce) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, Players);
    hall.PlayToChampion();
    ASSERT_TRUE(tournament::SaveTour(hall.state));
    const QString tourPath = hall.state.TourPath;
    const QString playerPath = hall.state.players.Path();
    const QByteArray completed = BytesOf(tourPath);
    const QByteArray players = BytesOf(playerPath);
    play::ResultDesk desk(hall.state, [](const play::Confirmation&) { return true; });
    const auto startClosing = [&] {
        WriteBytes(tourPath, completed);
        WriteBytes(playerPath, players);
        EXPECT_TRUE(hall.state.players.Open(playerPath));
        EXPECT_EQ(tournament::OpenTour(hall.state, tourPath), tournament::Opening::Opened);
        hall.prompts.TakeTexts();
        const pid_t child = fork();
        if (child == 0) {
            desk.CloseTour();
            _exit(0);
        }
        return child;
    };

    const auto start = std::chrono::steady_clock::now();
    const pid_t whole = startClosing();
    ASSERT_GE(whole, 0);
    waitpid(whole, nullptr, 0);
    const auto wholeClose = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(hall.state.players.Open(playerPath));
    const std::vector<std::vector<QByteArray>> recorded = Histories(hall.state.players);
    const auto placesOn = [&] {
        const TourRecord tour = DecodeRecord<TourRecord>(BytesOf(tourPath));
        std::vector<int> places;
        for (int position = 0; position <= Players; ++position)
            places.push_back(tour.RosterNumbers(TourRecord::FinalPlace, position));
        return places;
    };
    const std::vector<int> placed = placesOn();
    for (int id = 1; id <= Players; ++id)
        ASSERT_THAT(recorded[id], SizeIs(1)) << "Id# " << id;

    Random random(Seed());
    int interrupted = 0;
    const int rounds = Rounds(5);
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = startClosing();
        ASSERT_GE(child, 0);
        std::this_thread::sleep_for(wholeClose * random.Fraction());
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const bool closed = DecodeRecord<TourRecord>(BytesOf(tourPath)).Closed;
        ASSERT_TRUE(hall.state.players.Open(playerPath));
        const auto left = Histories(hall.state.players);
        const auto missing = std::ranges::count_if(left.begin() + 1, left.end(), [](auto& h) { return h.empty(); });
        interrupted += closed && missing > 0 && missing < Players;

        OpenAgain(hall, tourPath);
        const QStringList told = hall.prompts.TakeTexts();
        const QByteArray completedHistories = BytesOf(playerPath);
        for (int id = 1; id <= Players; ++id) {
            EXPECT_EQ(Histories(hall.state.players)[id], closed ? recorded[id] : std::vector<QByteArray>())
                << "Id# " << id << " after a kill with " << missing << " missing";
        }
        EXPECT_EQ(told.filter("They have now been recorded.").size(), closed && missing > 0 ? 1 : 0)
            << told.join('\n').toStdString();
        if (closed) {
            EXPECT_EQ(placesOn(), placed) << "after a kill with " << missing << " missing";
        }

        OpenAgain(hall, tourPath);
        EXPECT_EQ(BytesOf(playerPath), completedHistories);
    }
    std::cout << "Closes killed while writing histories: " << interrupted << " of " << rounds << std::endl;
}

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
