#include "toolkit/code_page_guard.h"

#include "base/text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QValidator>

#include <algorithm>
#include <iterator>
#include <utility>

namespace toolkit {
namespace {

/// Each character of `text` that the code page lacks, in order; a pair of surrogates counts as one.
QStringList OutsideCodePage(QString text) {
    QStringList found;
    for (QString character = FirstOutsideCodePage(text); !character.isEmpty(); character = FirstOutsideCodePage(text)) {
        found << character;
        text = text.sliced(text.indexOf(character) + character.size());
    }
    return found;
}

/// A character outside the code page that `after` holds more often than `before`.
QString BroughtIn(const QString& before, const QString& after) {
    QStringList held = OutsideCodePage(before);
    for (const QString& character : OutsideCodePage(after)) {
        if (!held.removeOne(character))
            return character;
    }
    return {};
}

/// As the boxes themselves tell: a key held with Ctrl alone is a shortcut and types nothing.
bool Types(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    return !key.text().isEmpty() && held != Qt::ControlModifier && held != (Qt::ControlModifier | Qt::ShiftModifier);
}

QClipboard::Mode PastedFrom(const QKeyEvent& key) {
    // Where the desktop has a selection, Ctrl+Shift+Insert pastes that.
    const bool selection = key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selection && QGuiApplication::clipboard()->supportsSelection() ? QClipboard::Selection
                                                                          : QClipboard::Clipboard;
}

/// Stands between the operator and a box: it sees each way in which he brings text in before the box does, and
/// stops the text that holds a character the records can't keep. The box never sees that text, so nothing that
/// listens to it sees a change, and what the program sets passes by the guard.
class CodePageGuard : public QObject {
public:
    /// `surface` takes the mouse and the drops: the box itself, or the viewport of a box of several lines.
    CodePageGuard(QWidget* box, QWidget* surface, Prompts& prompts)
        : QObject(box), box_(box), surface_(surface), prompts_(prompts) {
        box->installEventFilter(this);
        if (surface != box)
            surface->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the ways in ask the box anything: a box that is being destroyed still sends others, as it hides.
        static constexpr QEvent::Type WaysIn[]{QEvent::KeyPress, QEvent::InputMethod, QEvent::MouseButtonRelease,
                                               QEvent::Drop, QEvent::ContextMenu};
        if (std::ranges::find(WaysIn, event->type()) == std::end(WaysIn) || !Editable())
            return false;
        const bool onSurface = watched == surface_;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.matches(QKeySequence::Paste))
                return RefusesPaste(PastedFrom(key));
            // A number field refuses every key but its own, in its own words.
            return Types(key) && !box_->property(RefusesOtherKeys).toBool() && Refuses(key.text());
        }
        case QEvent::InputMethod:
            return RefusesComposed(*watched, static_cast<const QInputMethodEvent&>(*event));
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection, on a desktop that keeps one.
            return onSurface && static_cast<const QMouseEvent&>(*event).button() == Qt::MiddleButton &&
                   QGuiApplication::clipboard()->supportsSelection() && RefusesPaste(QClipboard::Selection);
        case QEvent::Drop:
            return onSurface && RefusesDrop(*watched, static_cast<QDropEvent&>(*event));
        case QEvent::ContextMenu:
            return (onSurface || watched == box_ || watched == keys_) && OpenMenu(*watched, *event);
        default:
            return false;
        }
    }

protected:
    /// The keys of an editable combo box come to the box itself, which hands them on to its line unseen; so does
    /// the context menu that the keyboard opens.
    void WatchToo(QWidget* keys) {
        keys_ = keys;
        keys->installEventFilter(this);
    }

    virtual bool Editable() const = 0;
    /// The text that `data` brings into the box, pasted or dropped.
    virtual QString Inserted(const QMimeData& data) const = 0;
    /// The character that the box would hold and the code page lacks, were `inserted` put in place of the selection.
    virtual QString Refused(const QString& inserted) const { return FirstOutsideCodePage(inserted); }
    /// Finds the paste item of the box's own context menu and cuts it from the box, which it would paste into
    /// unseen; nothing when the menu has none.
    virtual QAction* TakePaste(QMenu& menu) const = 0;
    virtual void Paste() = 0;

