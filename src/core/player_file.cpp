#include "core/player_file.h"

#include "base/files.h"
#include "core/kept_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

static_assert(RecordSize<HistoryEntry> == 44);
static_assert(RecordSize<PlayerRecord> == 1741);

namespace {

constexpr qint64 Length = RecordSize<PlayerRecord>;
constexpr auto ForReading = QIODevice::ReadOnly | QIODevice::Unbuffered;
constexpr auto ForWriting = QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly;

/// Opens only an ordinary file, or a link to one: a pipe or a device would hold up the program until someone wrote to
/// it, and holds no record anyway.
bool OpenOrdinary(QFile& file, QIODevice::OpenMode mode) {
    return IsOrdinaryFile(file.fileName()) && file.open(mode);
}

/// No file and no link stand at `path`: a database without players.
bool NothingAt(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
}

std::optional<PlayerRecord> ReadAt(QFile& file, int id) {
    std::array<char, Length> bytes;
    if (!file.seek((id - 1) * Length) || file.read(bytes.data(), Length) != Length)
        return std::nullopt;
    return DecodeRecord<PlayerRecord>(QByteArrayView(bytes.data(), Length));
}

/// Why what was written to `file` did not surely reach the disk; nothing once it has.
std::optional<Failure> Flushed(QFile& file) {
    if (FlushToDisk(file))
        return std::nullopt;
    return Failure(Failure::InputOutput, QDir::toNativeSeparators(file.fileName()) + ": " + qt_error_string(errno));
}

bool WriteAt(QFile& file, int id, const PlayerRecord& record) {
    return file.seek((id - 1) * Length) && file.write(EncodeRecord(record)) == Length;
}

bool WriteCount(QFile& file, int count) {
    std::optional<PlayerRecord> first = ReadAt(file, 1);
    if (!first)
        return false;
    first->RecordCount = static_cast<std::int16_t>(count);
    return WriteAt(file, 1, *first) && FlushToDisk(file);
}

/// Fills Id#s `from` to `to` with placeholders, flushed.
bool Pad(QFile& file, int from, int to) {
    const QByteArray placeholder = EncodeRecord(PlayerRecord{});
    for (int id = from; id <= to; ++id) {
        if (!file.seek((id - 1) * Length) || file.write(placeholder) != Length)
            return false;
    }
    return FlushToDisk(file);
}

/// Cuts the file back to `count` records, with `statedCount` in record 1, and makes sure the disk has it so.
bool RollBack(QFile& file, int count, int statedCount) {
    const qint64 size = qint64{count} * Length;
    if (!file.resize(size) || file.size() != size)
        return false;
    return WriteCount(file, statedCount);
}

} // namespace

bool PlayerFile::Open(const QString& path) {
    *this = {};
    path_ = path;
    const QFileInfo info(path);
    if (const std::optional<NotAFile> what = NotAFileAt(path)) {
        refusal_ = *what == NotAFile::Folder     ? "is a folder"
                   : *what == NotAFile::LinkLoop ? "is a link that leads round in a loop to no file"
                                                 : "is not an ordinary file";
        return false;
    }
    // A database without players has no file: the first record makes it, so a file of no bytes is never the
    // program's own.
    if (NothingAt(path))
        return true;
    QFile file(path);
    if (!file.open(ForReading)) {
        refusal_ = "cannot be read: " + file.errorString();
        return false;
    }

    const qint64 size = file.size();
    wholeRecords_ = size / Length;
    tail_ = size % Length;
    torn_ = wholeRecords_ == 0;
    // No count can give an Id# to a record beyond this one: such a file is read no further, and takes no player.
    oversized_ = wholeRecords_ > INT16_MAX;
    if (wholeRecords_ == 0)
        return true;
    const std::optional<PlayerRecord> first = ReadAt(file, 1);
    if (!first) {
        refusal_ = "cannot be read: " + file.errorString();
        return false;
    }
    // The count in record 1 is only a claim: a new player goes after the last whole record, never over one.
    count_ = static_cast<int>(std::min<qint64>(wholeRecords_, INT16_MAX));
    if (first->RecordCount != count_)
        statedCount_ = first->RecordCount;
    databaseId_ = first->DatabaseId;
    return true;
}

int PlayerFile::ProvedGiven(int heldElsewhere) const {
    int proved = count_;
    // Record 1's count is written only once the record that it includes is whole: one cut part-way was whole once.
    // No such record lies beyond the capacity, which the program never fills past: a count there proves nothing. Every
    // whole record stays, however many the file holds.
    if (tail_ > 0 && statedCount_.value_or(count_) > count_ && count_ < Capacity)
        proved = count_ + 1;
    return std::max(proved, std::min(heldElsewhere, Capacity));
}

