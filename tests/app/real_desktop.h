#pragma once

// The built program on a virtual X display with a window manager, driven from outside as a person's mouse and
// keyboard would drive it.

#include "support/test_hall.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

/// Where a control lies in its window's client area, as the window's own layout puts it. A test lays the window out
/// in its own process, from the same code and the same fonts, and reads this from there.
QRect PlaceOf(const QWidget& control);

class RealDesktop {
public:
    /// Starts the display and the window manager, and waits until it manages windows.
    /// Leaves a screenshot in the temporary folder when an assertion fails, taken at that moment.
    explicit RealDesktop(QSize screen = {1024, 768});
    ~RealDesktop();

    /// Runs build/kordavex on the machine's folders.
    void Start(const TestMachine& machine);
    /// Takes away, from the program started next, every browser, mail program and file opener that the machine has:
    /// a desktop that opens nothing.
    void WithoutHandlers();

    /// Waits for the visible window whose title matches the pattern, in any letter case; it gives the X window's id.
    /// An open drop-down list is a window too, titled with the program's name, but never this one.
    std::optional<QString> Window(const QString& title);
    /// The windows that show now, with those titles.
    QStringList Windows(const QString& title, bool lists = false);
    /// Where the open drop-down list or pop-up menu of the program lies on the screen, now.
    std::optional<QRect> OpenList();
    /// Waits for a drop-down list or pop-up menu of the program to open, or for none to show.
    bool ListOpens();
    bool ListCloses();
    /// Waits until no visible window matches.
    bool Gone(const QString& title);
    /// Waits for the window and gives it the keyboard.
    std::optional<QString> Focus(const QString& title);
    /// Where a window's client area lies on the screen.
    QRect Geometry(const QString& window);
    /// ... and the whole window, with the frame that the window manager gave it; nothing before it has one.
    std::optional<QRect> Framed(const QString& window);

    bool Click(const QString& window, QPoint at, int button = 1);
    bool Click(const QString& window, const QRect& control) { return Click(window, control.center()); }
    /// Waits for the list or menu to open, and clicks a line of it, at its place from the list's top left corner.
    bool ClickInList(QPoint line);
    bool ClickOnScreen(QPoint at);
    /// Presses at `from`, moves to `to` in small steps as a hand would, and lets go once the picture that the
    /// program drags has come along to `to`.
    bool Drag(const QString& window, QPoint from, QPoint to);
    /// Keys by their X names ("Tab", "alt+Down", "Return") to whatever has the keyboard.
    bool Press(const QStringList& keys);
    bool Type(const QString& text);

    /// Another program's window, in a corner of the screen that the program leaves free, for a click away from it.
    std::optional<QString> Neighbour();

    QImage Screen();
    /// The pixels of the screen inside a window, at its own coordinates.
    QImage Shot(const QString& window);
    QImage Shot(const QString& window, const QRect& area) { return Shot(window).copy(area); }
    /// Waits until the area of the window looks other than `before`, or as `expected`.
    bool Changes(const QString& window, const QRect& area, const QImage& before);
    bool Looks(const QString& window, const QRect& area, const QImage& expected);
    /// Waits until the area of the window has looked the same for a while, and gives that look.
    QImage Steady(const QString& window, const QRect& area);

    /// What xdotool printed; nothing when it failed.
    std::optional<QString> Xdotool(const QStringList& arguments);

    QProcess program;

private:
    QString ManagerSettings();
    bool ManagesWindows();
    bool IsList(const QString& window);
    std::optional<QString> Run(const QString& tool, const QStringList& arguments);

    QTemporaryDir folder_;
    QProcess server_;
    QProcess manager_;
    QProcess neighbour_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    testing::TestEventListener* photographer_ = nullptr;
    bool handlers_ = true;
};

/// Waits until `holds`, which looks at what the program shows or writes; the display and the disk carry it between
/// two processes, at whatever pace a loaded machine keeps.
bool Eventually(const std::function<bool()>& holds, int milliseconds = 15'000);
/// Whether `holds` stays true for that long: for what must not happen, seen for as long as it would take.
bool Throughout(const std::function<bool()>& holds, int milliseconds);
