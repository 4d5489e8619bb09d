#pragma once

#include "base/failure.h"
#include "base/files.h"
#include "core/player_record.h"
#include "tournament/tour_record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace bracket {

/// The histories that a close has still to write. It lies beside the player file from before the close's first
/// history until every player in it is decided, whatever becomes of the tournament's file, and every close and every
/// opening finishes it from it alone before writing any other history.
struct CloseRecord {
    using History = decltype(PlayerRecord::History);
    struct Player {
        int Position = 0;
        int Id = 0;
        Text<8> Alias;
        /// The very entry that his history takes.
        HistoryEntry Entry;
        /// His history as the close found it. Held so, it takes the entry; held with the entry, it has it; held in any
        /// other way, it was changed since and is left to the operator.
        History Found;
        /// The close, or a finish, found the record at his Id# not his: only a record that holds his own alias is his
        /// again.
        bool KeptApart = false;
        /// False for a line that the close kept apart, whose history it did not read: once his own record binds him,
        /// his history as it stands then is kept as found, before any entry is written.
        bool HistoryRead = true;
        /// A finish wrote his entry, or found it, while the disk had not confirmed the player file, which keeps the
        /// record: he is decided for this record, and later entries in his history say nothing of it. Only his history
        /// found again as the close found it, the write undone, takes the entry again.
        bool Settled = false;
    };

    /// The identity of the player file whose histories these are.
    Text<8> Database;
    /// The tournament's name as its file holds it once closed.
    decltype(TourRecord::TourName) TourName;
    /// What every entry holds.
    decltype(HistoryEntry::Date) Date;
    decltype(HistoryEntry::Tournament) EntryName;
    /// Where the tournament's file lay at its close.
    QString TourPath;
    /// While its file tells nothing, the open file at another path that an opening found holding the tournament as it
    /// stood before this close: the file renamed before the close landed, or a copy made before it. Its own close,
    /// with the very same entries, takes this record's place. Empty when none was found.
    QString Awaits;
    /// The record of an earlier close whose place this close takes: its name beside the player file and the check
    /// that it held. It is given up only once this close has landed.
    struct Superseded {
        QString Name;
        QByteArray Check;
    };
    std::optional<Superseded> Supersedes;
    /// The tournament's file has been saved closed: until then no history is written, and a file that still reads open
    /// says that the close never happened.
    bool Saved = false;
    /// Those still to be written, in the order of writing.
    std::vector<Player> Players;
};

/// The records of the closes not yet finished beside the player file at `playerPath`, oldest first:
/// "Player.plr.kordavex-close-1", "-2" and so on. No temporary and no kept copy is named so.
QStringList CloseRecordsOf(const QString& playerPath);
/// The name of the record of a new close, after every one there.
QString NewCloseRecordPath(const QString& playerPath);

QByteArray EncodeCloseRecord(const CloseRecord& record);
/// The check that the record's file holds as its last line, which names it whatever becomes of its close.
QByteArray CheckOfCloseRecord(const CloseRecord& record);
/// Nothing unless `bytes` are a whole record as `EncodeCloseRecord` writes them, with the check that sums them.
std::optional<CloseRecord> DecodeCloseRecord(QByteArrayView bytes);

/// Replaces the record at `path` atomically.
[[nodiscard]] Replacement WriteCloseRecord(const QString& path, const CloseRecord& record);

/// What reading a close's record found.
struct CloseRecordFile {
    QString Path;
    bool Exists = false;
    /// Why a file there could not be read.
    std::optional<Failure> Error;
    /// Nothing when the file is not a close's record, or is damaged.
    std::optional<CloseRecord> Record;
    /// Of a damaged record, what its whole lines still tell: whose results it held, and for whom.
    struct Remains {
        std::optional<decltype(CloseRecord::Database)> Database;
        std::optional<decltype(CloseRecord::TourName)> TourName;
        std::optional<decltype(CloseRecord::Date)> Date;
        std::vector<CloseRecord::Player> Players;
    } Legible;
};
CloseRecordFile ReadCloseRecord(const QString& path);

} // namespace bracket