PlayerFile::Repair PlayerFile::RepairCount(int heldElsewhere) {
    Repair repair;
    if (!NeedsRepair())
        return repair;
    const int proved = ProvedGiven(heldElsewhere);
    repair.Copy = KeepBeside(path_);
    QFile file(path_);
    const qint64 whole = qint64{count_} * Length;
    if (!repair.Copy || !OpenOrdinary(file, ForWriting))
        return repair;
    const QByteArray first = file.read(Length);
    const QByteArray cut = file.seek(whole) ? file.read(Length) : QByteArray();
    if (first.size() != Length || cut.size() != tail_)
        return repair;
    // Placeholders come before the count that includes them, as a new record does.
    const bool done = (proved == count_ || Pad(file, count_ + 1, proved)) && file.resize(qint64{proved} * Length) &&
                      WriteCount(file, proved);
    if (!done) {
        // The copy holds it too, but the file itself is put back as it was, so that the next start finds it so.
        repair.PutBack = file.resize(whole) && file.seek(whole) && file.write(cut) == cut.size() && file.seek(0) &&
                         file.write(first) == Length && FlushToDisk(file);
        return repair;
    }
    repair.Added = proved - count_;
    repair.Count = proved;
    count_ = proved;
    wholeRecords_ = proved;
    statedCount_.reset();
    tail_ = 0;
    return repair;
}

bool PlayerFile::StartAfresh() {
    // Emptied, it would be told again at the next start: the new database makes its file with its first record.
    if (!torn_ || RemoveFile(path_).Failed)
        return false;
    torn_ = false;
    tail_ = 0;
    return true;
}

bool PlayerFile::IsLost(int id) const {
    QFile file(path_);
    if (!Holds(id))
        return true;
    const std::optional<PlayerRecord> record = OpenOrdinary(file, ForReading) ? ReadAt(file, id) : std::nullopt;
    return record && IsLostPlayer(*record);
}

QString PlayerFile::DatabaseId() const {
    return databaseId_.IsBlank() ? "DBNOTSET" : databaseId_.Raw();
}

std::optional<PlayerRecord> PlayerFile::Read(int id) const {
    QFile file(path_);
    const std::optional<PlayerRecord> record =
        Holds(id) && OpenOrdinary(file, ForReading) ? ReadAt(file, id) : std::nullopt;
    return record && !IsLostPlayer(*record) ? record : std::nullopt;
}

bool PlayerFile::ForEach(const std::function<void(int, const PlayerRecord&)>& visit) const {
    QFile file(path_);
    if (count_ == 0 && NothingAt(path_))
        return true;
    if (!OpenOrdinary(file, QIODevice::ReadOnly))
        return false;
    for (int id = 1; id <= count_; ++id) {
        const std::optional<PlayerRecord> record = ReadAt(file, id);
        if (!record)
            return false;
        if (!IsLostPlayer(*record))
            visit(id, *record);
    }
    return true;
}

bool PlayerFile::Change(int id, const std::function<void(PlayerRecord&)>& edit) {
    bool written = false;
    const bool changed = Change(std::array{id}, [&](int, PlayerRecord& record) {
        written = true;
        edit(record);
    });
    return changed && written;
}

bool PlayerFile::Change(std::span<const int> ids, const std::function<void(int, PlayerRecord&)>& edit) {
    QFile file(path_);
    unconfirmed_.reset();
    if (ids.empty())
        return true;
    if (!std::ranges::all_of(ids, [this](int id) { return Holds(id); }) || !OpenOrdinary(file, ForWriting))
        return false;
    for (const int id : ids) {
        const std::optional<PlayerRecord> stored = ReadAt(file, id);
        if (!stored)
            return false;
        if (IsLostPlayer(*stored))
            continue;
        PlayerRecord record = *stored;
        edit(id, record);
        record.DatabaseId = stored->DatabaseId;
        record.RecordCount = stored->RecordCount;
        if (EncodeRecord(record) != EncodeRecord(*stored) && !WriteAt(file, id, record))
            return false;
    }
    // Written in place, the records are what every reader finds from now on, flushed or not.
    unconfirmed_ = Flushed(file);
    return true;
}

