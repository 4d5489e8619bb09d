#pragma once

#include "base/prompts.h"
#include "toolkit/code_page_guard.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

namespace toolkit {

/// The keys that a field takes; any other is dropped with a message.
enum class Keys {
    Any,
    Digits,
    Money, ///< digits and the decimal separator, which both '.' and ',' type
};

/// A text box whose edit is committed by Enter, by Esc, or by leaving it. It keeps to the records' code page whatever
/// validator it is given; a validator of its own replaces that of its keys.
class EntryField : public QLineEdit {
    Q_OBJECT
public:
    EntryField(Keys keys, Prompts& prompts, QWidget* parent = nullptr);

    /// Shows the record's value, unless the operator is in the middle of typing another.
    void Show(const QString& text);

    /// Emits `Committed` if something was typed since the last commit.
    void Commit();

    /// Makes Esc a key like any other: refused in a number field.
    void SetEscapeCommits(bool commits) { escapeCommits_ = commits; }
    void SetRefusal(const QString& message) { refusal_ = message; }
    /// The whole text is selected as the focus comes, by the click that brings it too. Number fields do so from the
    /// start. A box that selects on every click but not as the focus comes keeps its cursor whichever way the focus
    /// comes, Tab too.
    void SetSelectsOnEntry(bool selects) { selectsOnEntry_ = selects; }
    /// ... and on every click, double and triple clicks too, however the focus came: the operator's next key replaces
    /// the text. A drag keeps what it selected. Number fields do so from the start.
    void SetSelectsOnClick(bool selects) { selectsOnClick_ = selects; }

signals:
    /// Once per edit, and on every Enter or Esc. The handler may show messages and `Show` a corrected value.
    void Committed();
    /// After `Committed`, when it was Enter or Esc that ended the edit.
    void Confirmed();
    /// After the commit that leaving the box makes, when the operator took the focus to another control of its window
    /// (by mouse or key); not when a message box, a menu or another window only borrows it, nor when the program
    /// hands it on.
    void Left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void EmitCommitted();

    Keys keys_;
    Prompts& prompts_;
    QString refusal_;
    bool escapeCommits_ = true;
    bool selectsOnEntry_;
    bool selectsOnClick_;
    bool enteredByMouse_ = false;
    bool clickSelects_ = false;
    QPoint pressedAt_;
    bool committing_ = false;
};

/// Held while a box that was left by a click on a button commits: a message box that comes between the press and the
/// release swallows the release, and the button would stay drawn pressed.
class ClickedButtonRelease {
public:
    explicit ClickedButtonRelease(Qt::FocusReason reason);
    ~ClickedButtonRelease();
    ClickedButtonRelease(const ClickedButtonRelease&) = delete;
    ClickedButtonRelease& operator=(const ClickedButtonRelease&) = delete;

private:
    QPointer<QAbstractButton> clicked_;
};

/// Hands the operator a field in which his next key replaces the text.
void FocusAndSelect(QLineEdit* field);

/// Commits whichever field of `widget`'s window is being edited. Commands that take no focus call it first.
void CommitEditInHand(QWidget* widget);

} // namespace toolkit
