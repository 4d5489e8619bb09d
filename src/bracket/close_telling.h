#pragma once

#include "base/failure.h"
#include "bracket/close_record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the operator is told of the closes that a finish finishes, or can't: the deciding and the writing lie in
// close_finish.cpp.

namespace bracket {

/// What a finish of one close's record came to, as its telling needs it.
struct Finished {
    /// The entries that this finish wrote.
    int Written = 0;
    /// The operator cancelled a write that failed, or the player file could not be read: the players not yet written
    /// stay in the record.
    bool GaveUp = false;
    bool Unreadable = false;
    /// Players whose history was changed since the close found it: left as they are, named, and out of the record.
    QStringList Changed;
    /// Players whose record at their Id# the player file doesn't prove to be theirs: the record keeps them.
    QStringList Apart;
    /// Players kept apart whose record holds their alias again, renamed, so that it can't be told whether it is
    /// theirs: the record keeps them.
    QStringList CantTell;
    /// The tournament's file that could not be given, or whose disk did not confirm, the lines that this finish kept
    /// apart or bound again.
    QString DecisionsFailed, DecisionsUnconfirmed;
    /// Where the tournament's file lay that is no longer there to take them.
    QString DecisionsNowhere;
    /// The disk did not confirm the histories that were written, which count as written; and whether the operator is
    /// to be told so, which he is once a folder.
    bool HistoriesUnconfirmed = false, TellsUnconfirmed = false;
    /// What became of the record once its players were decided, when that did not go as it should: why it could not
    /// be removed or written anew, so that it still lists players who are decided, or why the disk did not confirm
    /// that change.
    std::optional<Failure> RecordKept;
    std::optional<Failure> RecordUnconfirmed;
    /// The record was taken away, rather than written anew with the players still to record.
    bool RecordRemoved = false;
    /// The record could not let go, or mark settled, the players that this finish decided: it lists them as still to
    /// write, so that a later close would find them changed, and holds up every close until it can be changed.
    bool Unsettled = false;
    /// Why the record could not take the histories of the lines bound again, found before any entry is written.
    std::optional<Failure> FoundUnwritten;
};

/// What the finish of a damaged record found of each player whose line is whole, from his history as it stands.
struct DamagedRecord {
    /// His history holds the entry.
    std::vector<CloseRecord::Player> Recorded;
    /// It does not, and is as the close found it: the operator is to enter these by hand.
    std::vector<CloseRecord::Player> Missing;
    /// It does not, but was changed since the close found it: it may hold the entry that the line held before the
    /// damage, so the operator is to check these.
    std::vector<CloseRecord::Player> Changed;
    /// Whether it does can't be told: his record could not be read, or is not his.
    std::vector<CloseRecord::Player> Unknown;
    /// Why it can't be told: the records at their Id#s are not theirs now, the player file at `PlayerPath` could not
    /// be read, or the record does not say which player file it is of, or names another.
    enum class Why { NotTheirs, Unread, OtherDatabase } Unknowable = Why::NotTheirs;
    QString PlayerPath;
};

/// A player as the operator is told of him: his alias and his Id#.
QString Named(const CloseRecord::Player& player);

/// What the operator is told of a finish; the close of the tournament in hand says nothing of what it wrote as it
/// should, nor of a record whose write its save told the disk did not confirm.
QString Told(const QString& tourName, const Finished& finished, bool inHand, const QString& playerPath,
             const QString& recordPath, const QStringList& toldUnconfirmed);

/// Why a file could not be read, without its path, which the message names already.
QString Why(const Failure& error, const QString& path);
/// The folder out of which a record is moved to give its results up.
QString FolderOf(const QString& path);

/// What the operator is asked when the histories can't be written, each time until he gives up.
QString HistoriesUnwritten(const QString& playerPath);
/// A record that can't be read, which holds up every close.
QString RecordUnread(const QString& path, const Failure& error);
/// A record of another player database, left for it.
QString OtherDatabase(const QString& tourName);
/// A record that could not be removed once a later close that took its place had landed, which holds up every close.
QString SupersededNotRemoved(const QString& path, const Failure& error, const CloseRecord& superseding);
/// A record that could not be removed though its close never landed, which the next finish removes.
QString UnlandedNotRemoved(const QString& path, const Failure& error, const CloseRecord& record);
/// A damaged record, with what its whole lines and the histories still tell; `movedTo` is empty when it could not be
/// moved aside.
QString Damaged(const QString& path, const CloseRecordFile::Remains& legible, const DamagedRecord& found,
                const QString& movedTo);
/// The files of a close that the disk did not confirm: its tournament's file, its record, or both.
QString CloseUnconfirmed(const QStringList& named, const QString& recordPath);

/// What lets a close go on while a record can't be read, can't be removed, or its finish has stopped.
QString UntilReadable();
QString UntilRemoved();
QString UntilFinished(const Finished& finished);
/// What lets a close go on while the record of an earlier one can't be decided from its files.
QString UntilTold(const CloseRecord& record);
/// What the operator is told of such a record.
QString Undecided(const QString& path, const CloseRecord& record);
/// What the opening of a tournament that such a record awaits tells.
QString Waits(const QString& path, const CloseRecord& record);
/// What the close of that tournament tells when its entries are not the record's.
QString Differs(const QString& path, const CloseRecord& record);

} // namespace bracket
