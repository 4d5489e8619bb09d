#pragma once

#include "base/files.h"
#include "tournament/app_state.h"

namespace tournament {

/// Writes the open tournament to its file, asking for a name when it has none. False when nothing was written;
/// unless he cancelled, the operator has been told why. A write that the disk did not confirm counts as saved, and is
/// told as such.
bool SaveTour(AppState& state);
/// Whether the hall profile holds what names the place of a tournament, which every save asks; the operator is told
/// when it doesn't.
bool HallAllowsSaving(AppState& state);
/// Saves a tournament that has a file, as `SaveTour` does once the hall allows it, and tells nothing: what came of it
/// is for the caller to tell with its own.
[[nodiscard]] Replacement SaveNamedTourUntold(AppState& state);

bool SaveAsTour(AppState& state);

/// Saves when auto-save is active, and never a simulation, nor a tournament whose save has just been refused as it
/// stands.
void AutoSave(AppState& state);

/// Ties the open tournament to the file at `path`: its title, its path and its display name. The title is the file's
/// name unless the operator typed another, such as the name without its ".tor".
void UpdateTourName(AppState& state, const QString& path, const QString& title = {});

} // namespace tournament
