#pragma once

#include "setup/ui/section.h"

namespace setup {

/// "2) Game"
class GameSection : public Section {
    Q_OBJECT
public:
    GameSection(AppState& state, QWidget* parent);

    /// Puts the cursor where the other game's name is typed.
    void AskForName();

private:
    void Refresh() override;

    OptionGroup* games_;
    toolkit::EntryField* otherGame_;
};

} // namespace setup