private:
    bool Refuses(const QString& inserted) {
        const QString refused = Refused(inserted);
        if (refused.isEmpty())
            return false;
        prompts_.Tell(CodePageRefusal(refused));
        return true;
    }

    bool RefusesPaste(QClipboard::Mode mode) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
        return data && Refuses(Inserted(*data));
    }

    bool RefusesComposed(QObject& watched, const QInputMethodEvent& composed) {
        if (composed.commitString().isEmpty() || Refused(composed.commitString()).isEmpty()) {
            composing_ = !composed.preeditString().isEmpty();
            return false;
        }
        // The composition that shows in the box ends, and leaves nothing behind.
        if (std::exchange(composing_, false)) {
            QInputMethodEvent nothing;
            QCoreApplication::sendEvent(&watched, &nothing);
        }
        return Refuses(composed.commitString());
    }

    bool RefusesDrop(QObject& watched, QDropEvent& drop) {
        // Text moved about inside the box is the box's already.
        if (drop.source() == &watched || drop.source() == box_)
            return false;
        const QString refused = Refused(Inserted(*drop.mimeData()));
        if (refused.isEmpty())
            return false;
        // Ignored, the drop leaves the text where it came from too.
        drop.ignore();
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&watched, &leave);
        // The desktop waits for the drop's answer: the message comes after it.
        QMetaObject::invokeMethod(
            this, [this, refused] { prompts_.Tell(CodePageRefusal(refused)); }, Qt::QueuedConnection);
        return true;
    }

    bool OpenMenu(QObject& watched, QEvent& event) {
        if (openingMenu_)
            return false;
        const QScopedValueRollback opening(openingMenu_, true);
        const QList<QMenu*> before = box_->findChildren<QMenu*>();
        QCoreApplication::sendEvent(&watched, &event);
        for (QMenu* menu : box_->findChildren<QMenu*>()) {
            if (before.contains(menu))
                continue;
            if (QAction* paste = TakePaste(*menu)) {
                connect(paste, &QAction::triggered, this, [this] {
                    if (!RefusesPaste(QClipboard::Clipboard))
                        Paste();
                });
            }
        }
        return true;
    }

    QWidget* box_;
    QWidget* surface_;
    QWidget* keys_ = nullptr;
    Prompts& prompts_;
    bool openingMenu_ = false;
    bool composing_ = false;
};

class LineGuard : public CodePageGuard {
public:
    LineGuard(QLineEdit* box, Prompts& prompts) : CodePageGuard(box, box, prompts), line_(box) {}

    void Watch(QWidget* combo) { WatchToo(combo); }

private:
    bool Editable() const override { return !line_->isReadOnly(); }

    QString Inserted(const QMimeData& data) const override { return data.text(); }

    QString Refused(const QString& inserted) const override {
        if (QString refused = FirstOutsideCodePage(inserted); !refused.isEmpty() || !line_->validator())
            return refused;
        // A validator may change what is typed, into upper case for one.
        QString text = line_->text();
        const int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
        text.replace(start, line_->selectedText().size(), inserted);
        int position = start + static_cast<int>(inserted.size());
        if (line_->validator()->validate(text, position) == QValidator::Invalid)
            return {};
        return BroughtIn(line_->text(), text);
    }

    QAction* TakePaste(QMenu& menu) const override {
        for (QAction* action : menu.actions()) {
            // The box may have connected its item either way.
            if (QObject::disconnect(action, &QAction::triggered, line_, &QLineEdit::paste) ||
                QObject::disconnect(action, SIGNAL(triggered()), line_, SLOT(paste())))
                return action;
        }
        return nullptr;
    }

    void Paste() override { line_->paste(); }

    QLineEdit* line_;
};

template <typename Box>
class LinesGuard : public CodePageGuard {
public:
    LinesGuard(Box* box, Prompts& prompts) : CodePageGuard(box, box->viewport(), prompts), lines_(box) {}

private:
    bool Editable() const override { return !lines_->isReadOnly(); }

    QString Inserted(const QMimeData& data) const override {
        // A box of plain text still takes markdown, when the source offers that first, and holds what it reads as:
        // an entity becomes its character there.
        QString text = data.text();
        if (data.hasFormat("text/markdown"))
            text += QTextDocumentFragment::fromMarkdown(QString::fromUtf8(data.data("text/markdown"))).toPlainText();
        if constexpr (std::is_same_v<Box, QTextEdit>) {
            // Both, for what the box makes of them depends on the formats the source offers.
            if (lines_->acceptRichText() && data.hasHtml())
                text += QTextDocumentFragment::fromHtml(data.html()).toPlainText();
        }
        return text;
    }

    QAction* TakePaste(QMenu& menu) const override {
        for (QAction* action : menu.actions()) {
            if (action->objectName() == "edit-paste") {
                QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
                return action;
            }
        }
        return nullptr;
    }

    void Paste() override { lines_->paste(); }

    Box* lines_;
};

} // namespace

void KeepToCodePage(QLineEdit* box, Prompts& prompts) {
    new LineGuard(box, prompts);
}

void KeepToCodePage(QComboBox* box, Prompts& prompts) {
    if (QLineEdit* text = box->lineEdit())
        (new LineGuard(text, prompts))->Watch(box);
}

void KeepToCodePage(QPlainTextEdit* box, Prompts& prompts) {
    new LinesGuard<QPlainTextEdit>(box, prompts);
}

void KeepToCodePage(QTextEdit* box, Prompts& prompts) {
    new LinesGuard<QTextEdit>(box, prompts);
}

} // namespace toolkit
