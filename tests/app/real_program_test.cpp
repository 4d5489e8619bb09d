// Starts the built program itself on a virtual X server, and drives it from outside.

#include "support/playing_hall.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace {

constexpr int Patience = 60'000;

class RealProgram : public testing::Test {
protected:
    void SetUp() override {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24"});
        ASSERT_TRUE(server_.waitForReadyRead(Patience)) << "Xvfb did not start";
        environment_.insert("DISPLAY", ":" + server_.readLine().trimmed());
        environment_.insert("QT_QPA_PLATFORM", "xcb");
        // On a real display Qt loads libdbus, which keeps memory to the end. The other tests look for our own leaks.
        environment_.insert("ASAN_OPTIONS", "detect_leaks=0");
    }

    void TearDown() override {
        for (QProcess* process : {&program, &server_}) {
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

    /// What xdotool printed; nothing when it failed.
    std::optional<QString> Xdotool(const QStringList& commands) {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.start("xdotool", commands);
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

private:
    QProcess server_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

} // namespace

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