std::optional<int> PlayerFile::Append(PlayerRecord record, const QString& newDatabaseId,
                                      const std::function<int()>& heldElsewhere) {
    // The count is read again: a file that was unreadable at start-up must not be taken for an empty one.
    if (PlayerFile current; current.Open(path_)) {
        *this = current;
    } else {
        refusal_ = current.refusal_;
        return std::nullopt;
    }

    // The Id#s that the file proves to have been given are kept from the newcomer.
    appendLeftTraces_ = false;
    unconfirmed_.reset();
    if (torn_ || oversized_ || (NeedsRepair() && !RepairCount(heldElsewhere ? heldElsewhere() : 0).Count))
        return std::nullopt;
    if (IsFull())
        return std::nullopt;
    if (count_ == 0) {
        // The first record is the whole file, and makes it: no file of the program's is ever left without a record.
        record.DatabaseId = newDatabaseId;
        record.RecordCount = 1;
        const Replacement made = ReplaceFile(path_, EncodeRecord(record));
        if (made.Failed) {
            const Removal removed = RemoveFile(path_);
            appendLeftTraces_ = removed.Failed || removed.Unconfirmed;
            return std::nullopt;
        }
        unconfirmed_ = made.Unconfirmed;
        databaseId_ = record.DatabaseId;
        count_ = 1;
        return 1;
    }
    QFile file(path_);
    if (!OpenOrdinary(file, ForWriting))
        return std::nullopt;

    const int id = count_ + 1;
    const int formerCount = statedCount_.value_or(count_);
    record.DatabaseId = "";
    record.RecordCount = 0;
    // The record comes before the count that includes it, so a crash between the two loses nobody else.
    if (!WriteAt(file, id, record) || !FlushToDisk(file) || !WriteCount(file, id)) {
        // A player who was told that he was not saved must not turn up as a whole record at the next start, nor be
        // counted there. The count may have been written but not flushed; the space that the record gives back helps
        // the old one onto a full disk.
        appendLeftTraces_ = !RollBack(file, count_, formerCount);
        return std::nullopt;
    }
    count_ = id;
    return id;
}

bool PlayerFile::ConfirmsWhatItHolds() const {
    if (NothingAt(path_))
        return true;
    QFile file(path_);
    return OpenOrdinary(file, ForWriting) && !Flushed(file);
}

Replacement PlayerFile::CopyTo(const QString& path) const {
    // A database without players has no file yet; its copy holds no record either.
    if (count_ == 0 && NothingAt(path_))
        return ReplaceFile(path, {});
    const FileContents contents = ReadFile(path_, count_ * Length);
    if (contents.Error)
        return {.Failed = contents.Error};
    if (contents.Bytes.size() != count_ * Length)
        return {.Failed =
                    Failure(Failure::InputOutput, QDir::toNativeSeparators(path_) + ": the file is shorter than its " +
                                                      QString::number(count_) + " records")};
    return ReplaceFile(path, contents.Bytes);
}

bool IsLostPlayer(const PlayerRecord& record) {
    return !record.Active && record.Alias.IsBlank() && record.FullName.IsBlank();
}

namespace {

QString Bytes(qint64 count) {
    return count == 1 ? QString("1 byte") : QString("%1 bytes").arg(count);
}

} // namespace

QString MiscountedPlayerFile(const PlayerFile& players) {
    const QString file = "The player database " + QDir::toNativeSeparators(players.Path());
    const QString tail = players.Tail() > 0 ? " and " + Bytes(players.Tail()) + " of another" : QString();
    if (!players.StatedCount())
        return file +
               QString(" holds %1 whole records%2, which its count does not include.").arg(players.Count()).arg(tail);
    const int stated = *players.StatedCount();
    return file + QString(" gives its number of players as %1, but it holds %2%3 whole records%4.")
                      .arg(stated)
                      .arg(stated > players.Count() ? "only " : "")
                      .arg(players.Count())
                      .arg(tail);
}

QString OversizedPlayerFile(const PlayerFile& players) {
    return "The player database " + QDir::toNativeSeparators(players.Path()) +
           QString(" holds %1 whole records, more than the %2 that its count can give, so it is damaged.")
               .arg(players.WholeRecords())
               .arg(INT16_MAX);
}

QString NoPlayerFile(const PlayerFile& players) {
    return "The player database " + QDir::toNativeSeparators(players.Path()) + " " +
           players.Refusal().value_or("cannot be read") +
           ", so it is left as it is: no player can be read from it or added to it until it is mended or taken away.";
}

QString TornPlayerFile(const PlayerFile& players) {
    return "The player database " + QDir::toNativeSeparators(players.Path()) +
           (players.Tail() == 0 ? " is empty" : " is cut short inside its first record");
}

QString TornPlayerFileTakesNoPlayer(const PlayerFile& players) {
    return TornPlayerFile(players) +
           " and is kept as it is, so no player can be added until it is mended or taken away.";
}
