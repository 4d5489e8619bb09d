#pragma once

#include "tournament/app_state.h"

#include <vector>

namespace window {

enum class MenuChoice {
    /// A line that is there to be read.
    Nothing,
    Position,
    FlashContender,
    EditResult,
    Win,
    Lose,
    LosersPath,
    ReturnToWaiting,
    ReturnToInProgress,
    PlayerInfo,
    Announce,
};

struct MenuLine {
    const char* Name;
    QString Caption;
    MenuChoice Does = MenuChoice::Nothing;
    bool Enabled = true;
    bool OpensGroup = false;
};

/// The pop-up menu of a slot, or of its player's name at a table. Empty for a slot that has none.
std::vector<MenuLine> PlayerMenu(const AppState& state, int slot, bool atTable);

} // namespace window
