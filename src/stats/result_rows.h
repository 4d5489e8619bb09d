#pragma once

#include "stats/compiled_tour.h"
#include "stats/table.h"

// The two things that the middle grid shows.

namespace stats {

/// A row for each player who was placed, best first.
Table TourResults(const AppState& state, const CompiledTour& compiled);

/// A player's history, as yet without a tournament.
Table EmptyHistory();
/// His row for a tournament in which he had that roster position.
Row HistoryRow(const AppState& state, const CompiledTour& compiled, int position);

} // namespace stats
