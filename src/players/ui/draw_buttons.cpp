#include "players/ui/draw_buttons.h"

#include "players/line_up.h"
#include "toolkit/theme.h"

namespace players {

DrawButtons::DrawButtons(AppState& state, QWidget* parent) : Section("drawButtons", state, parent) {
    QPushButton* randomizeButton = Button("Command5", "Randomize", [this] {
        if (Randomize(state_))
            emit Shuffled();
    });
    DropMargins();
    AddRow({randomizeButton});
}

void DrawButtons::Refresh() {}

} // namespace players
