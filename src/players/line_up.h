#pragma once

#include "tournament/app_state.h"

#include <optional>

// The order of the roster is the starting line-up. After the draw every command here refuses, with a message.

namespace players {

/// Going back to a random line-up frees the pot numbers.
void SetLineUpMode(AppState& state, LineUpMode mode);

/// Shuffles the roster; seeded players keep their positions. False when it was refused.
bool Randomize(AppState& state);

void SetSeeded(AppState& state, int position, bool seeded);

/// The pot number that the player at `position` drew, or 0.
int PotNumber(const TourRecord& tour, int position);
std::optional<int> HolderOfNumber(const TourRecord& tour, int number);

/// Gives a free pot number to the player at `position`, or takes his own back, and sorts the roster by number.
void PickNumber(AppState& state, std::optional<int> position, int number);

/// The roster has been shuffled or, in a manual line-up, everybody has a number.
bool IsLineUpComplete(const TourRecord& tour);

/// How often the roster has been shuffled, in words.
QString RandomizedText(const TourRecord& tour);

} // namespace players
