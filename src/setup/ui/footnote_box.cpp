#include "setup/ui/footnote_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>

namespace setup {

FootnoteBox::FootnoteBox(int maxLength, QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this, maxLength] {
        const int excess = static_cast<int>(toPlainText().size()) - maxLength;
        if (excess <= 0) {
            emit Edited();
            return;
        }
        // What has just been typed or pasted lies before the cursor.
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText();
    });
}

void FootnoteBox::Show(const QString& text) {
    if (hasFocus() || text == toPlainText())
        return;
    const QSignalBlocker notAnEdit(this);
    setPlainText(text);
}

void FootnoteBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QPlainTextEdit::keyPressEvent(event);
}

void FootnoteBox::insertFromMimeData(const QMimeData* source) {
    insertPlainText(source->text().remove(u'\r').replace(u'\n', u' '));
}

} // namespace setup
