#pragma once

// The hall's tables, numbered from 0. Nothing here asks, saves or emits: the command that calls it does.

#include "bracket/slots.h"

#include <optional>

namespace play {

/// A match is on it.
bool IsBusy(const TourRecord& tour, int table);

/// The number of tables that are switched on.
int OpenTableCount(const TourRecord& tour);

/// Switches a table, which must be free to be switched off.
void TableOn(TourRecord& tour, int table, bool on);

/// Seats the waiting match of `slot` with its race, and takes its rack off the chart. The clock starts, unless a
/// simulated run, which keeps its own time, is under way.
void PutOnTable(AppState& state, int table, bracket::BracketSlot slot);

/// Clears its players, its race and its clock.
void FreeTable(AppState& state, int table);

/// The table at which a player sits.
std::optional<int> TableOf(const TourRecord& tour, const QString& alias);

/// The slot of the first player at a busy table.
std::optional<bracket::BracketSlot> SlotAtTable(const AppState& state, int table);

} // namespace play
