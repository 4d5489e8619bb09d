#include "toolkit/modal_windows.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace toolkit {
namespace {

void Restore(QWidget& window) {
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

/// The owners first, so that the modal window ends up in front of them. A window without one blocks every other.
void BringBack(QWidget& modal) {
    QList<QWidget*> owners;
    for (QWidget* owner = modal.parentWidget(); owner; owner = owner->parentWidget())
        owners.prepend(owner->window());
    if (owners.isEmpty()) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &modal && window->isVisible())
                owners << window;
        }
    }
    for (QWidget* owner : owners)
        Restore(*owner);
    Restore(modal);
    modal.raise();
    modal.activateWindow();
}

class ModalWindowKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal() && window->isMinimized()) {
            // The desktop is still at work on the minimising: undoing it from inside its own report may be lost.
            QTimer::singleShot(0, window, [window = QPointer(window)] {
                if (window && window->isVisible() && window->isModal())
                    BringBack(*window);
            });
        }
        return false;
    }
};

} // namespace

void KeepModalWindowsInView() {
    // The application owns the keeper and takes it along when it ends; a later application is given one of its own.
    static QPointer<ModalWindowKeeper> keeper;
    if (keeper)
        return;
    keeper = new ModalWindowKeeper(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace toolkit
