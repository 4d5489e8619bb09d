#include "core/player_file.h"

#include "base/files.h"
#include "core/kept_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

static_assert(RecordSize<HistoryEntry> == 44);
static_assert(RecordSize<PlayerRecord> == 1741);

namespace {

constexpr qint64 Length = RecordSize<PlayerRecord>;
constexpr auto ForReading = QIODevice::ReadOnly | QIODevice::Unbuffered;
constexpr auto ForWriting = QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly;

std::optional<PlayerRecord> ReadAt(QFile& file, int id) {
    std::array<char, Length> bytes;
    if (!file.seek((id - 1) * Length) || file.read(bytes.data(), Length) != Length)
        return std::nullopt;
    return DecodeRecord<PlayerRecord>(QByteArrayView(bytes.data(), Length));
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
    return count == 0 ? FlushToDisk(file) : WriteCount(file, statedCount);
}

} // namespace

bool PlayerFile::Open(const QString& path) {
    *this = {};
    QFile file(path);
    const bool opened = file.open(file.exists() ? ForReading : QIODevice::ReadWrite);
    path_ = path;
    if (!opened)
        return false;

    const int wholeRecords = static_cast<int>(std::min<qint64>(file.size() / Length, INT16_MAX));
    torn_ = wholeRecords == 0 && file.size() > 0;
    if (wholeRecords == 0)
        return true;
    const std::optional<PlayerRecord> first = ReadAt(file, 1);
    if (!first)
        return false;
    // The count in record 1 is only a claim: a new player goes after the last whole record, never over one.
    count_ = wholeRecords;
    if (first->RecordCount != wholeRecords)
        statedCount_ = first->RecordCount;
    databaseId_ = first->DatabaseId;
    return true;
}

bool PlayerFile::RepairCount() {
    if (IsCutShort())
        return FillLostIds().Filled;
    QFile file(path_);
    if (count_ == 0 || !file.open(ForWriting) || !WriteCount(file, count_))
        return false;
    statedCount_.reset();
    return true;
}

PlayerFile::Fill PlayerFile::FillLostIds() {
    Fill fill;
    if (!IsCutShort())
        return fill;
    fill.Copy = KeepBeside(path_);
    QFile file(path_);
    const qint64 whole = qint64{count_} * Length;
    if (!fill.Copy || !file.open(ForWriting) || !file.seek(whole))
        return fill;
    const QByteArray cut = file.readAll();
    // Record 1 already gives the count that the placeholders make true.
    if (!Pad(file, count_ + 1, *statedCount_)) {
        // The copy holds it too, but the file itself is put back as it was, so that the next start finds it so.
        fill.PutBack = file.resize(whole) && file.seek(whole) && file.write(cut) == cut.size() && FlushToDisk(file);
        return fill;
    }
    fill.Added = *statedCount_ - count_;
    fill.Filled = true;
    count_ = *statedCount_;
    statedCount_.reset();
    return fill;
}

bool PlayerFile::StartAfresh() {
    QFile file(path_);
    if (!torn_ || !file.open(ForWriting) || !file.resize(0) || !FlushToDisk(file))
        return false;
    torn_ = false;
    return true;
}

bool PlayerFile::IsLost(int id) const {
    QFile file(path_);
    if (!Holds(id))
        return true;
    const std::optional<PlayerRecord> record = file.open(ForReading) ? ReadAt(file, id) : std::nullopt;
    return record && IsLostPlayer(*record);
}

QString PlayerFile::DatabaseId() const {
    return databaseId_.IsBlank() ? "DBNOTSET" : databaseId_.Raw();
}

std::optional<PlayerRecord> PlayerFile::Read(int id) const {
    QFile file(path_);
    const std::optional<PlayerRecord> record = Holds(id) && file.open(ForReading) ? ReadAt(file, id) : std::nullopt;
    return record && !IsLostPlayer(*record) ? record : std::nullopt;
}

bool PlayerFile::ForEach(const std::function<void(int, const PlayerRecord&)>& visit) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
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
    return Change(std::array{id}, [&](int, PlayerRecord& record) { edit(record); });
}

bool PlayerFile::Change(std::span<const int> ids, const std::function<void(int, PlayerRecord&)>& edit) {
    QFile file(path_);
    if (!std::ranges::all_of(ids, [this](int id) { return Holds(id); }) || !file.open(ForWriting))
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
    return FlushToDisk(file);
}

std::optional<int> PlayerFile::Append(PlayerRecord record, const QString& newDatabaseId) {
    // The count is read again: a file that was unreadable at start-up must not be taken for an empty one.
    if (PlayerFile current; current.Open(path_))
        *this = current;
    else
        return std::nullopt;

    // A count that says more than the file holds has given those Id#s already.
    appendLeftTraces_ = false;
    if (torn_ || (IsCutShort() && !RepairCount()))
        return std::nullopt;
    QFile file(path_);
    if (IsFull() || !file.open(ForWriting))
        return std::nullopt;

    const int id = count_ + 1;
    const int formerCount = statedCount_.value_or(count_);
    record.DatabaseId = id == 1 ? newDatabaseId : "";
    record.RecordCount = id == 1 ? 1 : 0;
    // The record comes before the count that includes it, so a crash between the two loses nobody else.
    if (!WriteAt(file, id, record) || !FlushToDisk(file) || (id > 1 && !WriteCount(file, id))) {
        // A player who was told that he was not saved must not turn up as a whole record at the next start, nor be
        // counted there. The count may have been written but not flushed; the space that the record gives back helps
        // the old one onto a full disk.
        appendLeftTraces_ = !RollBack(file, count_, formerCount);
        return std::nullopt;
    }
    if (id == 1)
        databaseId_ = record.DatabaseId;
    count_ = id;
    return id;
}

bool PlayerFile::CopyTo(const QString& path) const {
    const FileContents contents = ReadFile(path_, count_ * Length);
    return !contents.Error && contents.Bytes.size() == count_ * Length && !ReplaceFile(path, contents.Bytes);
}

bool IsLostPlayer(const PlayerRecord& record) {
    return !record.Active && record.Alias.IsBlank() && record.FullName.IsBlank();
}

QString MiscountedPlayerFile(const PlayerFile& players) {
    const int stated = players.StatedCount().value_or(players.Count());
    const QString file = QDir::toNativeSeparators(players.Path());
    if (players.IsCutShort()) {
        const QString missing =
            stated == players.Count() + 1
                ? QString("the record of Id# %1 is missing").arg(stated)
                : QString("the records of Id#s %1 to %2 are missing").arg(players.Count() + 1).arg(stated);
        return QString("The player database %1 gives its number of players as %2, but it holds only %3 whole "
                       "records: %4.")
            .arg(file)
            .arg(stated)
            .arg(players.Count())
            .arg(missing);
    }
    // Fewer stated than held puts the next new player over one of them; more than a database can hold is damage.
    const QString reason = stated < players.Count() ? ", so that no new player is written over one of them." : ".";
    return QString("The player database %1 gives its number of players as %2, but it holds %3 whole records.  The "
                   "program goes by the %3 records%4")
        .arg(file)
        .arg(stated)
        .arg(players.Count())
        .arg(reason);
}

QString TornPlayerFileTakesNoPlayer(const PlayerFile& players) {
    return "The player database " + QDir::toNativeSeparators(players.Path()) +
           " is cut short inside its first record and is kept as it is, so no player can be added until it is mended "
           "or taken away.";
}
