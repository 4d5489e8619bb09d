// The built program killed in the close of a tournament, at a chosen flush or rename of its files, then started again
// and the tournament opened: every ranked player holds the close's entry once, as a close that was never cut short
// leaves it.

#include "app/program.h"
#include "bracket/close_record.h"
#include "bracket/histories.h"
#include "bracket/slots.h"
#include "play/ui/confirmation_window.h"
#include "real_desktop.h"
#include "support/gestures.h"
#include "support/playing_hall.h"
#include "toolkit/placing.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"
#include "window/ui/chart.h"
#include "window/ui/pool.h"

#include <QDir>
#include <QRegularExpression>

#include <optional>

namespace {

/// Where a kill lands: before the `When`th call of the system call, counted from the champion's confirmation.
struct Kill {
    QString Call;
    int When = 0;
};

/// "fsync:3,rename:2"; the calls of a whole close are counted from the one that passes none.
std::vector<Kill> KillsFrom(const QString& list) {
    std::vector<Kill> kills;
    for (const QString& kill : list.split(',', Qt::SkipEmptyParts))
        kills.push_back({kill.section(':', 0, 0), kill.section(':', 1).toInt()});
    return kills;
}

/// Every entry of every player, by Id#.
std::vector<std::vector<QByteArray>> Histories(const QString& path) {
    PlayerFile players;
    EXPECT_TRUE(players.Open(path));
    return EntriesById(players);
}

/// An evening whose last event is played up to its champion, and an earlier one with the same players and champion
/// closed whole before it, where it has a name.
struct Evening {
    const char* Kind;
    const char* Earlier;
    const char* Last;
};

constexpr Evening Evenings[] = {
    {"one event", nullptr, "wednesday open.tor"},
    {"two events named alike", "wednesday open.tor", "wednesday ladies.tor"},
    {"two events named apart", "wednesday open.tor", "friday ladies.tor"},
};

class RealClose : public testing::Test {
protected:
    /// The kills come from a tracer that follows the running program; a machine that lets no process follow another
    /// can't try them.
    void SetUp() override {
        QProcess sleeper;
        sleeper.start("sleep", {"5"});
        ASSERT_TRUE(sleeper.waitForStarted());
        QProcess strace;
        strace.start("strace", {"-p", QString::number(sleeper.processId()), "-o", QProcess::nullDevice()});
        QByteArray said;
        const bool follows = strace.waitForStarted() && Eventually([&] {
                                 strace.waitForReadyRead(100);
                                 said += strace.readAllStandardError();
                                 return said.contains("attached") || strace.state() == QProcess::NotRunning;
                             }) &&
                             said.contains("attached");
        strace.kill();
        strace.waitForFinished();
        sleeper.kill();
        sleeper.waitForFinished();
        if (!follows)
            GTEST_SKIP() << "strace can't follow a running program here: " << said.toStdString();
    }

    /// Sets the evening up, and learns from a close made in this process what the histories are once it is done.
    void Prepare(const Evening& evening) {
        hall->state.mysettings.AutoSave = false;
        hall->state.SaveSettings();
        hall->Tour().RecordScores = false;
        hall->Draw(EliminationFormat::Double, 8);
        hall->PlayToChampion();
        // A file saved under an earlier name, which it still holds: it opens with the name of its file.
        const auto saveAs = [&](const char* file) {
            hall->Tour().TourName = QString("Cup");
            tournament::SaveTour(hall->state);
            const QString path = hall->DataPath(file);
            EXPECT_TRUE(QFile::copy(hall->state.TourPath, path));
            return path;
        };
        if (evening.Earlier) {
            const QString earlier = saveAs(evening.Earlier);
            last = saveAs(evening.Last);
            ASSERT_EQ(tournament::OpenTour(hall->state, earlier), tournament::Opening::Opened);
            hall->PlayToClose();
        } else {
            last = saveAs(evening.Last);
        }
        players = BytesOf(hall->state.players.Path());
        champion = BytesOf(last);
        ASSERT_EQ(tournament::OpenTour(hall->state, last), tournament::Opening::Opened);
        hall->PlayToClose();
        closedWhole = Histories(hall->state.players.Path());
        Restore();
        ASSERT_EQ(tournament::OpenTour(hall->state, last), tournament::Opening::Opened);

        app::Program program(hall->state);
        ShowWindow(*program.pool);
        const auto& chart = *program.pool->findChild<window::Chart*>();
        const QRect slot = toolkit::ToQRect(*chart.Layout().Slots[bracket::ChampionSlot(hall->Tour())]);
        championSlot = QRect(chart.mapTo(program.pool.get(), slot.topLeft()), slot.size());
        play::frmWinConf confirmation(hall->state, {play::Confirmation::Champion, bracket::ChampionSlot(hall->Tour())});
        ShowWindow(confirmation);
        confirmButton = PlaceOf(Find(confirmation, "cmdTell_0"));
    }

