#pragma once

#include "bracket/slots.h"

#include <optional>

namespace bracket {

/// The race of the match at `slot`: the games that its winner must take. 0 when a handicap race is not available.
int TellGame(const AppState& state, BracketSlot slot);

/// The games that a match is given time for; 0 without a race.
int GamesCounted(int race);

/// In seconds; none without a race.
std::optional<int> TimeAllowed(int race, int minutesPerGame);

/// The tournament is handicapped by table #2, and the hall's table #2 is not well formed.
bool LacksTable2(const AppState& state);

/// The handicap between two players, "+2/6": "N/A" when there is none, "See manager" when it can't be told.
QString SpotText(const AppState& state, const QString& alias1, const QString& alias2);

} // namespace bracket
