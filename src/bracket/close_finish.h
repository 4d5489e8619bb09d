#pragma once

#include "bracket/close_record.h"
#include "tournament/app_state.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace bracket {

/// Tries until `attempt` succeeds or the operator, told `failed` each time, gives up, which gives false.
bool Retrying(AppState& state, const QString& failed, const std::function<bool()>& attempt);

/// A record whose close can't be told, and that the open tournament, as it stood before that close, awaits: its close
/// takes the record's place when it holds the very same entries.
struct AwaitedClose {
    QString Path;
    CloseRecord Record;
    /// What its opening tells.
    QString Told;
    /// What the close of the open tournament tells when its entries are not the record's, which it keeps.
    QString Differs;
};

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
    /// The record at which the finish stopped, which the open tournament's close may take the place of; not in `Told`.
    std::optional<AwaitedClose> Awaited;
};

/// Whether a close happened: a record marked `Saved` did, and so did one whose tournament the file at `openPath` holds
/// closed; else the file where its tournament lay tells, saved closed or still open. Unknown when no file tells. With
/// the answer comes the file that proves a landing, where it lies.
enum class Landed { Yes, No, Unknown };
struct CloseLanding {
    Landed Is = Landed::Unknown;
    /// The file that holds the record's tournament closed; empty when none does, though a `Saved` mark says it landed.
    QString ClosedFile;
};
CloseLanding CloseLanded(const CloseRecord& record, const QString& openPath);

/// The open tournament lies elsewhere than the record's, holding its tournament as it stood before the close: its
/// file holds the name, the draw date and the players' Id#s of the record's, open, or the record awaits that very file.
bool AwaitedBy(const CloseRecord& record, const AppState& state);

/// The close in hand takes the place of the earlier record whose tournament it is, when it holds the record's name,
/// date and every one of its players at his position with the very same entry: each history is then decided by what
/// the earlier close found, and the close names the record that it supersedes. False, and nothing changed, otherwise.
bool TakeOver(CloseRecord& close, const QString& earlierPath, const CloseRecord& earlier);

/// Finishes every close of the player file that is not finished, oldest first, from their records alone (see
/// `CloseRecord`): each player is decided by his history as the close found it. `only` is the record of the close in
/// hand, which alone is then finished, and of which only what went wrong is told.
FinishedCloses FinishCloses(AppState& state, const QString& only = {});

} // namespace bracket
