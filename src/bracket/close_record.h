#pragma once

#include "base/failure.h"
#include "core/player_record.h"
#include "tournament/tour_record.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace bracket {

/// The histories that a close has still to write. It lies beside the tournament's file from before the close's first
/// history until after its last, and an opening finishes a close cut short from it alone.
struct CloseRecord {
    struct Player {
        int Position = 0;
        int Id = 0;
        Text<8> Alias;
        /// The very entry that his history takes.
        HistoryEntry Entry;
    };
    using History = decltype(PlayerRecord::History);

    /// The tournament's name as its file holds it once closed.
    decltype(TourRecord::TourName) TourName;
    /// What every entry holds.
    decltype(HistoryEntry::Date) Date;
    decltype(HistoryEntry::Tournament) EntryName;
    /// In the order of writing.
    std::vector<Player> Players;
    /// The players before this one have their entry.
    int Done = 0;
    /// Once the player at `Done` is about to be written to: his history as it was just before. What it holds now then
    /// tells whether the write reached it.
    std::optional<History> Before;
};

/// "cup.tor.kordavex-close" beside "cup.tor"; the name of a file whose own is too long for that is cut, and marked by
/// its whole name. No temporary and no name that the program gives anything else ends so.
QString CloseRecordPath(const QString& tourPath);

QByteArray EncodeCloseRecord(const CloseRecord& record);
/// Nothing unless `bytes` are a whole record as `EncodeCloseRecord` writes them, with the check that sums them.
std::optional<CloseRecord> DecodeCloseRecord(QByteArrayView bytes);

/// Replaces the record beside the tournament's file atomically.
[[nodiscard]] std::optional<Failure> WriteCloseRecord(const QString& tourPath, const CloseRecord& record);

struct CloseRecordFile {
    QString Path;
    bool Exists = false;
    /// Why a file there could not be read.
    std::optional<Failure> Error;
    /// Nothing when the file is not a close's record, or is damaged.
    std::optional<CloseRecord> Record;
};
CloseRecordFile ReadCloseRecord(const QString& tourPath);

} // namespace bracket
