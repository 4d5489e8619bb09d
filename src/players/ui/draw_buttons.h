#pragma once

#include "setup/ui/section.h"

namespace players {

/// "Randomize" and "Draw", the last steps of the set-up.
class DrawButtons : public setup::Section {
    Q_OBJECT
public:
    explicit DrawButtons(AppState& state, QWidget* parent = nullptr);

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
