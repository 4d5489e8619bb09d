#pragma once

#include "base/failure.h"
#include "base/files.h"
#include "core/player_record.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

/// The player database. It keeps no record in memory, so no stale copy can undo what another window wrote.
/// A write that returns true is in the file, and has reached the disk unless `Unconfirmed` says otherwise.
class PlayerFile {
public:
    /// Lists show an Id# in four digits.
    static constexpr int Capacity = 9999;

    /// A file that isn't there is a database without players, which `Append` makes with its first record. False when
    /// it can't be read, or is no ordinary file: a pipe or a device would hold up every read, and is never opened.
    bool Open(const QString& path);
    QString Path() const { return path_; }
    /// Why the last `Open` failed, as told after the file's name: "is a folder", "cannot be read" and the like.
    std::optional<QString> Refusal() const { return refusal_; }

    /// The highest Id#: the number of whole records in the file, whatever record 1 says.
    int Count() const { return count_; }
    /// What record 1 gave as the count, when that differs from `Count()`.
    std::optional<int> StatedCount() const { return statedCount_; }
    /// The bytes after the last whole record.
    qint64 Tail() const { return tail_; }
    /// More whole records than the count in record 1 can give: the file is damaged, and no player is added to it,
    /// since every Id# that could be given is held by a record already.
    bool IsOversized() const { return oversized_; }
    /// The whole records of the file, beyond those that `Count()` can give too.
    qint64 WholeRecords() const { return wholeRecords_; }
    /// The count in record 1 is not the number of records, or part of a record follows the last whole one.
    bool NeedsRepair() const { return count_ > 0 && !oversized_ && (statedCount_ || tail_ > 0); }

    /// The highest Id# that the file proves to have been given, where `heldElsewhere` is the highest that the
    /// tournaments of this database hold: a record cut part-way that the count includes, or an Id# held beyond the
    /// last record. A count is only a number that one damaged byte or an earlier release may have written: it proves
    /// nothing by itself.
    int ProvedGiven(int heldElsewhere) const;

    /// What putting the count right did.
    struct Repair {
        /// The file as it was, kept beside it; nothing when no copy could be made, and then nothing is written.
        std::optional<QString> Copy;
        /// The count now, when it was put right.
        std::optional<int> Count;
        /// Placeholders written for Id#s that were proved to have been given.
        int Added = 0;
        /// After a repair that failed: whether the file is as it was again.
        bool PutBack = true;
    };
    /// Puts the count right, flushed, once a copy of the file is kept: Id#s proved to have been given (see
    /// `ProvedGiven`) are filled with the placeholders of lost players, the bytes of a record cut part-way written
    /// over, and the count becomes the number of records. A repair that fails part-way is undone.
    [[nodiscard]] Repair RepairCount(int heldElsewhere);
    /// The file is there but holds not even record 1 whole, or no byte at all, which the program never leaves: it is
    /// nobody's database, but no new player may be written over it until it is taken away.
    bool IsTorn() const { return torn_; }
    /// Takes a torn file away, once a copy of it has been kept, so that a new database starts with its first player.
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

    /// Reads a record afresh, lets `edit` change it, and writes it back if it differs. False, and nothing written, for
    /// the placeholder of a lost player: nothing meant for one person may reach a number that stands for nobody.
    [[nodiscard]] bool Change(int id, const std::function<void(PlayerRecord&)>& edit);

    /// The same for many records, with one wait for the disk; the placeholders among them are left as they are.
    /// Nothing is written unless every Id# exists.
    [[nodiscard]] bool Change(std::span<const int> ids, const std::function<void(int id, PlayerRecord&)>& edit);

    /// The new record's Id#, never one that was given before; nothing when the file is full, torn, oversized or can't
    /// be written. A count found wrong is put right first, as `RepairCount` does with what `heldElsewhere` gives, asked
    /// only then. The first record names the database `newDatabaseId`. Commands go through `AppState::AppendPlayer`,
    /// which keeps the open tournament bound.
    [[nodiscard]] std::optional<int> Append(PlayerRecord record, const QString& newDatabaseId,
                                            const std::function<int()>& heldElsewhere);
    /// After an `Append` that failed: the file could not be put back as it was on the disk, so the next start may
    /// find the record, or a count that includes it.
    bool AppendLeftTraces() const { return appendLeftTraces_; }
    /// After a `Change` or an `Append` that returned its write as done: why the disk did not confirm that it reached
    /// it. Every reader finds what was written, which counts as done, but a power cut may undo it.
    const std::optional<Failure>& Unconfirmed() const { return unconfirmed_; }
    /// Whether the disk confirms that what the file holds has reached it, asked by flushing it; true when there is no
    /// file.
    [[nodiscard]] bool ConfirmsWhatItHolds() const;

    /// Replaces the file at `path` with a copy of records 1..Count().
    [[nodiscard]] Replacement CopyTo(const QString& path) const;

private:
    QString path_;
    int count_ = 0;
    std::optional<int> statedCount_;
    qint64 tail_ = 0;
    qint64 wholeRecords_ = 0;
    bool oversized_ = false;
    std::optional<QString> refusal_;
    Text<8> databaseId_;
    bool appendLeftTraces_ = false;
    std::optional<Failure> unconfirmed_;
    bool torn_ = false;
};

/// A blank, inactive record that names nobody. A Calcutta bidder too is inactive with a blank alias, but has a name.
bool IsLostPlayer(const PlayerRecord& record);

/// What the operator is told when the count in record 1 is not the number of records, or part of a record follows
/// the last: only what is wrong; what was done about it follows.
QString MiscountedPlayerFile(const PlayerFile& players);

/// What the operator is told of a file with more records than its count can give.
QString OversizedPlayerFile(const PlayerFile& players);

/// What the operator is told of a file that could not be opened, and is neither read nor written.
QString NoPlayerFile(const PlayerFile& players);

/// A torn file, as the operator is told of it: empty, or cut short inside its first record.
QString TornPlayerFile(const PlayerFile& players);

/// Why no player is added to a torn file.
QString TornPlayerFileTakesNoPlayer(const PlayerFile& players);

/// What a caller raises when `PlayerFile::ForEach` did not reach the last record.
inline Failure UnreadablePlayerFile() {
    return {Failure::InputOutput, "The player database cannot be read"};
}
