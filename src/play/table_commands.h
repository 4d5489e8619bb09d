#pragma once

// What the operator does on the tables panel. Each command tells him when it refuses.

#include "play/simulator.h"
#include "tournament/app_state.h"

namespace play {

/// Switches a free table on or off.
void ClickTable(AppState& state, Simulator& simulator, int table);

/// Puts the waiting match of `slot` on a table. True when it was accepted; the caller then announces it.
bool DropMatch(AppState& state, Simulator& simulator, int table, int slot);

/// A player's name was dropped on a table, in place of his match's rack.
void RefusePlayerDrop(AppState& state);

void ChooseMinutesPerGame(AppState& state, int minutes);

/// The choices of minutes per game are the multiples of this, up to `MostMinutesPerGame`.
constexpr int MinutesPerGameStep = 5;
constexpr int MostMinutesPerGame = 120;

} // namespace play
