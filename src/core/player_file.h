#pragma once

#include "base/failure.h"
#include "core/player_record.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

/// The player database. It keeps no record in memory, so no stale copy can undo what another window wrote.
/// A write that returns true has reached the disk.
class PlayerFile {
public:
    /// Lists show an Id# in four digits.
    static constexpr int Capacity = 9999;

    /// Creates the file when there is none. False when it can be neither read nor made.
    bool Open(const QString& path);
    QString Path() const { return path_; }

    /// The highest Id#: the number of whole records in the file, whatever record 1 says.
    int Count() const { return count_; }
    /// What record 1 gave as the count, when that differs from `Count()`.
    std::optional<int> StatedCount() const { return statedCount_; }
    /// Whether record 1 counts players that the file no longer holds: Id#s that were given, which no new player may
    /// take. A count beyond `Capacity` is no evidence of anything but damage.
    bool IsCutShort() const { return statedCount_ && *statedCount_ > count_ && *statedCount_ <= Capacity; }
    /// Puts the count right, flushed. A cut-short file is filled as `FillLostIds` does; any other gets the number of
    /// its whole records into record 1. False when the file can't be written, or can't be kept before a fill.
    [[nodiscard]] bool RepairCount();

    /// What filling a cut-short file did.
    struct Fill {
        /// The file as it was, kept beside it; nothing when no copy could be made, and then nothing is written.
        std::optional<QString> Copy;
        /// Placeholders written: the whole of the count's claim, which one 16-bit field in record 1 makes.
        int Added = 0;
        bool Filled = false;
        /// After a fill that failed: whether the file is as it was again.
        bool PutBack = true;
    };
    /// Fills a cut-short file up to its count with the placeholders of its lost players, flushed, once a copy of it is
    /// kept: the bytes of a record cut in two are written over. A fill that fails part-way is cut back to the file as
    /// it was.
    [[nodiscard]] Fill FillLostIds();
    /// The file has bytes but not even record 1 whole: it is nobody's database, but no new player may be written over
    /// it until it is taken away.
    bool IsTorn() const { return torn_; }
    /// Empties a torn file, once a copy of it has been kept.
    [[nodiscard]] bool StartAfresh();
    bool IsFull() const { return count_ >= Capacity; }
    bool Holds(int id) const { return id >= 1 && id <= count_; }
    /// Whether no player has `id`: the file doesn't hold it, or holds the placeholder of a lost player there. False
    /// for a record that can't be read.
    bool IsLost(int id) const;

    /// The eight characters that tournaments are bound to; "DBNOTSET" until the first record is written.
    QString DatabaseId() const;

    /// Nothing for an Id# outside 1..Count() or of a lost player, or when the file can't be read.
    std::optional<PlayerRecord> Read(int id) const;

    /// Visits every record in the order of their Id#s, but the placeholders of lost players. False when the file
    /// can't be read to its end.
    bool ForEach(const std::function<void(int id, const PlayerRecord&)>& visit) const;

    /// Reads a record afresh, lets `edit` change it, and writes it back if it differs. The placeholder of a lost player
    /// is left as it is: nothing meant for one person may reach a number that stands for nobody.
    [[nodiscard]] bool Change(int id, const std::function<void(PlayerRecord&)>& edit);

    /// The same for many records, with one wait for the disk. Nothing is written unless every Id# exists.
    [[nodiscard]] bool Change(std::span<const int> ids, const std::function<void(int id, PlayerRecord&)>& edit);

    /// The new record's Id#, never one that was given before; nothing when the file is full, torn or can't be written.
    /// The first record names the database `newDatabaseId`. Commands go through `AppState::AppendPlayer`, which keeps
    /// the open tournament bound.
    [[nodiscard]] std::optional<int> Append(PlayerRecord record, const QString& newDatabaseId);
    /// After an `Append` that failed: the file could not be put back as it was on the disk, so the next start may
    /// find the record, or a count that includes it.
    bool AppendLeftTraces() const { return appendLeftTraces_; }

    /// Replaces the file at `path` with a copy of records 1..Count().
    [[nodiscard]] bool CopyTo(const QString& path) const;

private:
    QString path_;
    int count_ = 0;
    std::optional<int> statedCount_;
    Text<8> databaseId_;
    bool appendLeftTraces_ = false;
    bool torn_ = false;
};

/// A blank, inactive record that names nobody. A Calcutta bidder too is inactive with a blank alias, but has a name.
bool IsLostPlayer(const PlayerRecord& record);

/// What the operator is told when the count in record 1 is not the number of records. Of a cut-short file, only what
/// it lacks: what was done about it follows.
QString MiscountedPlayerFile(const PlayerFile& players);

/// Why no player is added to a file cut inside its first record.
QString TornPlayerFileTakesNoPlayer(const PlayerFile& players);

/// What a caller raises when `PlayerFile::ForEach` did not reach the last record.
inline Failure UnreadablePlayerFile() {
    return {Failure::InputOutput, "The player database cannot be read"};
}
