// Starts the built program itself on a virtual X server, and drives it from outside.

#include "support/playing_hall.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>

namespace {

constexpr int Patience = 60'000;

class RealProgram : public testing::Test {
protected:
    void SetUp() override {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen_});
        ASSERT_TRUE(server_.waitForReadyRead(Patience)) << "Xvfb did not start";
        environment_.insert("DISPLAY", ":" + server_.readLine().trimmed());
        environment_.insert("QT_QPA_PLATFORM", "xcb");
        // On a real display Qt loads libdbus, which keeps memory to the end. The other tests look for our own leaks.
        environment_.insert("ASAN_OPTIONS", "detect_leaks=0");
    }

    void TearDown() override {
        for (QProcess* process : {&program, &windowManager_, &server_}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    void Start(const TestMachine& machine) {
        environment_.insert("XDG_DATA_HOME", machine.state.folders.AppDataFolder);
        program.setProcessEnvironment(environment_);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QCoreApplication::applicationDirPath() + "/../kordavex", {});
    }

    void StartWindowManager() {
        windowManager_.setProcessEnvironment(environment_);
        windowManager_.start("openbox", {});
        ASSERT_TRUE(windowManager_.waitForStarted(Patience)) << "openbox did not start";
    }

    /// What xdotool printed; nothing when it failed.
    std::optional<QString> Xdotool(const QStringList& commands) { return Run("xdotool", commands); }

    std::optional<QString> Run(const QString& program, const QStringList& commands) {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.start(program, commands);
        if (!tool.waitForFinished(Patience) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return std::nullopt;
        return tool.readAllStandardOutput().trimmed();
    }

    /// Waits for the window whose title matches, and gives it the keyboard. A search fails when some other window
    /// closes under it, so it is simply made again.
    std::optional<QString> Focus(const QString& title) {
        for (const QDeadlineTimer deadline(Patience); !deadline.hasExpired(); QThread::msleep(100)) {
            const std::optional<QString> window = Xdotool({"search", "--onlyvisible", "--name", title});
            if (window && Xdotool({"windowfocus", "--sync", *window}))
                return window;
        }
        return std::nullopt;
    }

    bool Click(const QString& title, int x, int y) {
        const std::optional<QString> window = Focus(title);
        return window &&
               Xdotool({"mousemove", "--window", *window, QString::number(x), QString::number(y), "click", "1"});
    }

    bool Press(const QString& title, const QStringList& keys) {
        return Focus(title) && Xdotool(QStringList{"key"} + keys);
    }

    QProcess program;
    /// As Xvfb takes it.
    QString screen_ = "1024x768x24";

private:
    QProcess server_;
    QProcess windowManager_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

/// The main window under a window manager, on a screen of each size that it is laid out for.
class RealDesktop : public RealProgram, public testing::WithParamInterface<QSize> {
protected:
    RealDesktop() { screen_ = QString("%1x%2x24").arg(GetParam().width()).arg(GetParam().height()); }

    /// The main window with its frame, once the window manager has put it in one.
    std::optional<QRect> Framed(const QString& window) {
        const auto numbers = [](const QString& text, const QString& pattern) {
            QList<int> found;
            for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
                found << match.captured(1).toInt();
            return found;
        };
        const std::optional<QString> extents = Run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
        const std::optional<QString> client = Run("xwininfo", {"-id", window});
        if (!extents || !client)
            return std::nullopt;
        const QList<int> frame = numbers(*extents, R"((\d+)(?:,|$))");
        const QList<int> inside = numbers(*client, R"((?:Absolute upper-left [XY]|Width|Height):\s+(-?\d+))");
        if (frame.size() != 4 || inside.size() != 4)
            return std::nullopt;
        return QRect(inside[0], inside[1], inside[2], inside[3]).adjusted(-frame[0], -frame[2], frame[1], frame[3]);
    }
};

} // namespace

TEST_P(RealDesktop, TheWholeMainWindowFrameIncludedIsOnTheScreen) {
    StartWindowManager();
    const PlayingHall hall;
    Start(hall);
    const std::optional<QString> window = Focus("Untitled.tor$");
    ASSERT_TRUE(window);

    const QSize laidOut = GetParam().width() < FullLayoutWidth ? QSize(800, 567) : QSize(1024, 764);
    std::optional<QRect> framed;
    for (const QDeadlineTimer deadline(Patience); !deadline.hasExpired(); QThread::msleep(100)) {
        framed = Framed(*window);
        if (framed && framed->size() == laidOut)
            break;
    }
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->size(), laidOut);
    EXPECT_TRUE(QRect(QPoint(0, 0), GetParam()).contains(*framed))
        << framed->x() << "," << framed->y() << " " << framed->width() << "x" << framed->height();
}

INSTANTIATE_TEST_SUITE_P(Screens, RealDesktop, testing::Values(QSize(1024, 768), QSize(800, 600)));

TEST_F(RealProgram, FirstStartMakesItsFilesAndAsksForTheHall) {
    const TestMachine machine;
    Start(machine);

    ASSERT_TRUE(Focus("Local Hall Setup"));

    EXPECT_THAT(BytesOf(machine.state.folders.SettingsPath()), SizeIs(2030));
    EXPECT_THAT(BytesOf(machine.state.folders.HallPath()), SizeIs(8088));
}

TEST_F(RealProgram, OpensATournamentSavesItAndExits) {
    PlayingHall hall;
    hall.state.mysettings.AutoSave = false;
    hall.state.SaveSettings();
    hall.Tour().RecordScores = false;
    hall.Draw(EliminationFormat::Double, 12);
    Start(hall);

    ASSERT_TRUE(Click("Untitled.tor$", 40, 29)); // "Open" on the command bar
    ASSERT_TRUE(Press("opening existing Tournament", {"c", "u", "p", "period", "t", "o", "r", "Return"}));
    ASSERT_TRUE(Focus("cup.tor$"));
    QFile::remove(hall.state.TourPath);
    ASSERT_TRUE(Click("cup.tor$", 20, 10)); // the File menu, whose last item exits
    ASSERT_TRUE(Press("cup.tor$", {"Up", "Return"}));
    ASSERT_TRUE(Press("Exiting Kordavex", {"Return"}));

    ASSERT_TRUE(program.waitForFinished(Patience));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath)).SlotName, hall.Tour().SlotName);
}
