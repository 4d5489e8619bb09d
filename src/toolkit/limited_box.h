#pragma once

#include <QPlainTextEdit>
#include <QTextEdit>

namespace toolkit {

/// How many characters of a record a box of several lines may fill.
struct TextLimit {
    int Capacity = 0;
    /// The record holds a line break as two characters.
    bool BreaksAsTwo = false;

    /// The characters that `text`, as a box holds it, takes in the record.
    int Stored(const QString& text) const;
    /// The longest head of `text` that takes no more than `room` characters of the record; its line breaks as a box
    /// holds them.
    QString Fitting(const QString& text, int room) const;
};

/// A box of several lines that never holds more than its record keeps. The limit stands before the text enters:
/// a key that would overfill the box types nothing, and what is pasted, dropped or composed comes in cut to the
/// room that is left, as plain text. Undo and redo then move only between texts that the record can keep, and what
/// the program itself puts in is shown whole.
template <typename Box>
class LimitedBox : public Box {
public:
    LimitedBox(TextLimit limit, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// The record's characters left for what would replace the selection and `replaced` characters more.
    int Room(int replaced = 0) const;
    /// The text that `source` brings in, as the box would read it.
    QString Brought(const QMimeData& source) const;

    TextLimit limit_;
};

extern template class LimitedBox<QPlainTextEdit>;
extern template class LimitedBox<QTextEdit>;

} // namespace toolkit
