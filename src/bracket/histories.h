#pragma once

#include "tournament/app_state.h"

namespace bracket {

/// The first half of the close: notes each ranked player's place group, rating and level on the roster, marks the
/// tournament closed and saves it. Before that save it leaves beside the file a record of the histories to write
/// (`CloseRecord`), which `RecordResults` takes away after the last of them. False when either could not be written,
/// and then the tournament is as it was, open, and the operator has been told. A tournament without a file is given
/// one first, still open.
bool SaveClosed(AppState& state);

/// The second half: adds the tournament to the histories that the close's record lists, marking in it who is being
/// written, and removes the record after the last. Whatever can't be recorded is told, and stays in the record for
/// the next opening.
void RecordResults(AppState& state);

/// When a tournament is opened: finishes a close that this program began and did not finish, from its record alone,
/// writing to no player whose entry is there already, and tells the operator. A tournament without such a record
/// opens without a write. A record that is damaged, or not of this tournament, is kept aside and told, and nothing is
/// written from it. Gives how many entries were written; none without the player database or in a simulation.
int CompleteResults(AppState& state);

} // namespace bracket
