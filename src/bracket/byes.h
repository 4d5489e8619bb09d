#pragma once

#include "bracket/slots.h"

namespace bracket {

/// Empties the bracket, then puts the roster's aliases on their starting slots and byes on the others. A simulation
/// writes its made-up aliases on the roster first.
void PlaceRoster(AppState& state);

/// Carries every bye of a filled first round as far as it goes, on both sides, and gives each pair its state.
void SettleByes(TourRecord& tour, const BracketShape& shape);

/// Settles the byes and starts play: locks the set-up, saves unless it is a simulation, and emits `TourChanged`.
void AssignBye(AppState& state);

/// The same after a late entry, which comes before any result. Pairs that were ready stay together, and those at a
/// table stay there. False when the new bracket could not be saved, which the operator has been told.
bool ReassignStartLineUp(AppState& state);

} // namespace bracket
