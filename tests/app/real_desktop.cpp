/*
 * Runs the built program on a virtual screen and works it from outside, through separate tools
 * that send input and read windows back. Xvfb gives the screen and openbox manages the windows;
 * the server starts first, because its display number goes into the environment that every later
 * process gets. Start then launches the program, and the tests find its windows by title pattern.
 * Other processes answer in their own time, so the waiting steps poll up to a deadline and report
 * false or nothing when it passes.
 */
#include "real_desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A window that the program opens shows well within this.
constexpr int Patience = 8'000;

/// Takes the screen as the first assertion of a test fails, before the test goes on and changes it.
class Photographer : public testing::EmptyTestEventListener {
public:
    // The path is worked out here because OnTestPartResult may not ask for the test's name. A
    // desktop must therefore be built while a test is running; outside one, current_test_info
    // gives null.
    explicit Photographer(RealDesktop& desktop) : desktop_(desktop) {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        path_ = QDir::temp().filePath(QString("%1.%2.png").arg(test->test_suite_name(), test->name()));
    }

    // Google Test holds its lock here, so this asks it nothing.
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed() || taken_)
            return;
        // Set before the picture is taken, so a later failure neither replaces the first picture
        // nor tries again after a save that failed.
        taken_ = true;
        const QString& path = path_;
        if (desktop_.Screen().save(path))
            std::fprintf(stderr, "The screen as the test failed: %s\n", qPrintable(path));
    }

private:
    RealDesktop& desktop_;
    QString path_;
    bool taken_ = false;
};

} // namespace

// The place is relative to the control's top-level window, which is also how Click and Drag count
// their points.
QRect PlaceOf(const QWidget& control) {
    return {control.mapTo(control.window(), QPoint()), control.size()};
}

