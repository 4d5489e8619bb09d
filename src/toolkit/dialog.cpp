#include "toolkit/dialog.h"

#include "toolkit/entry_field.h"

#include <QKeyEvent>

namespace toolkit {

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

QWidget* FrontWindow(QWidget* otherwise) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : otherwise;
}

} // namespace toolkit