    /// The files as they were before the last event's close.
    void Restore() {
        WriteBytes(hall->state.players.Path(), players);
        WriteBytes(last, champion);
        for (const QString& record : bracket::CloseRecordsOf(hall->state.players.Path()))
            QFile::remove(record);
        ASSERT_TRUE(hall->state.players.Open(hall->state.players.Path()));
    }

    /// Starts the program and opens the last event, as the operator does with "Open"; answers what the opening tells.
    std::optional<QString> OpenLast() {
        desktop.Start(*hall);
        const std::optional<QString> untitled = desktop.Focus("Untitled.tor$");
        // The pointer is moved for each click, which waits until it has moved.
        openButton = openButton.x() < 46 ? openButton + QPoint(2, 0) : QPoint(36, 29);
        if (!untitled || !desktop.Click(*untitled, openButton) || !desktop.Focus("opening existing Tournament") ||
            !desktop.Type(QFileInfo(last).fileName()) || !desktop.Press({"Return"}))
            return std::nullopt;
        const std::optional<QString> window =
            desktop.Window(QRegularExpression::escape(QFileInfo(last).fileName()) + "$");
        // What it tells comes while it opens, before the window takes the keyboard.
        while (window && !NoMessageFor(1500)) {
            told++;
            if (!AnswerMessage())
                return std::nullopt;
        }
        return window;
    }

    /// As the operator does: a right click on the champion, "Yes" to closing, then the confirmation's button.
    bool ConfirmChampion(const QString& window) {
        return desktop.Focus(QRegularExpression::escape(QFileInfo(last).fileName()) + "$") &&
               desktop.Click(window, championSlot.center(), 3) && AnswerMessage() &&
               desktop.Focus("Winner confirmation$") &&
               desktop.Click(*desktop.Window("Winner confirmation$"), confirmButton.center());
    }

    bool Closed() const {
        const std::optional<TourRecord> tour = tournament::ReadTourFile(last).Tour;
        return tour && tour->Closed && bracket::CloseRecordsOf(hall->state.players.Path()).isEmpty();
    }

    bool AnswerMessage() {
        return desktop.Focus("^Kordavex$") && desktop.Press({"Return"}) && desktop.Gone("^Kordavex$");
    }

    bool NoMessageFor(int milliseconds) {
        return Throughout([&] { return desktop.Windows("^Kordavex$").isEmpty(); }, milliseconds);
    }

    /// Follows the running program's every thread, and kills it before the call; waits until it follows them, as it
    /// says once for them all.
    bool Trace(QProcess& strace, const Kill& kill, const QString& log) {
        return Trace(strace, {kill.Call + ":signal=KILL", 0}, kill.When, true, log);
    }
    /// ... or fails the call with what `fault` says, that once or from then on.
    bool Trace(QProcess& strace, const Kill& fault, int when, bool once, const QString& log = QProcess::nullDevice()) {
        const QString pid = QString::number(desktop.program.processId());
        strace.start("strace", {"-f", "-p", pid, "-o", log, "-e", "trace=fsync,fdatasync,rename,renameat,renameat2",
                                "-e", QString("inject=%1:when=%2%3").arg(fault.Call).arg(when).arg(once ? "" : "+")});
        QByteArray said;
        return Eventually([&] {
            strace.waitForReadyRead(100);
            said += strace.readAllStandardError();
            return said.contains("attached");
        });
    }

    std::optional<PlayingHall> hall;
    RealDesktop desktop;
    QString last;
    QByteArray players;
    QByteArray champion;
    std::vector<std::vector<QByteArray>> closedWhole;
    QRect championSlot;
    QRect confirmButton;
    int told = 0;
    QPoint openButton{36, 29};
};

} // namespace

