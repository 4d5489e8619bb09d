#include "toolkit/dialog.h"

#include "toolkit/entry_field.h"

#include <QCloseEvent>
#include <QKeyEvent>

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
    setFixedSize(ToQSize(size));
    PlaceOnScreen(this, spot);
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
