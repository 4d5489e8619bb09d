#pragma once

#include "tournament/app_state.h"

// Who may enter, and how many. These commands refuse what the registrations contradict, and tell the operator why;
// they return true when they stored his choice.

namespace setup {

/// What `TourRecord::MaxEntries` and `TourRecord::PlayersPerTeam` hold until they are chosen.
constexpr int CountNotChosen = 1;
constexpr int FewestEntries = 2;

bool ChooseMinEntries(AppState& state, int entries);

/// A maximum below the number registered is refused in favour of that number.
bool ChooseMaxEntries(AppState& state, int entries);

enum class Entrants { Men, Women, Pros, Amateurs, Teams };

bool IsOpenTo(const TourRecord& tour, Entrants who);
bool SetOpenTo(AppState& state, Entrants who, bool open);

bool ChooseCalcutta(AppState& state, YesNoOption choice);

/// What the registered players have been sold for.
double AuctionTotal(const TourRecord& tour);

} // namespace setup
