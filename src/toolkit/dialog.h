#pragma once

#include "base/twips.h"
#include "toolkit/placing.h"

#include <QApplication>
#include <QDialog>

namespace toolkit {

/// A window of the program. Neither Enter nor Esc closes it, and closing commits the edit in hand first.
class Dialog : public QDialog {
    Q_OBJECT
public:
    Dialog(const QString& name, const QString& title, QWidget* parent);

    /// Fixes the size of the client area and places the window on its screen.
    void SetSize(TwipsSize size, ScreenSpot spot = ScreenSpot::Middle);

    /// What the close box and `close()` come to: it asks `MayClose`. `accept()` and `done()` close without asking.
    void reject() override;

protected:
    /// The window is left only by its own buttons: a close from the desktop, which may still offer one, does nothing.
    void RemoveCloseBox() { setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); }

    /// The window's closing questions and checks; false keeps it open.
    virtual bool MayClose() { return true; }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Once the window manager has framed the window: a window laid out for the whole screen gives the frame its room,
    /// and a frame that passes an edge of the screen is brought back onto it.
    void FitFrameOnScreen();

    QSize laidOut_;
    bool framed_ = false;
};

/// The parent for a window that is about to open: the modal one in front, or else `otherwise`.
QWidget* FrontWindow(QWidget* otherwise = QApplication::activeWindow());

} // namespace toolkit
