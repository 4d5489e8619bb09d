/*
 * Keeps a text to a single paragraph by ignoring Enter and turning pasted line breaks into blanks.
 */
#include "setup/ui/footnote_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>

namespace setup {

FootnoteBox::FootnoteBox(int maxLength, QWidget* parent) : LimitedBox({.Capacity = maxLength}, parent) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &FootnoteBox::Edited);
}

void FootnoteBox::Show(const QString& text) {
    if (hasFocus() || text == toPlainText())
        return;
    // Without the blocker, setPlainText would raise textChanged, and with it Edited, as if the
    // operator had typed.
    const QSignalBlocker notAnEdit(this);
    setPlainText(text);
}

void FootnoteBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        LimitedBox::keyPressEvent(event);
}

void FootnoteBox::insertFromMimeData(const QMimeData* source) {
    QMimeData oneLine;
    // A pasted "a\r\nb" becomes "a b".
    oneLine.setText(source->text().remove(u'\r').replace(u'\n', u' '));
    LimitedBox::insertFromMimeData(&oneLine);
}

} // namespace setup
