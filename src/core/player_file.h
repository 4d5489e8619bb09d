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
    /// Writes `Count()` into record 1, flushed. False when the file can't be written.
    [[nodiscard]] bool RepairCount();
    bool IsFull() const { return count_ >= Capacity; }
    bool Holds(int id) const { return id >= 1 && id <= count_; }

    /// The eight characters that tournaments are bound to; "DBNOTSET" until the first record is written.
    QString DatabaseId() const;

    /// Nothing for an Id# outside 1..Count(), or when the file can't be read.
    std::optional<PlayerRecord> Read(int id) const;

    /// Visits every record in the order of their Id#s. False when the file can't be read to its end.
    bool ForEach(const std::function<void(int id, const PlayerRecord&)>& visit) const;

    /// Reads a record afresh, lets `edit` change it, and writes it back if it differs.
    [[nodiscard]] bool Change(int id, const std::function<void(PlayerRecord&)>& edit);

    /// The same for many records, with one wait for the disk. Nothing is written unless every Id# exists.
    [[nodiscard]] bool Change(std::span<const int> ids, const std::function<void(int id, PlayerRecord&)>& edit);

    /// The new record's Id#; nothing when the file is full or can't be written. The first record names the database
    /// `newDatabaseId`. Commands go through `AppState::AppendPlayer`, which keeps the open tournament bound.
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
};

/// What the operator is told when the count in record 1 is not the number of records.
QString MiscountedPlayerFile(const PlayerFile& players);

/// What a caller raises when `PlayerFile::ForEach` did not reach the last record.
inline Failure UnreadablePlayerFile() {
    return {Failure::InputOutput, "The player database cannot be read"};
}
