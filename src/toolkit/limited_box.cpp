#include "toolkit/limited_box.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocumentFragment>

namespace toolkit {
namespace {

/// Every kind of line break a text may bring, as the box holds it.
QString BreaksAsTheBoxHoldsThem(QString text) {
    return text.replace("\r\n", "\n")
        .replace(u'\r', u'\n')
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

/// The text that a key would type into a box; nothing for a key that types nothing.
QString Typed(const QKeyEvent& key, bool tabChangesFocus) {
    if (key.matches(QKeySequence::InsertParagraphSeparator) || key.matches(QKeySequence::InsertLineSeparator))
        return "\n";
    const QString text = key.text();
    if (text.isEmpty())
        return {};
    // As the box itself takes keys: a format character (a soft hyphen, a joiner) is typed whatever is held with it;
    // held with Ctrl alone, any other key is a shortcut, undo and redo among them.
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return text;
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const bool pair = first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate();
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse || pair || (first == u'\t' && !tabChangesFocus))
        return text;
    return {};
}

} // namespace

int TextLimit::Stored(const QString& text) const {
    return static_cast<int>(text.size() + (BreaksAsTwo ? text.count(u'\n') : 0));
}

QString TextLimit::Fitting(const QString& text, int room) const {
    const QString held = BreaksAsTheBoxHoldsThem(text);
    qsizetype end = 0;
    for (int used = 0; end < held.size();) {
        // A pair of surrogates is one character, never split.
        const int width =
            held[end].isHighSurrogate() && end + 1 < held.size() && held[end + 1].isLowSurrogate() ? 2 : 1;
        used += held[end] == u'\n' && BreaksAsTwo ? 2 : width;
        if (used > room)
            break;
        end += width;
    }
    return held.first(end);
}

template <typename Box>
LimitedBox<Box>::LimitedBox(TextLimit limit, QWidget* parent) : Box(parent), limit_(limit) {}

template <typename Box>
void LimitedBox<Box>::keyPressEvent(QKeyEvent* event) {
    if (const QString typed = Typed(*event, this->tabChangesFocus());
        !typed.isEmpty() && !this->isReadOnly() && limit_.Stored(typed) > Room()) {
        event->accept();
        return;
    }
    Box::keyPressEvent(event);
}

template <typename Box>
void LimitedBox<Box>::inputMethodEvent(QInputMethodEvent* event) {
    const QString composed = event->commitString();
    const QString fitting = limit_.Fitting(composed, Room(event->replacementLength()));
    if (composed.isEmpty() || fitting == composed)
        return Box::inputMethodEvent(event);
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(fitting, event->replacementStart(), event->replacementLength());
    Box::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
}

template <typename Box>
void LimitedBox<Box>::dropEvent(QDropEvent* event) {
    // Text that comes from elsewhere lands where it is dropped, beside the selection. Text that doesn't all fit is
    // copied, not moved, so that its source keeps what the box leaves out; where it can't be copied, nothing moves.
    const bool fromElsewhere = event->source() != this && event->source() != this->viewport();
    if (!fromElsewhere || event->dropAction() != Qt::MoveAction || !event->mimeData() ||
        limit_.Stored(BreaksAsTheBoxHoldsThem(Brought(*event->mimeData()))) <=
            limit_.Capacity - limit_.Stored(this->toPlainText()))
        return Box::dropEvent(event);
    if (!event->possibleActions().testFlag(Qt::CopyAction))
        return event->ignore();
    QDropEvent copied(event->position(), Qt::CopyAction, event->mimeData(), event->buttons(), event->modifiers());
    Box::dropEvent(&copied);
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(copied.isAccepted());
}

template <typename Box>
void LimitedBox<Box>::insertFromMimeData(const QMimeData* source) {
    const QString fitting = limit_.Fitting(Brought(*source), Room());
    if (fitting.isEmpty())
        return;
    QMimeData plain;
    plain.setText(fitting);
    Box::insertFromMimeData(&plain);
}

template <typename Box>
int LimitedBox<Box>::Room(int replaced) const {
    return limit_.Capacity - limit_.Stored(this->toPlainText()) +
           limit_.Stored(this->textCursor().selection().toPlainText()) + replaced;
}

template <typename Box>
QString LimitedBox<Box>::Brought(const QMimeData& source) const {
    // Markdown offered first is read as such, even by a box of plain text; HTML only by a box that takes rich text.
    if (const QStringList formats = source.formats(); !formats.isEmpty() && formats.front() == "text/markdown")
        return QTextDocumentFragment::fromMarkdown(QString::fromUtf8(source.data("text/markdown"))).toPlainText();
    if constexpr (std::is_same_v<Box, QTextEdit>) {
        if (this->acceptRichText() && source.hasHtml())
            return QTextDocumentFragment::fromHtml(source.html()).toPlainText();
    }
    return source.text();
}

template class LimitedBox<QPlainTextEdit>;
template class LimitedBox<QTextEdit>;

} // namespace toolkit
