#pragma once

#include "setup/ui/section.h"

namespace setup {

/// The handicap half of "3) Elim. / Hcp".
class HandicapSection : public Section {
    Q_OBJECT
public:
    HandicapSection(AppState& state, QWidget* parent);

signals:
    /// The handler returns once the handicap window is closed again.
    void TablesRequested();
    /// The player at this roster position lacks a rating.
    void PlayerPointedAt(int position);

private:
    void Choose(HandicapMode mode);
    void Refresh() override;

    OptionGroup* choice_;
    QPushButton* tableButton_;
};

} // namespace setup
