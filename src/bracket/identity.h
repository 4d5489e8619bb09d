#pragma once

#include "tournament/app_state.h"

#include <optional>

namespace bracket {

/// The aliases of the open tournament lead to records of the player database.
inline bool HasPlayerRecords(const AppState& state) {
    return state.DatabaseSupport && !state.IsSimulation();
}

enum class WithLevel : bool { No, Yes };

/// A player's full name, or a team's display name: "Ann Smith / Lvl: 5 (A+)". It is "Ann (Alias)" when none is known,
/// and "Data Error" for an alias that is not on the roster.
QString GetMainID(const AppState& state, const QString& alias, WithLevel withLevel = WithLevel::No);

/// None for a player who has no record, or no rating that is in the hall's list.
std::optional<double> RatingOf(const AppState& state, const QString& alias);

/// The alias that the spinning wheel shows for a roster position.
QString GetWheelId(const AppState& state, int position);

} // namespace bracket
