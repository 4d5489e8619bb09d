#pragma once

#include "tournament/app_state.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace bracket {

/// Tries until `attempt` succeeds or the operator, told `failed` each time, gives up, which gives false.
bool Retrying(AppState& state, const QString& failed, const std::function<bool()>& attempt);

struct FinishedCloses {
    /// The entries written.
    int Written = 0;
    /// A write was given up, or the player file could not be read: the closes from there on were not finished.
    bool GaveUp = false;
    /// What the operator is to be told, a text to a close.
    QStringList Told;
};

/// Finishes every close of the player file that is not finished, oldest first, from their records alone (see
/// `CloseRecord`): each player is decided by his history as the close found it. `own` is the record of the close in
/// hand, if any, of which only what went wrong is told.
FinishedCloses FinishCloses(AppState& state, const QString& own = {});

} // namespace bracket
