/*
 * Acts on widgets as a user would, finding them by object name and sending mouse and key events.
 * Operating a hidden or disabled control fails the test. WithModal handles windows that block
 * their opener by acting from a timer while the opening call is still running.
 */
#include "support/gestures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

bool IsUsable(const QWidget& control) {
    const bool usable = control.isVisible() && control.isEnabled();
    EXPECT_TRUE(usable) << control.objectName().toStdString() << " is hidden or disabled";
    return usable;
}

void Focus(QWidget& control) {
    if (!control.isActiveWindow())
        ShowWindow(*control.window());
    control.setFocus(Qt::MouseFocusReason);
}

// A popup comes first, since it can be open on top of a modal dialog.
QWidget* FrontModal() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
}

} // namespace

void ShowWindow(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void Click(QWidget& control, Qt::MouseButton button) {
    if (!IsUsable(control))
        return;
    // Moving the focus first lets the field that had it react to losing it before the click
    // arrives.
    if ((control.focusPolicy() & Qt::ClickFocus) != 0)
        Focus(control);
    // A check box may be much wider than the part of it that can be hit.
    const bool isTickBox = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
    const QPoint centre = control.rect().center();
    QTest::mouseClick(&control, button, {}, isTickBox ? QPoint(6, centre.y()) : centre);
}

void Click(const QWidget& window, const QString& name, Qt::MouseButton button) {
    Click(Find(window, name), button);
}

void Type(const QWidget& window, const QString& name, const QString& text) {
    QWidget& field = Find(window, name);
    if (!IsUsable(field))
        return;
    Focus(field);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

void Enter(const QWidget& window, const QString& name, const QString& text) {
    Type(window, name, text);
    QTest::keyClick(&Find(window, name), Qt::Key_Return);
}

void Choose(const QWidget& window, const QString& name, const QString& text) {
    QWidget& control = Find(window, name);
    if (!IsUsable(control))
        return;
    if ((control.focusPolicy() & Qt::ClickFocus) != 0)
        Focus(control);
    auto* combo = qobject_cast<QComboBox*>(&control);
    QAbstractItemView* list = combo ? combo->view() : qobject_cast<QAbstractItemView*>(&control);
    ASSERT_TRUE(list) << name.toStdString() << " is no list";
    // The search starts at row 0 and stops at the first hit, so a text that several lines contain
    // picks the topmost.
    const QModelIndexList lines = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                       Qt::MatchContains | Qt::MatchCaseSensitive);
    ASSERT_FALSE(lines.isEmpty()) << name.toStdString() << " has no line with " << text.toStdString();
    if (combo) {
        combo->setCurrentIndex(lines.front().row());
        // setCurrentIndex alone doesn't emit activated, which Qt reserves for a choice by the
        // user.
        emit combo->activated(lines.front().row());
    } else {
        list->scrollTo(lines.front());
        const QRect line = list->visualRect(lines.front()) & list->viewport()->rect();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    }
}

void Trigger(const QObject& window, const QString& name) {
    auto& item = Find<QAction>(window, name);
    ASSERT_TRUE(item.isVisible() && item.isEnabled()) << name.toStdString() << " is hidden or disabled";
    item.trigger();
}

QString TextOf(const QObject& window, const QString& name) {
    const QObject& control = Find<QObject>(window, name);
    for (const char* property : {"text", "currentText", "plainText", "title"}) {
        if (control.property(property).isValid())
            return control.property(property).toString();
    }
    throw std::runtime_error(name.toStdString() + " shows no text");
}

void WithModal(const std::function<void()>& open, const std::function<void(QWidget&)>& use) {
    const QPointer<QWidget> behind = FrontModal();
    bool used = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QPointer<QWidget> modal = FrontModal();
        if (!modal || modal == behind)
            return;
        // Stopped before use runs, because use may process events and the timer would fire again.
        watch.stop();
        used = true;
        // An exception must not pass through Qt's event loop, so it becomes a test failure here.
        try {
            use(*modal);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // The pointer is null if use destroyed the window. One still open is closed, or a blocking
        // open would never return.
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    });
    // Started before open, which may not return until the window is closed; the timer then fires
    // in the window's own event loop.
    watch.start(0);
    open();
    EXPECT_TRUE(used) << "No window opened";
}