// The condition is tested before the deadline is looked at, so it is tried at least once, even
// with 0 milliseconds, and once more after the last sleep. The sleep runs no event loop, so this
// suits waiting for other processes.
bool Eventually(const std::function<bool()>& holds, int milliseconds) {
    for (const QDeadlineTimer deadline(milliseconds); !holds(); QThread::msleep(50)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

// Looks about every 50 milliseconds and once more at the end, so the condition is tested even when
// the time is 0.
bool Throughout(const std::function<bool()>& holds, int milliseconds) {
    for (const QDeadlineTimer deadline(milliseconds); !deadline.hasExpired(); QThread::msleep(50)) {
        if (!holds())
            return false;
    }
    return holds();
}

RealDesktop::RealDesktop(QSize screen) : photographer_(new Photographer(*this)) {
    testing::UnitTest::GetInstance()->listeners().Append(photographer_);
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    // With -displayfd 1 the server picks a free display itself and writes its number to standard
    // output, so several desktops can run side by side.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"});
    if (!server_.waitForReadyRead(Patience)) {
        ADD_FAILURE() << "Xvfb did not start";
        return;
    }
    // If the server wrote 99, DISPLAY becomes ":99".
    environment_.insert("DISPLAY", ":" + server_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    // On a real display Qt loads libdbus, which keeps memory to the end. The other tests look for our own leaks.
    environment_.insert("ASAN_OPTIONS", "detect_leaks=0");

    manager_.setProcessEnvironment(environment_);
    manager_.setStandardOutputFile(QProcess::nullDevice());
    manager_.setStandardErrorFile(QProcess::nullDevice());
    manager_.start("openbox", {"--config-file", ManagerSettings()});
    for (const QDeadlineTimer deadline(Patience); !ManagesWindows(); QThread::msleep(50))
        if (deadline.hasExpired() || manager_.state() == QProcess::NotRunning) {
            ADD_FAILURE() << "openbox did not take the display";
            return;
        }
}

RealDesktop::~RealDesktop() {
    // Append gave the listener to Google Test; Release hands it back, so it is deleted here. It
    // goes first because it holds a reference to this desktop.
    delete testing::UnitTest::GetInstance()->listeners().Release(photographer_);
    // Clients go before the window manager, and the server last, since the others need its
    // display. A process that ignores the request for 5 seconds is killed, and the last wait
    // collects it.
    for (QProcess* process : {&program, &neighbour_, &manager_, &server_}) {
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished();
    }
}

QString RealDesktop::ManagerSettings() {
    // The usual settings, and the neighbour kept above every other window, so that a click can always reach it.
    QFile usual("/etc/xdg/openbox/rc.xml");
    const QString path = folder_.filePath("rc.xml");
    QFile settings(path);
    if (!usual.open(QIODevice::ReadOnly) || !settings.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "No settings for openbox";
    settings.write(usual.readAll().replace("<applications>",
                                           "<applications><application name=\"xlogo\"><layer>above</layer>"
                                           "</application>"));
    // The file is closed as this returns, so its text is written out before openbox is started
    // with the path.
    return path;
}

bool RealDesktop::ManagesWindows() {
    // A window manager that follows the common conventions says how many desktops it keeps.
    return Xdotool({"get_num_desktops"}).value_or("0").toInt() > 0;
}

// Takes effect at the next Start, so it has to be called before the program is launched.
void RealDesktop::WithoutHandlers() {
    handlers_ = false;
}

// Works on a copy of the environment, so that the tools which Run starts keep the full path even
// when the program gets an empty one. It returns without waiting for a window; Window or Focus
// does that.
void RealDesktop::Start(const TestMachine& machine) {
    QProcessEnvironment environment = environment_;
    if (!handlers_) {
        // Qt looks for them by these names and on the path, which leads only to an empty folder now.
        for (const char* name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                 "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
            environment.remove(name);
        const QString nothing = folder_.filePath("no-handlers");
        QDir().mkpath(nothing);
        environment.insert("PATH", nothing);
    }
    // Gives the program the data folder of the test's own state, so both work on the same files.
    environment.insert("XDG_DATA_HOME", machine.state.folders.AppDataFolder);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QCoreApplication::applicationDirPath() + "/../kordavex", {});
}

// The title is a pattern, not plain text. With lists set, just the windows that bypass the window
// manager are returned, otherwise just those that don't. No match and a failed search both give an
// empty list.
QStringList RealDesktop::Windows(const QString& title, bool lists) {
    const std::optional<QString> found = Xdotool({"search", "--onlyvisible", "--name", title});
    QStringList windows;
    for (const QString& window : found.value_or("").split('\n', Qt::SkipEmptyParts))
        if (IsList(window) == lists)
            windows.append(window);
    return windows;
}

// Searches by process, so a menu of another program is not taken for ours. The first visible
// window that bypasses the manager is the answer, be it a list, a menu or the picture of a drag.
std::optional<QRect> RealDesktop::OpenList() {
    const QString pid = QString::number(program.processId());
    const std::optional<QString> found = Xdotool({"search", "--onlyvisible", "--pid", pid});
    for (const QString& window : found.value_or("").split('\n', Qt::SkipEmptyParts))
        if (IsList(window))
            return Geometry(window);
    return std::nullopt;
}

bool RealDesktop::ListOpens() {
    return Eventually([&] { return OpenList().has_value(); }, Patience);
}

bool RealDesktop::ListCloses() {
    return Eventually([&] { return !OpenList(); }, Patience);
}

bool RealDesktop::ClickInList(QPoint line) {
    if (!ListOpens())
        return false;
    const std::optional<QRect> list = OpenList();
    // The line counts from the list's top left corner: with the list at (300, 200), a line of (10,
    // 25) is clicked at (310, 225). The list is asked for again because it may have closed since
    // ListOpens saw it.
    return list && ClickOnScreen(list->topLeft() + line);
}

bool RealDesktop::ClickOnScreen(QPoint at) {
    return Xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}) &&
           Xdotool({"click", "1"});
}

std::optional<QString> RealDesktop::Window(const QString& title) {
    for (const QDeadlineTimer deadline(Patience); !deadline.hasExpired(); QThread::msleep(100)) {
        // A search fails when some other window closes under it, so it is simply made again.
        if (const QStringList found = Windows(title); !found.isEmpty())
            return found.last();
    }
    return std::nullopt;
}

bool RealDesktop::Gone(const QString& title) {
    for (const QDeadlineTimer deadline(Patience); !deadline.hasExpired(); QThread::msleep(100))
        if (Windows(title).isEmpty())
            return true;
    return false;
}

bool RealDesktop::IsList(const QString& window) {
    // Lists and menus go round the window manager.
    return Run("xwininfo", {"-id", window}).value_or("").contains("Override Redirect State: yes");
}

// The window is searched for anew in each round, since the one found before may have closed.
// Window has its own wait of 8 seconds, so a title that turns up late can keep this busy for
// nearly twice that.
std::optional<QString> RealDesktop::Focus(const QString& title) {
    for (const QDeadlineTimer deadline(Patience); !deadline.hasExpired(); QThread::msleep(100)) {
        const std::optional<QString> window = Window(title);
        if (window && Xdotool({"windowactivate", *window}) && Xdotool({"windowfocus", "--sync", *window}))
            return window;
    }
    return std::nullopt;
}

QRect RealDesktop::Geometry(const QString& window) {
    // xdotool counts a managed window's frame twice.
    QMap<QString, int> values;
    // A line such as "Width: 640" becomes the entry "Width" with 640. Text that is no number
    // counts as 0, and so does a missing entry, so a window that can't be read gives an empty
    // rectangle at (0, 0).
    for (const QString& line : Run("xwininfo", {"-id", window}).value_or("").split('\n'))
        values[line.section(':', 0, 0).trimmed()] = line.section(':', 1).trimmed().toInt();
    return {values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"], values["Height"]};
}

std::optional<QRect> RealDesktop::Framed(const QString& window) {
    // Left, right, top and bottom.
    const QStringList frame =
        Run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).value_or("").section('=', 1).split(',', Qt::SkipEmptyParts);
    if (frame.size() != 4)
        return std::nullopt;
    const auto side = [&](int index) { return frame[index].trimmed().toInt(); };
    // The property's order differs from that of adjusted, hence the indices. With extents 1, 1,
    // 20, 5, a window at (100, 100) of 200 by 100 becomes (99, 80) of 202 by 125.
    return Geometry(window).adjusted(-side(0), -side(2), side(1), side(3));
}

// The point is relative to the window. With --sync the tool waits until the pointer has moved, so
// the press can't come too early; a caller who clicks one place twice should shift the point a
// little in between.
bool RealDesktop::Click(const QString& window, QPoint at, int button) {
    return Xdotool({"mousemove", "--sync", "--window", window, QString::number(at.x()), QString::number(at.y())}) &&
           Xdotool({"click", QString::number(button)});
}

// Presses, moves in small steps, and lets go once the dragged picture is seen under the target
// point. The steps give the program a run of moves, as a hand would, instead of one jump.
bool RealDesktop::Drag(const QString& window, QPoint from, QPoint to) {
    const auto moveTo = [&](QPoint point) {
        return Xdotool({"mousemove", "--window", window, QString::number(point.x()), QString::number(point.y())});
    };
    // The picture goes round the window manager, as a list does, and follows the pointer.
    const auto pictureAt = [&](QPoint point) {
        const std::optional<QRect> picture = OpenList();
        // The point is in the window and the picture on the screen, so the window's corner is
        // added before they are compared.
        return picture && picture->contains(Geometry(window).topLeft() + point);
    };
    if (!moveTo(from) || !Xdotool({"mousedown", "1"}))
        return false;
    constexpr int Steps = 12;
    for (int step = 1; step <= Steps; ++step) {
        // Multiplying before dividing keeps rounding from adding up, and the last step lands
        // exactly on the target: from 10 to 130, step 1 is at 20 and step 12 at 130.
        if (!moveTo(from + (to - from) * step / Steps))
            return false;
    }
    if (!Eventually([&] { return pictureAt(to); }, Patience)) {
        // The button is let go here too, or the next action would begin with it held down.
        Xdotool({"mouseup", "1"});
        return false;
    }
    return bool(Xdotool({"mouseup", "1"}));
}

bool RealDesktop::Press(const QStringList& keys) {
    return bool(Xdotool(QStringList{"key", "--delay", "60"} + keys));
}

bool RealDesktop::Type(const QString& text) {
    return bool(Xdotool({"type", "--delay", "40", text}));
}

// Started at the first call, and again if it has ended since; otherwise the running one is found.
// The title has to go with the application name in ManagerSettings, which keeps this window on
// top.
std::optional<QString> RealDesktop::Neighbour() {
    if (neighbour_.state() == QProcess::NotRunning) {
        neighbour_.setProcessEnvironment(environment_);
        neighbour_.start("xlogo", {"-geometry", "80x80+940+680"});
    }
    return Window("^xlogo$");
}

QImage RealDesktop::Screen() {
    QProcess grab;
    grab.setProcessEnvironment(environment_);
    grab.start("import", {"-silent", "-window", "root", "png:-"});
    // On failure the image is null. The photographer's save then fails as well, and it prints no
    // path.
    if (!grab.waitForFinished(Patience))
        return {};
    return QImage::fromData(grab.readAllStandardOutput(), "PNG");
}

QImage RealDesktop::Shot(const QString& window) {
    // Cut from the picture of the whole screen, so whatever lies over the window is in it too.
    return Screen().copy(Geometry(window));
}

// The earlier picture must be of the same area, since images of different sizes count as different
// at once.
bool RealDesktop::Changes(const QString& window, const QRect& area, const QImage& before) {
    return Eventually([&] { return Shot(window, area) != before; }, Patience);
}

bool RealDesktop::Looks(const QString& window, const QRect& area, const QImage& expected) {
    return Eventually([&] { return Shot(window, area) == expected; }, Patience);
}

// Takes a picture and accepts it once the area has looked the same for 400 milliseconds. Each
// round keeps its picture, so if the area never settles the latest one is returned and not an
// empty image.
QImage RealDesktop::Steady(const QString& window, const QRect& area) {
    QImage last = Shot(window, area);
    Eventually(
        [&] {
            const QImage now = Shot(window, area);
            const bool same = Throughout([&] { return Shot(window, area) == now; }, 400);
            last = now;
            return same;
        },
        Patience);
    return last;
}

std::optional<QString> RealDesktop::Xdotool(const QStringList& arguments) {
    return Run("xdotool", arguments);
}

// Nothing is returned when the tool can't start, runs out of time, crashes or exits with an error.
// A tool that succeeds without printing gives an empty text that still counts as a value, which is
// why callers can use the result of Xdotool as a plain yes or no.
std::optional<QString> RealDesktop::Run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start(program, arguments);
    if (!tool.waitForFinished(Patience) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput().trimmed();
}
