#pragma once

#include "setup/ui/section.h"

#include <functional>

namespace players {

/// "Randomize" and "Draw", the last steps of the set-up.
class DrawButtons : public setup::Section {
    Q_OBJECT
public:
    /// `settleEdits` is run before the draw, which fixes the players' levels, and stops it by returning false.
    DrawButtons(AppState& state, std::function<bool()> settleEdits, QWidget* parent);

signals:
    void Shuffled();
    /// The tournament has started.
    void Drawn();
    void DrawRefused();

private:
    void Refresh() override;

    QPushButton* drawButton_;
};

} // namespace players