TEST_F(RealClose, AKillAnywhereInTheCloseLeavesEveryPlayerTheEntryOnceTheTournamentIsOpenedAgain) {
    // Before the file's closed save lands, after it but before the record says so, and at the histories' flush.
    const std::vector<Kill> kills = KillsFrom(qEnvironmentVariable("KORDAVEX_CLOSE_KILLS", "rename:2,fsync:5,fsync:7"));
    const QString log = QDir::temp().filePath("kordavex-close-trace");
    for (const Evening& evening : Evenings) {
        if (const QString only = qEnvironmentVariable("KORDAVEX_EVENING"); !only.isEmpty() && only != evening.Kind)
            continue;
        hall.emplace();
        Prepare(evening);
        for (const Kill& kill : kills) {
            SCOPED_TRACE(QString("%1, %2 #%3").arg(evening.Kind, kill.Call).arg(kill.When).toStdString());
            Restore();
            const std::optional<QString> window = OpenLast();
            ASSERT_TRUE(window);
            QProcess strace;
            ASSERT_TRUE(Trace(strace, kill, log));
            ASSERT_TRUE(ConfirmChampion(*window));
            // Every kill listed lands inside the close.
            bool killed = false;
            ASSERT_TRUE(Eventually([&] { return (killed = desktop.program.waitForFinished(50)) || Closed(); }));
            EXPECT_TRUE(killed) << "through the close without its call coming";
            desktop.program.kill();
            desktop.program.waitForFinished();
            strace.waitForFinished();
            const qsizetype traced = BytesOf(log).count(" = ");

            told = 0;
            const std::optional<QString> again = OpenLast();
            ASSERT_TRUE(again);
            // A kill before the file said closed left the tournament open, to be closed again.
            if (!tournament::ReadTourFile(last).Tour->Closed) {
                ASSERT_TRUE(ConfirmChampion(*again));
                ASSERT_TRUE(Eventually([&] { return Closed(); }));
            }
            ASSERT_TRUE(Eventually([&] { return Closed(); }));
            std::fprintf(stderr, "%s, %s #%d: %s after %lld calls; %d told on opening\n", evening.Kind,
                         qPrintable(kill.Call), kill.When, killed ? "killed" : "not reached", traced, told);
            desktop.program.kill();
            desktop.program.waitForFinished();
            EXPECT_EQ(Histories(hall->state.players.Path()), closedWhole);
        }
    }
}

// A flush that the disk refuses inside the close, once or from then on: what it flushes is in its file, and every
// reader finds it there, so the close has landed. The operator is told once that the disk did not confirm it, and the
// next opening finds nothing left to write and says nothing; a record kept because the histories' flush was not
// confirmed goes then.
TEST_F(RealClose, AFlushThatTheDiskRefusesInTheCloseIsToldAndTheCloseLandsOnce) {
    hall.emplace();
    Prepare(Evenings[0]);
    // The record's, the file's and the record's second save each flush the file and its folder; then the histories.
    const int closedFolder = 2 * 2, histories = 3 * 2 + 1;
    struct Fault {
        int When;
        bool Once;
    };
    for (const Fault& fault : {Fault{closedFolder, true}, Fault{histories, true}, Fault{histories, false}}) {
        SCOPED_TRACE(QString("fsync #%1%2").arg(fault.When).arg(fault.Once ? "" : " on").toStdString());
        Restore();
        const std::optional<QString> window = OpenLast();
        ASSERT_TRUE(window);
        QProcess strace;
        ASSERT_TRUE(Trace(strace, {"fsync:error=EIO", 0}, fault.When, fault.Once));
        ASSERT_TRUE(ConfirmChampion(*window));
        ASSERT_TRUE(desktop.Focus("^Kordavex$"));
        ASSERT_TRUE(AnswerMessage());
        ASSERT_TRUE(Eventually([&] {
            const std::optional<TourRecord> tour = tournament::ReadTourFile(last).Tour;
            return fault.When == histories ? tour && tour->Closed : Closed();
        }));
        EXPECT_TRUE(NoMessageFor(1000));
        desktop.program.kill();
        desktop.program.waitForFinished();
        strace.waitForFinished();
        EXPECT_EQ(Histories(hall->state.players.Path()), closedWhole);

        told = 0;
        ASSERT_TRUE(OpenLast());
        EXPECT_EQ(told, 0);
        EXPECT_TRUE(Eventually([&] { return Closed(); }));
        desktop.program.kill();
        desktop.program.waitForFinished();
        EXPECT_EQ(Histories(hall->state.players.Path()), closedWhole);
    }
}
