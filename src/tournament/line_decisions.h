#pragma once

#include "base/files.h"
#include "tournament/app_state.h"
#include "tournament/binding.h"

#include <optional>
#include <span>
#include <vector>

/// The program's decisions on the roster lines of a tournament: whether the record at a line's Id# is that line's
/// player, made at its opening and at its close, told to the operator, and put into its file.
namespace tournament {

/// Renames the lines of `tour`, read from `path`, whose record the editor renamed, and keeps apart those whose record
/// the player file doesn't prove to be theirs, told in one message at each opening; lines that can't be read to tell
/// are named, and left undecided. The decisions go into the file before the operator is told; those that it could not
/// take are in `unstored`.
RosterBinding BindRosterToRecords(AppState& state, TourRecord& tour, const QString& path,
                                  std::vector<LineDecision>& unstored);

/// Puts `decisions` into the tournament's file at `path`, and nothing else: a closed file too, since a decision told
/// to the operator is not made again on later data. Nothing is written where the file holds them already, or is no
/// tournament that can be read. A file of another length than a tournament's takes a tournament's length where it is
/// `opened`, whose opening kept it as it was, and is left as it is otherwise, for its opening to keep and decide.
std::optional<Replacement> StoreDecisions(const QString& path, std::span<const LineDecision> decisions, bool opened);

/// Puts into the open tournament's file, as it stands, the decisions on its roster lines that it could not take when
/// they were made (`AppState::DecisionsUnstored`). False when it still can't; when `leaving` the tournament, the
/// operator is then told, once, that the file can't keep them.
bool StoreUnstoredDecisions(AppState& state, bool leaving);

/// Decides the lines of the open tournament whose record could not be read when it was opened, over its whole roster,
/// and tells the lines that it keeps apart, and the renames, as an opening does; the decisions are in its file at once.
/// False, with nothing decided, while a record or the player file still can't be read.
bool DecideUndecidedLines(AppState& state);

} // namespace tournament
