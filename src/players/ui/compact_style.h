#pragma once

#include "base/typeface.h"
#include "toolkit/controls.h"

#include <QBoxLayout>
#include <QPushButton>

#include <initializer_list>

// The roster and the database editor hold many controls in narrow columns; these keep them small and alike.

namespace players {

constexpr Typeface CompactType{.Points = 8};
constexpr int FieldHeight = 18;
constexpr int ButtonHeight = 20;

/// A button no wider than its caption needs, unless its layout stretches it.
QPushButton* CompactButton(const QString& name, const QString& caption, QWidget* parent);

/// The words before a field, against its right edge.
toolkit::Label* Caption(const QString& text, QWidget* parent);

/// A control of a row or a sheet, and its share of the spare room. Without a widget it is empty space.
struct Cell {
    Cell(QWidget* widget, int stretch = 0) : Widget(widget), Stretch(stretch) {}

    QWidget* Widget;
    int Stretch;
};

inline const Cell Gap{nullptr, 1};

QHBoxLayout* Row(std::initializer_list<Cell> cells);

/// Gives `panel` a tight vertical layout.
QVBoxLayout* Stack(QWidget* panel, int margin = 0);

/// An ivory panel of a column, holding `parts` one above the other.
QWidget* Sheet(QWidget* parent, std::initializer_list<Cell> parts);

/// `Row` as a widget.
QWidget* Strip(QWidget* parent, std::initializer_list<Cell> cells);

} // namespace players
