#include "toolkit/entry_field.h"

#include "base/numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTimer>

#include <utility>

namespace toolkit {
namespace {

bool IsTypedCharacter(const QKeyEvent& event) {
    const bool shortcut = event.modifiers() == Qt::ControlModifier;
    return event.key() == Qt::Key_Escape || (!shortcut && !event.text().isEmpty() && event.text().front().isPrint());
}

/// A message that comes between the press and the release of a click swallows the release.
void ReleaseAbandonedButton(QAbstractButton* button) {
    if (button && button->isDown() && QGuiApplication::mouseButtons() == Qt::NoButton)
        button->setDown(false);
}

} // namespace

EntryField::EntryField(Keys keys, Prompts& prompts, QWidget* parent)
    : QLineEdit(parent), keys_(keys), prompts_(prompts), selectsOnEntry_(keys != Keys::Any),
      selectsOnClick_(keys != Keys::Any) {
    KeepToCodePage(this, prompts);
    if (keys == Keys::Any)
        return;
    setProperty(RefusesOtherKeys, true);
    refusal_ = keys == Keys::Money ? "Only Digits and the decimal separator are accepted in this field."
                                   : "Only Digits are accepted in this field.";
    // Typed keys are checked one by one; this keeps out what is pasted or dropped.
    const QString allowed = keys == Keys::Money ? QString("[0-9%1]*").arg(DecimalSeparator()) : "[0-9]*";
    setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), this));
}

void EntryField::Show(const QString& text) {
    if (isModified() || text == this->text())
        return;
    setText(text);
    if (!hasFocus())
        setCursorPosition(0);
    else if (selectsOnEntry_)
        selectAll();
}

void EntryField::Commit() {
    if (isModified())
        EmitCommitted();
}

void EntryField::EmitCommitted() {
    // A handler's message box takes the focus, which must not commit the field a second time.
    if (committing_)
        return;
    const QScopedValueRollback guard(committing_, true);
    setModified(false);
    emit Committed();
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Escape && escapeCommits_)) {
        if (!isReadOnly()) {
            EmitCommitted();
            emit Confirmed();
        }
        return;
    }
    if (keys_ == Keys::Any || isReadOnly() || !IsTypedCharacter(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar typed = event->text().isEmpty() ? QChar() : event->text().front();
    if (typed >= u'0' && typed <= u'9') {
        QLineEdit::keyPressEvent(event);
    } else if (keys_ == Keys::Money && (typed == u'.' || typed == u',')) {
        QKeyEvent separator(QEvent::KeyPress, key, Qt::NoModifier, DecimalSeparator());
        QLineEdit::keyPressEvent(&separator);
    } else {
        prompts_.Tell(refusal_);
    }
}

void EntryField::focusInEvent(QFocusEvent* event) {
    const int cursor = cursorPosition();
    const bool selected = hasSelectedText();
    QLineEdit::focusInEvent(event);
    enteredByMouse_ = event->reason() == Qt::MouseFocusReason;
    if (selectsOnEntry_ && !isModified())
        selectAll();
    // The line edit would select the text that Tab brings it to.
    else if (!selectsOnEntry_ && selectsOnClick_ && !selected && hasSelectedText())
        setCursorPosition(cursor);
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A message box or a menu only borrows the focus: the edit goes on afterwards.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (isModified()) {
        const ClickedButtonRelease release(event->reason());
        Commit();
    }
    // Where the operator took the focus, unless the commit's handler took it elsewhere, or back here. The window
    // itself is where the program parks the keyboard.
    const Qt::FocusReason reason = event->reason();
    const bool byOperator = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                            reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    const QWidget* next = window()->focusWidget();
    if (byOperator && next && next != this && next != window())
        emit Left();
}

void EntryField::mousePressEvent(QMouseEvent* event) {
    const bool entered = std::exchange(enteredByMouse_, false);
    QLineEdit::mousePressEvent(event);
    clickSelects_ = event->button() == Qt::LeftButton && (selectsOnClick_ || (entered && selectsOnEntry_));
    pressedAt_ = event->position().toPoint();
}

void EntryField::mouseDoubleClickEvent(QMouseEvent* event) {
    // The line edit selects the word under the mouse: the cents of an amount.
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && selectsOnClick_) {
        selectAll();
        clickSelects_ = true;
        pressedAt_ = event->position().toPoint();
    }
}

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // On the release, as a click ends: the press placed the cursor, and a hand that moves a pixel while it clicks
    // would have selected from there. A hand that dragged across the text meant what it selected.
    const QPoint at = event->position().toPoint();
    const bool dragged = (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
    if (std::exchange(clickSelects_, false) && hasFocus() && rect().contains(at) && !dragged)
        selectAll();
}

ClickedButtonRelease::ClickedButtonRelease(Qt::FocusReason reason)
    // Taken now: what raises the message may move the focus on, at once or later, and away from the button.
    : clicked_(reason == Qt::MouseFocusReason ? qobject_cast<QAbstractButton*>(QApplication::focusWidget()) : nullptr) {
}

ClickedButtonRelease::~ClickedButtonRelease() {
    // The button takes its press only once the message is gone.
    if (clicked_)
        QTimer::singleShot(0, clicked_, [clicked = clicked_] { ReleaseAbandonedButton(clicked); });
}

void FocusAndSelect(QLineEdit* field) {
    field->setFocus();
    field->selectAll();
}

void CommitEditInHand(QWidget* widget) {
    if (auto* field = qobject_cast<EntryField*>(widget->window()->focusWidget()))
        field->Commit();
}

} // namespace toolkit
