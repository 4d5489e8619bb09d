#pragma once

#include "tournament/app_state.h"

#include <array>
#include <optional>

// How many games it takes to win a match.

namespace setup {

/// The elements of `TourRecord::RaceTable` that hold the races by side.
constexpr int LosersRace = 5;
constexpr int WinnersRace = 6;
inline constexpr std::array SideRaces{WinnersRace, LosersRace};
inline constexpr std::array SideCaptions{"Winner side:", "Loser side:"};

/// The short names of rounds 1 to 6.
inline constexpr std::array<const char*, RaceRounds> RoundCaptions{"32th", "16th", "8th", "4th", "2nd", "Fin"};

/// The element of `TourRecord::RaceTable` that box 0 to 5 shows in a mode; nothing when the mode leaves it unused.
std::optional<int> RaceInBox(RaceMode mode, int box);

/// A typed race, brought within 1 to 25. The operator is told of one that was too long.
std::int16_t CheckRace(Prompts& prompts, const QString& typed);

/// Stores the mode. The two races whose boxes change their meaning go back to the hall's defaults.
void SelectRacing(AppState& state, RaceMode mode);

/// The operator's choice of a mode. False, after telling him, while handicap table #2 drives the races.
bool ChooseRaceMode(AppState& state, RaceMode mode);

} // namespace setup
