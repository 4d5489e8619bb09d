#pragma once

#include "players/player_form.h"
#include "tournament/app_state.h"

#include <optional>

namespace players {

/// The Id# that stands for a record which has not been written yet.
constexpr int NewRecord = 0;

/// Why a record can't be saved as it was typed.
struct Refusal {
    QString Message;
    /// The field to correct; nothing when it is the sex or the team mark.
    std::optional<PlayerForm::Field> Field;
};

/// `shown` is the form as it was filled from record `id`, `edited` what the operator has made of it.
std::optional<Refusal> CheckEdits(const AppState& state, int id, const PlayerForm& shown, const PlayerForm& edited);

/// Writes edits that `CheckEdits` accepts, and carries a new alias or sex into the open tournament. Gives the
/// record's Id#, or nothing after telling the operator that it could not be written.
std::optional<int> SavePlayer(AppState& state, int id, const PlayerForm& shown, const PlayerForm& edited);

/// Asks, then takes a player off the listing and out of his teams. His alias stays: old brackets still show it.
bool DeletePlayer(AppState& state, int id);

} // namespace players
