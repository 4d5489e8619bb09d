#include "bracket/close_record.h"

#include "base/files.h"
#include "base/record.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace bracket {
namespace {

constexpr QByteArrayView Heading = "Kordavex close record";
/// Far more than 64 players with their entries and one history take.
constexpr qint64 Largest = 64 * 1024;

QByteArray CheckOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

template <typename Field>
QByteArray Hex(const Field& field) {
    return EncodeRecord(field).toHex();
}

QByteArray HistoryHex(const CloseRecord::History& history) {
    QByteArray hex;
    for (const HistoryEntry& entry : history)
        hex += Hex(entry);
    return hex;
}

/// The bytes of a field from exactly as many digits as it takes, in small letters.
template <typename Field>
std::optional<Field> FromHex(QByteArrayView hex) {
    if (hex.size() != qsizetype{2 * RecordSize<Field>} ||
        !std::ranges::all_of(hex, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        return std::nullopt;
    return DecodeRecord<Field>(QByteArray::fromHex(hex.toByteArray()));
}

std::optional<int> NumberIn(QByteArrayView text, int lowest, int highest) {
    if (text.isEmpty() || text.size() > 5 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int number = text.toInt();
    if (number < lowest || number > highest)
        return std::nullopt;
    return number;
}

/// The rest of the line that starts with `key` and a space.
std::optional<QByteArrayView> ValueOf(QByteArrayView line, QByteArrayView key) {
    if (!line.startsWith(key) || line.size() <= key.size() || line[key.size()] != ' ')
        return std::nullopt;
    return line.sliced(key.size() + 1);
}

/// The field that the line of `key` holds in digits.
template <typename Field>
std::optional<Field> FieldIn(QByteArrayView line, QByteArrayView key) {
    const std::optional<QByteArrayView> value = ValueOf(line, key);
    return value ? FromHex<Field>(*value) : std::nullopt;
}

std::optional<CloseRecord::Player> PlayerIn(QByteArrayView line) {
    const std::optional<QByteArrayView> value = ValueOf(line, "Player");
    if (!value)
        return std::nullopt;
    const QList<QByteArray> parts = value->toByteArray().split(' ');
    if (parts.size() != 4)
        return std::nullopt;
    const auto position = NumberIn(parts[0], 1, MaxPlayers);
    const auto id = NumberIn(parts[1], 1, std::numeric_limits<std::int16_t>::max());
    const auto alias = FromHex<Text<8>>(parts[2]);
    const auto entry = FromHex<HistoryEntry>(parts[3]);
    if (!position || !id || !alias || !entry)
        return std::nullopt;
    return CloseRecord::Player{.Position = *position, .Id = *id, .Alias = *alias, .Entry = *entry};
}

std::optional<CloseRecord::History> HistoryIn(QByteArrayView hex) {
    CloseRecord::History history;
    constexpr qsizetype Digits = 2 * RecordSize<HistoryEntry>;
    if (hex.size() != Digits * qsizetype{history.size()})
        return std::nullopt;
    for (std::size_t at = 0; at < history.size(); ++at) {
        const auto entry = FromHex<HistoryEntry>(hex.sliced(qsizetype(at) * Digits, Digits));
        if (!entry)
            return std::nullopt;
        history[at] = *entry;
    }
    return history;
}

std::optional<CloseRecord> Parse(const QList<QByteArray>& lines) {
    // Heading, tournament, date, name, done, an optional history, the players.
    if (lines.size() < 5 || lines[0] != Heading)
        return std::nullopt;
    CloseRecord record;
    const auto tourName = FieldIn<decltype(record.TourName)>(lines[1], "Tournament");
    const auto date = FieldIn<decltype(record.Date)>(lines[2], "Date");
    const auto name = FieldIn<decltype(record.EntryName)>(lines[3], "Name");
    const auto doneText = ValueOf(lines[4], "Done");
    const auto done = doneText ? NumberIn(*doneText, 0, 999) : std::nullopt;
    if (!tourName || !date || !name || !done)
        return std::nullopt;
    record.TourName = *tourName;
    record.Date = *date;
    record.EntryName = *name;
    record.Done = *done;
    qsizetype at = 5;
    if (const auto before = at < lines.size() ? ValueOf(lines[at], "Before") : std::nullopt) {
        record.Before = HistoryIn(*before);
        if (!record.Before)
            return std::nullopt;
        ++at;
    }
    for (; at < lines.size(); ++at) {
        const auto player = PlayerIn(lines[at]);
        // Every entry is of this tournament, as the close wrote it.
        if (!player || !player->Entry.Used || !(player->Entry.Date == record.Date) ||
            !(player->Entry.Tournament == record.EntryName))
            return std::nullopt;
        record.Players.push_back(*player);
    }
    const int count = static_cast<int>(record.Players.size());
    if (record.Done > count || (record.Before && record.Done == count))
        return std::nullopt;
    return record;
}

} // namespace

QString CloseRecordPath(const QString& tourPath) {
    constexpr QLatin1StringView Suffix(".kordavex-close");
    // A folder takes names of 255 bytes, and the record's temporary adds its mark and tag to the record's name.
    constexpr qsizetype Longest = 255 - 21;
    constexpr qsizetype Digits = 16;
    const QFileInfo tour(tourPath);
    QString name = tour.fileName();
    if (QFile::encodeName(name).size() + Suffix.size() > Longest) {
        // A long name is cut, and told from the others cut alike by its whole spelling, in any letter case.
        const QByteArray whole = QCryptographicHash::hash(name.toLower().toUtf8(), QCryptographicHash::Sha256);
        const QString tag = "-" + QString::fromLatin1(whole.toHex().left(Digits));
        while (QFile::encodeName(name).size() + tag.size() + Suffix.size() > Longest)
            name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
        name += tag;
    }
    return FileIn(tour.absolutePath() + u'/', name + Suffix);
}

QByteArray EncodeCloseRecord(const CloseRecord& record) {
    QByteArray bytes = Heading.toByteArray() + '\n';
    bytes += "Tournament " + Hex(record.TourName) + '\n';
    bytes += "Date " + Hex(record.Date) + '\n';
    bytes += "Name " + Hex(record.EntryName) + '\n';
    bytes += "Done " + QByteArray::number(record.Done) + '\n';
    if (record.Before)
        bytes += "Before " + HistoryHex(*record.Before) + '\n';
    for (const CloseRecord::Player& player : record.Players) {
        bytes += "Player " + QByteArray::number(player.Position) + ' ' + QByteArray::number(player.Id) + ' ' +
                 Hex(player.Alias) + ' ' + Hex(player.Entry) + '\n';
    }
    return bytes + "Check " + CheckOf(bytes) + '\n';
}

std::optional<CloseRecord> DecodeCloseRecord(QByteArrayView bytes) {
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    const qsizetype checkAt = bytes.chopped(1).lastIndexOf('\n') + 1;
    if (checkAt == 0 || bytes.sliced(checkAt) != "Check " + CheckOf(bytes.first(checkAt)) + '\n')
        return std::nullopt;
    QList<QByteArray> lines = bytes.first(checkAt).toByteArray().split('\n');
    lines.removeLast();
    return Parse(lines);
}

std::optional<Failure> WriteCloseRecord(const QString& tourPath, const CloseRecord& record) {
    return ReplaceFile(CloseRecordPath(tourPath), EncodeCloseRecord(record));
}

CloseRecordFile ReadCloseRecord(const QString& tourPath) {
    CloseRecordFile file{.Path = CloseRecordPath(tourPath)};
    const QFileInfo info(file.Path);
    file.Exists = info.exists() || info.isSymLink();
    if (!file.Exists)
        return file;
    const FileContents contents = ReadFile(file.Path, Largest + 1);
    if (contents.Error) {
        file.Error = contents.Error;
        return file;
    }
    if (contents.Bytes.size() <= Largest)
        file.Record = DecodeCloseRecord(contents.Bytes);
    return file;
}

} // namespace bracket
