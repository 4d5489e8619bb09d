/*
 * Builds the small buttons, captions, rows and panels from which the narrow columns are put
 * together. `Row` makes the bare horizontal layout and `Strip` wraps it in a widget; `Sheet` piles
 * its parts up with `Stack`.
 */
#include "players/ui/compact_style.h"

#include "toolkit/theme.h"

namespace players {

using namespace toolkit;

namespace {

class NarrowButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override {
        constexpr int Padding = 12;
        return {fontMetrics().horizontalAdvance(text()) + Padding, ButtonHeight};
    }

    // The minimum equals the preferred size, so a crowded layout can't squeeze the button until
    // its caption is cut off.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

QPushButton* CompactButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = Make<NarrowButton>(name, parent, caption);
    button->setFont(ToQFont(CompactType));
    return button;
}

Label* Caption(const QString& text, QWidget* parent) {
    auto* caption = new Label(text, parent);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return caption;
}

QHBoxLayout* Row(std::initializer_list<Cell> cells) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setSpacing(3);
    for (const Cell& cell : cells) {
        // A cell without a widget, such as `Gap`, becomes stretch that pushes its neighbours
        // apart.
        if (cell.Widget)
            row->addWidget(cell.Widget, cell.Stretch);
        else
            row->addStretch(cell.Stretch);
    }
    return row;
}

QVBoxLayout* Stack(QWidget* panel, int margin) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(2);
    return column;
}

QWidget* Sheet(QWidget* parent, std::initializer_list<Cell> parts) {
    auto* sheet = new QWidget(parent);
    // Qt hands this font down to child widgets that have set none of their own.
    sheet->setFont(ToQFont(CompactType));
    SetBackColor(sheet, Ivory);
    QVBoxLayout* stack = Stack(sheet, 3);
    // Unlike in `Row`, a part must have a widget here; `Gap` has no place in a sheet.
    for (const Cell& part : parts)
        stack->addWidget(part.Widget, part.Stretch);
    return sheet;
}

QWidget* Strip(QWidget* parent, std::initializer_list<Cell> cells) {
    auto* strip = new QWidget(parent);
    strip->setLayout(Row(cells));
    return strip;
}

} // namespace players
