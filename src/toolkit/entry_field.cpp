#include "toolkit/entry_field.h"

#include "base/numbers.h"
#include "base/text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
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

/// Every change to a box's text passes its validator, however it comes, and a refused one is undone; what a
/// program sets is not checked.
class CodePageGuard : public QValidator {
public:
    CodePageGuard(QLineEdit* box, Prompts& prompts) : QValidator(box), prompts_(prompts) {
        accepted_ = box->text();
        // Whatever the program put in counts as accepted, so that checking it later finds nothing to say.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
    }

    void SetRules(const QValidator* rules) { rules_ = rules; }

    State validate(QString& input, int& position) const override {
        if (Refuses(input))
            return Invalid;
        const State state = rules_ ? rules_->validate(input, position) : Acceptable;
        // The rules may have changed the text, into upper case for one.
        return state != Invalid && Refuses(input) ? Invalid : state;
    }

    void fixup(QString& input) const override {
        if (rules_)
            rules_->fixup(input);
    }

private:
    bool Refuses(const QString& input) const {
        const QString outside = FirstOutsideCodePage(input);
        if (outside.isEmpty() || input == accepted_)
            return false;
        // The message waits until the box has undone the change, and comes once however often Qt asks.
        if (!telling_) {
            telling_ = true;
            QTimer::singleShot(0, this, [this, outside] {
                telling_ = false;
                prompts_.Tell(CodePageRefusal(outside));
            });
        }
        return true;
    }

    Prompts& prompts_;
    QPointer<const QValidator> rules_;
    QString accepted_;
    mutable bool telling_ = false;
};

namespace {

/// A box of several lines has no validator: a change that brings in a character outside the code page is undone as
/// soon as the document reports it, before anything that listens to the box's text sees it.
class DocumentGuard : public QObject {
public:
    DocumentGuard(QTextDocument* document, Prompts& prompts)
        : QObject(document), document_(document), prompts_(prompts), accepted_(document->toPlainText()) {
        connect(document, &QTextDocument::contentsChange, this, &DocumentGuard::Check);
    }

private:
    void Check(int position, int removed, int added) {
        if (undoing_)
            return;
        const QString text = document_->toPlainText();
        const QString outside = FirstOutsideCodePage(text.mid(position, added));
        if (outside.isEmpty()) {
            accepted_ = text;
            return;
        }
        const QScopedValueRollback guard(undoing_, true);
        QTextCursor change(document_);
        change.joinPreviousEditBlock();
        change.setPosition(position);
        change.setPosition(std::min(position + added, static_cast<int>(text.size())), QTextCursor::KeepAnchor);
        change.insertText(accepted_.mid(position, removed));
        change.endEditBlock();
        QTimer::singleShot(0, this, [this, outside] { prompts_.Tell(CodePageRefusal(outside)); });
    }

    QTextDocument* document_;
    Prompts& prompts_;
    QString accepted_;
    bool undoing_ = false;
};

} // namespace

EntryField::EntryField(Keys keys, Prompts& prompts, QWidget* parent)
    : QLineEdit(parent), keys_(keys), prompts_(prompts), guard_(new CodePageGuard(this, prompts)),
      selectsOnEntry_(keys != Keys::Any) {
    QLineEdit::setValidator(guard_);
    if (keys == Keys::Any)
        return;
    refusal_ = keys == Keys::Money ? "Only Digits and the decimal separator are accepted in this field."
                                   : "Only Digits are accepted in this field.";
    // Typed keys are checked one by one; this keeps out what is pasted or dropped.
    const QString allowed = keys == Keys::Money ? QString("[0-9%1]*").arg(DecimalSeparator()) : "[0-9]*";
    setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), this));
}

void EntryField::setValidator(const QValidator* rules) {
    guard_->SetRules(rules);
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
    QLineEdit::focusInEvent(event);
    enteredByMouse_ = event->reason() == Qt::MouseFocusReason;
    if (selectsOnEntry_ && !isModified())
        selectAll();
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A message box or a menu only borrows the focus: the edit goes on afterwards.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason || !isModified())
        return;
    const ClickedButtonRelease release(event->reason());
    Commit();
}

void EntryField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (std::exchange(enteredByMouse_, false) && selectsOnEntry_)
        selectAll();
}

QString CodePageRefusal(const QString& character) {
    return "The character " + character + " can't be stored; please use another.";
}

void KeepToCodePage(QLineEdit* box, Prompts& prompts) {
    auto* guard = new CodePageGuard(box, prompts);
    guard->SetRules(box->validator());
    box->setValidator(guard);
}

void KeepToCodePage(QComboBox* box, Prompts& prompts) {
    if (QLineEdit* text = box->lineEdit())
        KeepToCodePage(text, prompts);
}

void KeepToCodePage(QPlainTextEdit* box, Prompts& prompts) {
    new DocumentGuard(box->document(), prompts);
}

void KeepToCodePage(QTextEdit* box, Prompts& prompts) {
    new DocumentGuard(box->document(), prompts);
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
