#pragma once

#include "tournament/app_state.h"

#include <array>

namespace setup {

/// A round from which a mixed knock-out can be single elimination.
struct SwitchRound {
    const char* Caption;
    const char* Name;
    /// How many players are left by then, and so how many must have entered.
    int Players;
};

/// Element k is `TourRecord::MixedSwitch` k + 1; a `round` below is such a k.
inline constexpr std::array<SwitchRound, 4> SwitchRounds{
    {{"8th", "8th of final", 32}, {"4th", "4th of final", 16}, {"2nd", "Semi final", 8}, {"Fin", "Final", 4}}};

inline bool SwitchOffered(int round, int players) {
    return players >= SwitchRounds[round].Players;
}

/// The switch round, and every round after it, is played as single elimination.
bool IsKnockOutRound(const TourRecord& tour, int round);

/// Stores the format. Only a mixed knock-out keeps its switch.
void SetFormat(TourRecord& tour, EliminationFormat format);

/// Moves a switch that the field is too small for to the earliest round that it allows, or removes it.
void FitSwitchToField(TourRecord& tour, int players);

/// Turning a round on makes it the switch; turning one off moves the switch to the round after it.
void SetKnockOutRound(AppState& state, int round, bool knockOut);

} // namespace setup
