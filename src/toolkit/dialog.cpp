#include "toolkit/dialog.h"

#include "toolkit/entry_field.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace toolkit {
namespace {

/// A window without a frame has none either, nor has a splash.
bool HasControlBox(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint) || window.windowType() == Qt::SplashScreen)
        return false;
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
}

} // namespace

Dialog::Dialog(const QString& name, const QString& title, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(title);
}

void Dialog::SetSize(TwipsSize size, ScreenSpot spot) {
    laidOut_ = ToQSize(size);
    setFixedSize(laidOut_);
    PlaceOnScreen(this, spot);
}

bool Dialog::event(QEvent* event) {
    // The frame is known once the window manager has put the window in it, which moves the window.
    if (!framed_ && (event->type() == QEvent::Show || event->type() == QEvent::Move))
        FitFrameOnScreen();
    return QDialog::event(event);
}

void Dialog::FitFrameOnScreen() {
    const QWindow* handle = windowHandle();
    if (!handle || !screen() || handle->frameMargins().isNull())
        return;
    framed_ = true;
    const QMargins margins = handle->frameMargins();
    const QRect room = screen()->availableGeometry();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (!laidOut_.isEmpty()) {
        // The client gives up no more than the frame takes, and only where client and frame together pass the screen.
        const QSize over = (laidOut_ + frame - room.size()).expandedTo({0, 0}).boundedTo(frame);
        if (const QSize client = laidOut_ - over; client != size())
            setFixedSize(client);
    }
    const QRect framed(pos(), size() + frame);
    if (!room.contains(framed)) {
        const int left =
            std::clamp(framed.left(), room.left(), std::max(room.left(), room.right() + 1 - framed.width()));
        const int top = std::clamp(framed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - framed.height()));
        move(left, top);
    }
}

void Dialog::reject() {
    CommitEditInHand(this);
    if (MayClose())
        QDialog::reject();
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

void Dialog::closeEvent(QCloseEvent* event) {
    // Only the desktop's close comes as a spontaneous event; `close()` from the program still closes.
    if (event->spontaneous() && !HasControlBox(*this)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

QWidget* FrontWindow(QWidget* otherwise) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : otherwise;
}

} // namespace toolkit
