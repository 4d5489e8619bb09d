#pragma once

#include "toolkit/limited_box.h"

namespace setup {

/// A box for one paragraph of limited length.
class FootnoteBox : public toolkit::LimitedBox<QPlainTextEdit> {
    Q_OBJECT
public:
    FootnoteBox(int maxLength, QWidget* parent);

    /// Leaves the text alone while it is being typed.
    void Show(const QString& text);

signals:
    /// After each change by the operator.
    void Edited();

private:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace setup
