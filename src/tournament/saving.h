#pragma once

#include "base/files.h"
#include "tournament/app_state.h"

namespace tournament {

/// Writes the open tournament to its file, asking for a name when it has none, unless the file holds it already. False
/// when nothing was written; unless he cancelled, the operator has been told why. A write that the disk did not confirm
/// counts as saved, and is told as such. Where the file holds all that the operator did but not the program's
/// decisions on the roster lines, only those are put in, and where they can't be yet, that is not told here.
bool SaveTour(AppState& state);
/// Whether the hall profile holds what names the place of a tournament, which every save asks; the operator is told
/// when it doesn't.
bool HallAllowsSaving(AppState& state);
/// Saves a tournament that has a file, as `SaveTour` does once the hall allows it, and tells nothing: what came of it
/// is for the caller to tell with its own.
[[nodiscard]] Replacement SaveNamedTourUntold(AppState& state);

bool SaveAsTour(AppState& state);

/// Leaving the open tournament keeps the seconds of its running table clocks, which no other save is made for: they
/// need saving where its file holds all else of it, and can be written. A file that can't be stays as it is, since
/// those seconds are all that it lacks.
bool ClocksUnsaved(const AppState& state);
/// Writes the open tournament for its table clocks, as leaving it does where `ClocksUnsaved`. False when that failed,
/// which is told; the record then keeps the seconds that its file holds, so that nothing else of it needs saving.
bool SaveClocks(AppState& state);

/// Tells, as a failed save does, that the open tournament's file can't be written, for a command that is not to be
/// carried out unless what it does is saved at once. False when it can be, as far as can be known before writing.
bool RefuseIfUnwritable(AppState& state);

/// Saves when auto-save is active and the file doesn't hold the tournament, and never a simulation, nor a tournament
/// whose save has just been refused as it stands, and told.
void AutoSave(AppState& state);

/// What came of keeping the open tournament's file beside itself before a write.
struct FirstWriteCopy {
    /// No copy could be made, and nothing may be written.
    std::optional<Failure> Failed;
    /// Where the file as it was is kept; empty when no copy was to be made.
    QString Kept;
};

/// Keeps the open tournament's file beside itself as it was when its opening could not and the write about to be made
/// can land. `TellKept` tells where, once that write is over.
FirstWriteCopy KeepBeforeFirstWrite(AppState& state);
void TellKept(AppState& state, const FirstWriteCopy& copy);
/// What is told of a file whose copy could not be made, so that nothing was written.
QString NoCopyToKeep(const QString& path);

/// Ties the open tournament to the file at `path`: its title, its path and its display name. The title is the file's
/// name unless the operator typed another, such as the name without its ".tor".
void UpdateTourName(AppState& state, const QString& path, const QString& title = {});

} // namespace tournament
