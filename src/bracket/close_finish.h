#pragma once

#include "bracket/close_record.h"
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
    /// A close could not be finished (a write given up, a record or the player file that can't be read, a tournament
    /// whose file can't tell whether it closed): the closes from there on were not finished, and none is made.
    bool GaveUp = false;
    /// What lets a close go on when one could not be finished.
    QString Until;
    /// What the operator is to be told, a text to a close.
    QStringList Told;
};

/// Whether a close happened: a record marked `Saved` did; else the file where its tournament lay tells, saved closed
/// or still open, and where no file lies there any more, the tournament open at `openPath` if it is that one, renamed.
/// Unknown when no file tells.
enum class Landed { Yes, No, Unknown };
Landed CloseLanded(const CloseRecord& record, const QString& openPath);

/// Finishes every close of the player file that is not finished, oldest first, from their records alone (see
/// `CloseRecord`): each player is decided by his history as the close found it. `only` is the record of the close in
/// hand, which alone is then finished, and of which only what went wrong is told.
FinishedCloses FinishCloses(AppState& state, const QString& only = {});

} // namespace bracket
