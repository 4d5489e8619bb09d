#include "app/file_commands.h"
#include "bracket/close_record.h"
#include "endurance/random_hall.h"
#include "play/result_desk.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"
#include "window/ui/pool.h"

#include <QRegularExpression>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

/// Through the menu, as the operator would open it again after the program died.
void OpenAgain(PlayingHall& hall, const QString& path) {
    tournament::LoadTour(hall.state);
    hall.prompts.WillChoose(path);
    app::OpenTournament(hall.state, [] {});
}

/// Where a kill of the close is aimed.
enum class Aim { AtTheFirstHistory, AtTheClosedSave, AnyTime };

/// Waits, for at most a few seconds, until `watch` tells of a change to `file`, or to any file when it is empty.
void AwaitChange(int watch, const QByteArray& file = {}) {
    alignas(inotify_event) std::array<char, 4096> events{};
    for (pollfd ready{.fd = watch, .events = POLLIN}; poll(&ready, 1, 5000) > 0;) {
        const ssize_t length = read(watch, events.data(), events.size());
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            if (file.isEmpty() || (event->len > 0 && file == event->name))
                return;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace

TEST(Kill, OpeningATournamentKilledInItsCloseCompletesEveryHistoryOnce) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, Players);
    hall.PlayToChampion();
    ASSERT_TRUE(tournament::SaveTour(hall.state));
    const QString playerPath = hall.state.players.Path();
    const QByteArray completed = BytesOf(hall.state.TourPath);
    play::ResultDesk desk(hall.state, [](const play::Confirmation&) { return true; });

    // Some players come with a full history, whose oldest entry each close drops, and the line of the last is kept
    // apart from the record at his Id#, which holds somebody else: he takes no entry.
    for (int id = 1; id <= 8; ++id) {
        ASSERT_TRUE(hall.state.ChangePlayer(id, [](PlayerRecord& player) {
            for (int at = 1; at <= HistoryLength; ++at) {
                player.History[at].Used = true;
                player.History[at].Date = "Jan 01/10";
                player.History[at].Tournament = QString("Week %1").arg(at);
            }
        }));
    }
    ASSERT_TRUE(hall.state.ChangePlayer(Players, [](PlayerRecord& player) { player.Alias = "Zed"; }));
    const QByteArray noHistories = BytesOf(playerPath);
    // Every close leaves its record with the line kept apart alone in it, for a database that holds him.
    const auto onlyTheLineKeptApartWaits = [&] {
        for (const QString& path : bracket::CloseRecordsOf(playerPath)) {
            const std::optional<bracket::CloseRecord> record = bracket::ReadCloseRecord(path).Record;
            ASSERT_TRUE(record) << path.toStdString();
            ASSERT_THAT(record->Players, SizeIs(1));
            EXPECT_EQ(record->Players[0].Id, Players);
            EXPECT_TRUE(record->Players[0].KeptApart);
        }
    };

    // Five evenings: on all but the first, the same players played another event too, to the same places, which
    // closed before the cut one, or after it and before the cut one was opened again. Names alike begin alike, and so
    // do the names in their entries.
    struct Evening {
        const char* Kind;
        QString Path, Earlier, Later;
        QByteArray Players;
        std::vector<std::vector<QByteArray>> Before, Closed;
    };
    std::array<Evening, 5> evenings{
        Evening{"one event", hall.state.TourPath},
        Evening{"two events of one evening", hall.state.TourPath, hall.DataPath("league.tor")},
        Evening{"two events of one evening with names alike", hall.DataPath("wednesday open.tor"),
                hall.DataPath("wednesday ladies.tor")},
        Evening{"two events, the other closed after the cut", hall.state.TourPath, {}, hall.DataPath("league.tor")},
        Evening{"two events named alike, the other closed after the cut",
                hall.DataPath("wednesday open.tor"),
                {},
                hall.DataPath("wednesday ladies.tor")}};
    const auto closeEvent = [&](const QString& path) {
        WriteBytes(path, completed);
        EXPECT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
        desk.CloseTour();
        hall.prompts.TakeTexts();
    };
    for (Evening& evening : evenings) {
        WriteBytes(playerPath, noHistories);
        ASSERT_TRUE(hall.state.players.Open(playerPath));
        if (!evening.Earlier.isEmpty())
            closeEvent(evening.Earlier);
        evening.Players = BytesOf(playerPath);
    }

    // The close leaves its record, saves its file as closed, then writes its first history.
    int historyWatch = -1, saveWatch = -1;
    const auto startClosing = [&](const Evening& evening) {
        WriteBytes(evening.Path, completed);
        WriteBytes(playerPath, evening.Players);
        EXPECT_TRUE(hall.state.players.Open(playerPath));
        EXPECT_EQ(tournament::OpenTour(hall.state, evening.Path), tournament::Opening::Opened);
        hall.prompts.TakeTexts();
        historyWatch = inotify_init1(IN_CLOEXEC);
        EXPECT_GE(inotify_add_watch(historyWatch, QFile::encodeName(playerPath).constData(), IN_MODIFY), 0);
        saveWatch = inotify_init1(IN_CLOEXEC);
        const QFileInfo tourFile(evening.Path);
        EXPECT_GE(inotify_add_watch(saveWatch, QFile::encodeName(tourFile.absolutePath()).constData(),
                                    IN_CREATE | IN_MOVED_TO),
                  0);
        const pid_t child = fork();
        if (child == 0) {
            desk.CloseTour();
            _exit(0);
        }
        return child;
    };
    const auto placesOn = [&](const QString& path) {
        const TourRecord tour = DecodeRecord<TourRecord>(BytesOf(path));
        std::vector<int> places;
        for (int position = 0; position <= Players; ++position)
            places.push_back(tour.RosterNumbers(TourRecord::FinalPlace, position));
        return places;
    };

    std::chrono::steady_clock::duration wholeClose{};
    std::vector<int> placed;
    for (Evening& evening : evenings) {
        WriteBytes(playerPath, evening.Players);
        ASSERT_TRUE(hall.state.players.Open(playerPath));
        evening.Before = EntriesById(hall.state.players);
        const pid_t whole = startClosing(evening);
        ASSERT_GE(whole, 0);
        const auto start = std::chrono::steady_clock::now();
        waitpid(whole, nullptr, 0);
        close(historyWatch);
        close(saveWatch);
        wholeClose = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(hall.state.players.Open(playerPath));
        placed = placesOn(evening.Path);
        const std::size_t events = evening.Later.isEmpty() ? 1 : 2;
        if (!evening.Later.isEmpty())
            closeEvent(evening.Later);
        evening.Closed = EntriesById(hall.state.players);
        for (int id = 1; id <= Players; ++id) {
            const std::size_t entries = id == Players ? 0 : id <= 8 ? 0 : events;
            ASSERT_THAT(evening.Closed[id], SizeIs(evening.Before[id].size() + entries)) << "Id# " << id;
        }
        onlyTheLineKeptApartWaits();
    }
    std::cout << "A whole close of " << Players << " players took "
              << std::chrono::duration_cast<std::chrono::milliseconds>(wholeClose).count() << " ms" << std::endl;

    Random random(Seed());
    // By evening, the kills that left the file open, closed with no history, inside the histories, and after them.
    std::array<std::array<int, 4>, evenings.size()> landed{};
    for (int round = 0; round < Rounds(12); ++round) {
        const std::size_t kind = round % evenings.size();
        const Evening& evening = evenings[kind];
        const QString name = tournament::DisplayName(QFileInfo(evening.Path).fileName());
        // Each evening's first kill comes with the first history, and its second as the file says closed; the others
        // at any time, drawn again, within the time that the close then took, until one lands.
        const int turn = round / static_cast<int>(evenings.size());
        const Aim aim = turn == 0 ? Aim::AtTheFirstHistory : turn == 1 ? Aim::AtTheClosedSave : Aim::AnyTime;
        bool landedKill = false;
        for (auto within = wholeClose; !landedKill && within > std::chrono::microseconds(50);) {
            const pid_t child = startClosing(evening);
            ASSERT_GE(child, 0);
            const auto wait = within * random.Fraction();
            if (aim == Aim::AtTheFirstHistory)
                AwaitChange(historyWatch);
            else if (aim == Aim::AtTheClosedSave)
                AwaitChange(saveWatch, QFile::encodeName(QFileInfo(evening.Path).fileName()));
            else
                std::this_thread::sleep_for(wait);
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            close(historyWatch);
            close(saveWatch);
            landedKill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            if (aim != Aim::AnyTime)
                break;
            within = std::chrono::duration_cast<std::chrono::steady_clock::duration>(wait);
        }
        ASSERT_TRUE(landedKill) << "the close ended before its kill, aimed " << static_cast<int>(aim);

        const TourRecord killed = DecodeRecord<TourRecord>(BytesOf(evening.Path));
        ASSERT_TRUE(hall.state.players.Open(playerPath));
        const auto left = EntriesById(hall.state.players);
        // Full histories keep their length, and the line kept apart takes nothing.
        const auto missing = std::count_if(left.begin() + 9, left.end() - 1, [&](auto& history) {
            return history.size() == evening.Before[&history - left.data()].size();
        });
        const auto ranked = Players - 9;
        const bool inside = killed.Closed && missing > 0 && missing < ranked;
        ++landed[kind][!killed.Closed ? 0 : missing == ranked ? 1 : inside ? 2 : 3];

        QStringList told;
        if (!evening.Later.isEmpty()) {
            // The other event's close finishes the cut one's before it writes a history of its own.
            WriteBytes(evening.Later, completed);
            ASSERT_EQ(tournament::OpenTour(hall.state, evening.Later), tournament::Opening::Opened);
            hall.prompts.TakeTexts();
            desk.CloseTour();
            told = hall.prompts.TakeTexts();
        }
        OpenAgain(hall, evening.Path);
        told << hall.prompts.TakeTexts();
        const QByteArray completedHistories = BytesOf(playerPath);
        const QByteArray completedTour = BytesOf(evening.Path);
        for (int id = 1; id <= Players; ++id) {
            // A cut before the file said closed leaves the tournament open: only the other event is then in.
            if (killed.Closed || evening.Later.isEmpty()) {
                EXPECT_EQ(EntriesById(hall.state.players)[id], killed.Closed ? evening.Closed[id] : evening.Before[id])
                    << evening.Kind << ", Id# " << id << " after a kill with " << missing << " missing";
            }
        }
        EXPECT_EQ(told.filter("They have now been recorded.").size(), killed.Closed && missing > 0 ? 1 : 0)
            << told.join('\n').toStdString();
        onlyTheLineKeptApartWaits();
        if (killed.Closed) {
            EXPECT_EQ(placesOn(evening.Path), placed) << "after a kill with " << missing << " missing";
            EXPECT_EQ(DecodeRecord<TourRecord>(completedTour).TourName.Trimmed(), name);
        }

        OpenAgain(hall, evening.Path);
        EXPECT_EQ(BytesOf(playerPath), completedHistories);
        EXPECT_EQ(BytesOf(evening.Path), completedTour);
        for (const QString& other : {evening.Earlier, evening.Later}) {
            if (!other.isEmpty()) {
                OpenAgain(hall, other);
                EXPECT_EQ(BytesOf(playerPath), completedHistories);
            }
        }
        EXPECT_THAT(hall.prompts.TakeTexts().filter(QRegularExpression("The results of|kordavex-close|Not able")),
                    IsEmpty());
    }
    for (std::size_t kind = 0; kind < evenings.size(); ++kind) {
        std::cout << "Closes killed, " << evenings[kind].Kind << ": before the file said closed " << landed[kind][0]
                  << ", before the first history " << landed[kind][1] << ", inside the history writes "
                  << landed[kind][2] << ", after them " << landed[kind][3] << std::endl;
    }
    // The histories are written together and flushed once, so a kill rarely lands among them; every state that one
    // leaves is tried in the history tests, player by player.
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
        // Drawn again, within the time that the steps then took, until the kill lands before they end.
        bool landedKill = false;
        for (auto within = wholeRun; !landedKill && within > std::chrono::microseconds(50);) {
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
            const auto wait = within * random.Fraction();
            std::this_thread::sleep_for(wait);
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            landedKill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            within = std::chrono::duration_cast<std::chrono::steady_clock::duration>(wait);
        }
        ASSERT_TRUE(landedKill) << "the steps ended before their kill";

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
