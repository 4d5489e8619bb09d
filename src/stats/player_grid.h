#pragma once

#include "stats/table.h"
#include "tournament/app_state.h"

#include <optional>
#include <vector>

// The player database as a table, with the season's points and the trial of other levels.

namespace stats {

enum PlayerColumn { TypeColumn = 1, PointsColumn, LevelColumn, SimulatedLevelColumn };

/// A row for each record, whose key is its Id#. A failed read is reported.
Table LoadPlayerGrid(AppState& state);

/// A bidder of a Calcutta, or a player who was removed.
bool IsWager(const Row& row);

/// By Id#; nothing for whoever was placed in no tournament.
using Totals = std::vector<std::optional<int>>;

/// Writes every player's total to the database and shows it. A failure is told and leaves the table as it was.
bool StoreTotals(AppState& state, Table& players, const Totals& totals);

/// Shows, beside each stored level, the one that lies `step` from it.
void SimulateLevels(Table& players, int step);

/// Asks, then stores the simulated levels. Whoever has none keeps his level.
void UpdateLevels(AppState& state, Table& players);

} // namespace stats
