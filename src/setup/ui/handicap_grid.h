#pragma once

#include "tournament/app_state.h"

#include <QWidget>

class QKeyEvent;
class QLineEdit;

namespace setup {

/// Shows one handicap table as a square of spots. Its green cells are edited in place.
class HandicapGridView : public QWidget {
    Q_OBJECT
public:
    HandicapGridView(AppState& state, QWidget* parent);

    /// `NoHandicapTable` leaves the square empty.
    void ShowTable(int table);

    /// Stores the edit in hand, if there is one, and hides the editor.
    void CloseEditor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// Both from 1.
    struct Cell {
        int Row = 0;
        int Column = 0;
    };

    static QRect PlaceOf(Cell cell);
    bool IsEditable(Cell cell) const;
    void PaintCell(QPainter& painter, Cell cell) const;

    void Pick(Cell cell);
    void CellShow(Cell cell);
    void SpotCheck();
    /// True for a key that the editor must not see.
    bool TakeKey(const QKeyEvent& event);
    bool MoveEditor(int key);
    bool RefuseCharacter(QChar typed);

    AppState& state_;
    QLineEdit* editor_;
    int table_ = NoHandicapTable;
    Cell edited_;
    bool inUseCautioned_ = false;
};

} // namespace setup
