#include "toolkit/hidden_focus.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace toolkit {
namespace {

class HiddenFocusKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Sent to what was hidden, once the toolkit has moved the keyboard on where it could.
        if (event->type() != QEvent::HideToParent || !watched->isWidgetType())
            return false;
        auto* hidden = static_cast<QWidget*>(watched);
        if (hidden->isWindow())
            return false;
        QWidget* focused = hidden->window()->focusWidget();
        if (!focused || (focused != hidden && !hidden->isAncestorOf(focused)))
            return false;
        focused->clearFocus();
        // Left selected, the box would look ready for typing when it shows again.
        if (auto* box = qobject_cast<QLineEdit*>(focused))
            box->deselect();
        return false;
    }
};

} // namespace

void KeepTheKeyboardOffHiddenWidgets() {
    // The application owns the keeper and takes it along when it ends; a later application is given one of its own.
    static QPointer<HiddenFocusKeeper> keeper;
    if (keeper)
        return;
    keeper = new HiddenFocusKeeper(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace toolkit
