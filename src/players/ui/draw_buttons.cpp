/*
 * Offers the shuffle and the draw and reports their outcome by signals. Only the draw settles open
 * edits first; if that fails, it sends no signal at all, not even `DrawRefused`.
 */
#include "players/ui/draw_buttons.h"

#include "players/draw.h"
#include "players/line_up.h"
#include "toolkit/theme.h"

namespace players {

DrawButtons::DrawButtons(AppState& state, std::function<bool()> settleEdits, QWidget* parent)
    : Section("drawButtons", state, parent) {
    QPushButton* randomizeButton = Button("Command5", "Randomize", [this] {
        if (Randomize(state_))
            emit Shuffled();
    });
    drawButton_ = Button("cmdAssign", "Draw", [this, settleEdits = std::move(settleEdits)] {
        if (!settleEdits())
            return;
        if (Draw(state_))
            emit Drawn();
        else
            emit DrawRefused();
    });
    drawButton_->setFont(toolkit::ToQFont(setup::HeadingType));
    drawButton_->setMinimumWidth(46);
    DropMargins();
    AddRow({randomizeButton, drawButton_});
}

void DrawButtons::Refresh() {
    // Only the color tells that the draw is due, from two players on. The button stays enabled,
    // and `Draw` decides.
    const bool ready = !tour_.IsDrawn() && RosterCount(tour_) >= 2;
    toolkit::SetBackColor(drawButton_, ready ? toolkit::Brass : toolkit::FromQColor(palette().button().color()));
}

} // namespace players
