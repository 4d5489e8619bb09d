#pragma once

#include "tournament/app_state.h"

namespace bracket {

/// The first half of the close: finishes every close of the player file that is not finished, notes each ranked
/// player's place group, rating and level on the roster and his history as it stands, marks the tournament closed and
/// saves it. Before that save it leaves beside the player file a record of the histories to write (`CloseRecord`).
/// False when an earlier close could not be finished, a history could not be read, or the record or the file could
/// not be written; the tournament is then as it was, open, and the operator has been told. Where a write was refused,
/// the tournament as it was counts as refused with it (`AppState::TourRefused`), so that the auto-save that follows
/// tells it no second time. A tournament without a file is given one first, still open. A write whose file is at its
/// name but that the disk did not confirm counts as done: the close has landed, and the operator is told so once,
/// naming each such file. The tournament that an earlier record awaits, being its file from before that close, takes
/// that record's place when its entries are the record's to the byte (`TakeOver`), and is refused otherwise.
bool SaveClosed(AppState& state);

/// The second half: writes the histories that the close's record lists, each decided by the history that the close
/// found, and removes the record once every player is decided. Whatever can't be recorded is told, and stays in the
/// record for a later close or opening.
void RecordResults(AppState& state);

/// When a tournament is opened: finishes every close of the player file that is not finished, from their records alone,
/// and tells the operator. A record that is damaged is kept aside and told, and nothing is written from it. Gives how
/// many entries were written; none in a simulation.
int CompleteResults(AppState& state);

} // namespace bracket
