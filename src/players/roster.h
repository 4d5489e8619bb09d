#pragma once

#include "tournament/app_state.h"

#include <optional>
#include <vector>

namespace players {

/// Where the roster holds a record of this computer's database, whose Id#s mean nothing to another's tournament.
std::optional<int> PositionOf(const AppState& state, int id);

/// Whether a roster line of the open tournament shows `alias`, in any letter case, for another than Id# `ownId`. A line
/// whose record is lost keeps its alias there, though no record holds it.
bool AliasOnRoster(const AppState& state, const QString& alias, int ownId);

/// Makes the rows at the positions of `order` the whole roster, in that order. A row moves with all that belongs to it.
void Reorder(TourRecord& tour, const std::vector<int>& order);

/// Asks, naming the money that goes with the row, then takes a player off the roster. Only before the draw.
bool RemoveFromRoster(AppState& state, int position);

/// "$ Paid:" of the roster card.
void ApplyPaid(AppState& state, int position, const QString& typed);

/// Marks a registration as made by e-mail, or takes the mark off.
void ToggleEmailRegistration(AppState& state, int position);

} // namespace players
