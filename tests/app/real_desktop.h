#pragma once

// The built program on a virtual X display with a window manager, driven from outside as a person's mouse and
// keyboard would drive it.

#include "support/test_hall.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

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

    /// Waits for the visible window whose title matches the pattern, in any letter case; it gives the X window's id.
    /// An open drop-down list is a window too, titled with the program's name, but never this one.
    std::optional<QString> Window(const QString& title);
    /// The windows that show now, with those titles.
    QStringList Windows(const QString& title, bool lists = false);
    /// Where the open drop-down list or pop-up menu of the program lies on the screen.
    std::optional<QRect> OpenList();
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
    /// Clicks a line of the open list or menu, at its place from the list's top left corner.
    bool ClickInList(QPoint line);
    bool ClickOnScreen(QPoint at);
    /// Presses at `from`, moves to `to` in small steps as a hand would, and lets go.
    bool Drag(const QString& window, QPoint from, QPoint to);
    /// Keys by their X names ("Tab", "alt+Down", "Return") to whatever has the keyboard.
    bool Press(const QStringList& keys);
    bool Type(const QString& text);

    /// Another program's window, in a corner of the screen that the program leaves free, for a click away from it.
    std::optional<QString> Neighbour();

    QImage Screen();
    /// The pixels of the screen inside a window, at its own coordinates.
    QImage Shot(const QString& window);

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
};

/// Lets the program handle what it was sent: the display carries it between two processes.
void Settle(int milliseconds = 300);
