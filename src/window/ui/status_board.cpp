/*
 * Stacks six labels on a clickable board and fills them from bracket::StatusLines, once at the
 * start and again at each tour change. A label's row and its index differ: LineOrder sets the row,
 * while lines_ and the object names go by index.
 */
#include "window/ui/status_board.h"

#include "bracket/statuses.h"
#include "toolkit/theme.h"

#include <QVBoxLayout>

namespace window {

using namespace toolkit;

namespace {

constexpr int TotalLine = 4;

/// The total comes last, and lines 1 to 4 stay together, since the simulator's notices run across them.
constexpr std::array LineOrder{0, 5, 1, 2, 3, TotalLine};

} // namespace

StatusBoard::StatusBoard(AppState& state, QWidget* parent) : PictureButton("chalk-board", parent), state_(state) {
    setObjectName("Picture1");
    connect(this, &QAbstractButton::clicked, this,
            [&state] { state.prompts.Tell("Figures on this board are for information purpose only."); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 4, 7);
    column->setSpacing(0);
    for (const int index : LineOrder) {
        auto* line = Make<Label>(Indexed("lblStatus", index), this);
        line->setFont(ToQFont({.Bold = index == TotalLine}));
        SetForeColor(line, index == TotalLine ? Brass : Ivory);
        line->OnClick([&state] { state.prompts.Tell("All these figures are for information purpose only."); });
        column->addWidget(line);
        // Kept by index, not by row, so that Refresh can count straight through the texts: text 5
        // lands in the second row and text 1 in the third.
        lines_[index] = line;
    }

    connect(&state, &AppState::TourChanged, this, &StatusBoard::Refresh);
    Refresh();
}

void StatusBoard::Refresh() {
    // StatusLines may give at most six texts, the size of lines_.
    for (int index = 0; const QString& text : bracket::StatusLines(state_))
        lines_[index++]->setText(text);
}

} // namespace window
