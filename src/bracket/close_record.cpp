/*
 * Turns a close's record into lines of text that end in a check summing them, and reads them back.
 * The encoder and the parser keep one and the same order of lines, so a change to either needs its
 * match in the other. Reading a record is all or nothing: the check is compared first, and then
 * one line malformed or out of place refuses the whole. When the bytes could be read but not
 * decoded, each line is tried by itself for what it still tells. Records are found by name beside
 * the player file, and the number in the name gives their order.
 */
#include "bracket/close_record.h"

#include "base/files.h"
#include "base/record.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace bracket {
namespace {

// Compared with the whole first line: a file that starts with anything else is no record, even
// when its check is right.
constexpr QByteArrayView Heading = "Kordavex close record 2";
constexpr QLatin1StringView Mark(".kordavex-close-");
/// In place of the history of a player whose history was never read.
constexpr QByteArrayView Unread = "unread";
/// Far more than 64 players with their entries and their histories take.
constexpr qint64 Largest = 512 * 1024;
// Counted in bytes of UTF-8, so the digits of a path may number twice this, 32768.
constexpr qsizetype LongestPath = 16 * 1024;

// The 32 bytes of the hash become 64 small digits, the length that `Parse` asks of a superseded
// record's check.
QByteArray CheckOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Digits hold neither a space nor a line break, so whatever bytes a field has, the lines and their
// parts can still be split apart.
template <typename Field>
QByteArray Hex(const Field& field) {
    return EncodeRecord(field).toHex();
}

// The entries follow each other with nothing between them: `HistoryIn` cuts them apart by their
// fixed width alone.
QByteArray HistoryHex(const CloseRecord::History& history) {
    QByteArray hex;
    for (const HistoryEntry& entry : history)
        hex += Hex(entry);
    return hex;
}

/// Hexadecimal digits in small letters, as the record writes them.
bool IsHex(QByteArrayView hex) {
    return std::ranges::all_of(hex, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// The bytes of a field from exactly as many digits as it takes.
template <typename Field>
std::optional<Field> FromHex(QByteArrayView hex) {
    // `QByteArray::fromHex` skips characters that are no digits instead of failing, so both the
    // length and each digit are checked before it is called.
    if (hex.size() != qsizetype{2 * RecordSize<Field>} || !IsHex(hex))
        return std::nullopt;
    return DecodeRecord<Field>(QByteArray::fromHex(hex.toByteArray()));
}

// Both bounds are allowed. Five digits at most keep `toInt` from overflowing: "99999" is still
// converted, and then refused by `highest`.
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
    // The space after the key is required, so "Names 41" is no line of "Name". The size is
    // compared before the character is looked at, and a line of the key and the space alone gives
    // an empty value, not nothing. The result is a view into `line` and must not outlive it.
    if (!line.startsWith(key) || line.size() <= key.size() || line[key.size()] != ' ')
        return std::nullopt;
    return line.sliced(key.size() + 1);
}

/// The field that the line of `key` holds in digits.
template <typename Field>
std::optional<Field> FieldIn(QByteArrayView line, QByteArrayView key) {
    // A line of another kind and a line with bad digits both give nothing, and the caller can't
    // tell which it was.
    const std::optional<QByteArrayView> value = ValueOf(line, key);
    return value ? FromHex<Field>(*value) : std::nullopt;
}

std::optional<CloseRecord::History> HistoryIn(QByteArrayView hex) {
    CloseRecord::History history;
    constexpr qsizetype Digits = 2 * RecordSize<HistoryEntry>;
    // With the full length settled here, every slice below lies within `hex`.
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

// Reads position, Id#, alias, entry and history, then at most one word. Two spaces in a row make
// an empty part, which spoils the count or the part it displaces.
std::optional<CloseRecord::Player> PlayerIn(QByteArrayView line) {
    const std::optional<QByteArrayView> value = ValueOf(line, "Player");
    if (!value)
        return std::nullopt;
    const QList<QByteArray> parts = value->toByteArray().split(' ');
    const bool apart = parts.size() == 6 && parts[5] == "apart";
    const bool settled = parts.size() == 6 && parts[5] == "settled";
    // A sixth part that is neither word adds nothing to the five expected, so 6 is compared with 5
    // and the line is refused.
    if (parts.size() != 5 + (apart || settled ? 1 : 0))
        return std::nullopt;
    const auto position = NumberIn(parts[0], 1, MaxPlayers);
    const auto id = NumberIn(parts[1], 1, std::numeric_limits<std::int16_t>::max());
    const auto alias = FromHex<Text<8>>(parts[2]);
    const auto entry = FromHex<HistoryEntry>(parts[3]);
    // Only a line kept apart may have a history that was never read.
    const bool read = !(apart && parts[4] == Unread);
    const auto found = read ? HistoryIn(parts[4]) : CloseRecord::History{};
    if (!position || !id || !alias || !entry || !found)
        return std::nullopt;
    return CloseRecord::Player{.Position = *position,
                               .Id = *id,
                               .Alias = *alias,
                               .Entry = *entry,
                               .Found = *found,
                               .KeptApart = apart,
                               .HistoryRead = read,
                               .Settled = settled};
}

/// Every entry is of the close, as the close wrote it.
bool EntryIsOf(const HistoryEntry& entry, const CloseRecord& record) {
    return entry.Used && entry.Date == record.Date && entry.Tournament == record.EntryName;
}

// The optional lines are looked for once each, in the order of writing. One that is missing leaves
// `at` where it is. One out of its order is met by the players' loop, which refuses it: with
// "Saved" ahead of "Awaits", the "Awaits" line is read as a player and fails.
std::optional<CloseRecord> Parse(const QList<QByteArray>& lines) {
    // Heading, database, tournament, date, name, file, the file awaited, the record superseded, whether it was saved,
    // the players.
    if (lines.size() < 6 || lines[0] != Heading)
        return std::nullopt;
    CloseRecord record;
    const auto database = FieldIn<decltype(record.Database)>(lines[1], "Database");
    const auto tourName = FieldIn<decltype(record.TourName)>(lines[2], "Tournament");
    const auto date = FieldIn<decltype(record.Date)>(lines[3], "Date");
    const auto name = FieldIn<decltype(record.EntryName)>(lines[4], "Name");
    const auto file = ValueOf(lines[5], "File");
    if (!database || !tourName || !date || !name || !file || file->size() > 2 * LongestPath || !IsHex(*file))
        return std::nullopt;
    record.Database = *database;
    record.TourName = *tourName;
    record.Date = *date;
    record.EntryName = *name;
    record.TourPath = QString::fromUtf8(QByteArray::fromHex(file->toByteArray()));
    qsizetype at = 6;
    if (const auto awaits = at < lines.size() ? ValueOf(lines[at], "Awaits") : std::nullopt) {
        // An empty path is refused here, though "File" may have one: the encoder leaves the line
        // out when nothing is awaited.
        if (awaits->isEmpty() || awaits->size() > 2 * LongestPath || !IsHex(*awaits))
            return std::nullopt;
        record.Awaits = QString::fromUtf8(QByteArray::fromHex(awaits->toByteArray()));
        ++at;
    }
    if (const auto supersedes = at < lines.size() ? ValueOf(lines[at], "Supersedes") : std::nullopt) {
        const QList<QByteArray> parts = supersedes->toByteArray().split(' ');
        constexpr qsizetype CheckDigits = 64;
        // Only the shape of the check is tested here; whether the earlier record still holds it is
        // not looked at.
        if (parts.size() != 2 || parts[0].isEmpty() || parts[0].size() > 2 * LongestPath || !IsHex(parts[0]) ||
            parts[1].size() != CheckDigits || !IsHex(parts[1]))
            return std::nullopt;
        record.Supersedes =
            CloseRecord::Superseded{.Name = QString::fromUtf8(QByteArray::fromHex(parts[0])), .Check = parts[1]};
        ++at;
    }
    record.Saved = at < lines.size() && lines[at] == "Saved";
    at += record.Saved ? 1 : 0;
    // No players at all is a valid record. An Id# or a position that comes twice refuses the
    // whole, so each player can be found by either.
    for (; at < lines.size(); ++at) {
        const auto player = PlayerIn(lines[at]);
        if (!player || !EntryIsOf(player->Entry, record) ||
            std::ranges::any_of(record.Players, [&](const CloseRecord::Player& other) {
                return other.Id == player->Id || other.Position == player->Position;
            }))
            return std::nullopt;
        record.Players.push_back(*player);
    }
    return record;
}

/// The lines of `bytes` above the check that sums them.
std::optional<QList<QByteArray>> CheckedLines(QByteArrayView bytes) {
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    // The last line break is dropped so that the search finds the one before the check's line. In
    // "A\nCheck x\n" that is at 1, so the check starts at 2 and sums "A\n", its line break
    // included, just as the encoder sums it. A single line gives 0 and is refused.
    const qsizetype checkAt = bytes.chopped(1).lastIndexOf('\n') + 1;
    if (checkAt == 0 || bytes.sliced(checkAt) != "Check " + CheckOf(bytes.first(checkAt)) + '\n')
        return std::nullopt;
    QList<QByteArray> lines = bytes.first(checkAt).toByteArray().split('\n');
    // Splitting after the final line break leaves an empty last piece, which `Parse` would refuse
    // as a player.
    lines.removeLast();
    return lines;
}

/// The number after the mark in the name of a close's record beside `playerName`.
std::optional<int> NumberOf(const QString& name, const QString& playerName) {
    const QString start = playerName + Mark;
    if (!name.startsWith(start, Qt::CaseInsensitive))
        return std::nullopt;
    const QString digits = name.sliced(start.size());
    // Nine digits always fit an `int`, and no leading zero means that a number has one spelling:
    // "3" counts, "03" and "3.tmp" do not.
    if (digits.isEmpty() || digits.size() > 9 || digits.front() == u'0' ||
        !std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return digits.toInt();
}

/// The records beside the player file with their numbers, oldest first.
std::vector<std::pair<int, QString>> Numbered(const QString& playerPath) {
    const QFileInfo player(playerPath);
    std::vector<std::pair<int, QString>> records;
    // Folders, hidden entries and links that lead nowhere are listed too, so whatever holds such a
    // name also holds its number.
    const QStringList names =
        QDir(player.absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (const std::optional<int> number = NumberOf(name, player.fileName()))
            records.emplace_back(*number, player.absolutePath() + u'/' + name);
    }
    // Sorted as numbers, not as names, which would put 10 before 2.
    std::ranges::sort(records);
    return records;
}

} // namespace

QStringList CloseRecordsOf(const QString& playerPath) {
    QStringList paths;
    for (const auto& [number, path] : Numbered(playerPath))
        paths << path;
    return paths;
}

QString NewCloseRecordPath(const QString& playerPath) {
    const std::vector<std::pair<int, QString>> records = Numbered(playerPath);
    // One past the highest, never a gap: beside 1 and 3 the new record is 4, so that it sorts as
    // the newest.
    const int number = records.empty() ? 1 : records.back().first + 1;
    const QFileInfo player(playerPath);
    return player.absolutePath() + u'/' + player.fileName() + Mark + QString::number(number);
}

QByteArray EncodeCloseRecord(const CloseRecord& record) {
    QByteArray bytes = Heading.toByteArray() + '\n';
    bytes += "Database " + Hex(record.Database) + '\n';
    bytes += "Tournament " + Hex(record.TourName) + '\n';
    bytes += "Date " + Hex(record.Date) + '\n';
    bytes += "Name " + Hex(record.EntryName) + '\n';
    bytes += "File " + record.TourPath.toUtf8().toHex() + '\n';
    if (!record.Awaits.isEmpty())
        bytes += "Awaits " + record.Awaits.toUtf8().toHex() + '\n';
    if (record.Supersedes)
        bytes += "Supersedes " + record.Supersedes->Name.toUtf8().toHex() + ' ' + record.Supersedes->Check + '\n';
    if (record.Saved)
        bytes += "Saved\n";
    for (const CloseRecord::Player& player : record.Players) {
        // A history that was not read may be written only for a player kept apart, since
        // `PlayerIn` refuses "unread" on any other line and the whole record with it. A player
        // with both marks is written as apart.
        bytes += "Player " + QByteArray::number(player.Position) + ' ' + QByteArray::number(player.Id) + ' ' +
                 Hex(player.Alias) + ' ' + Hex(player.Entry) + ' ' +
                 (player.HistoryRead ? HistoryHex(player.Found) : Unread.toByteArray()) +
                 (player.KeptApart ? " apart"
                  : player.Settled ? " settled"
                                   : "") +
                 '\n';
    }
    return bytes + "Check " + CheckOf(bytes) + '\n';
}

// Encodes the record anew, then takes the digits between "Check " and the last line break. Any
// change to the record, such as setting `Saved`, gives another check.
QByteArray CheckOfCloseRecord(const CloseRecord& record) {
    const QByteArray bytes = EncodeCloseRecord(record);
    return bytes.sliced(bytes.lastIndexOf("Check ") + 6).chopped(1);
}

std::optional<CloseRecord> DecodeCloseRecord(QByteArrayView bytes) {
    const std::optional<QList<QByteArray>> lines = CheckedLines(bytes);
    return lines ? Parse(*lines) : std::nullopt;
}

Replacement WriteCloseRecord(const QString& path, const CloseRecord& record) {
    return ReplaceFile(path, EncodeCloseRecord(record));
}

namespace {

/// The lines of a damaged record that are whole as lines of their kind, whatever the rest holds.
CloseRecordFile::Remains RemainsOf(QByteArrayView bytes) {
    // Neither the heading nor the order counts here, and the first whole line of a kind, or of an
    // Id#, wins. Entries are not compared with the date or with each other, so this serves to tell
    // the operator, not to write from.
    CloseRecordFile::Remains remains;
    for (const QByteArray& line : bytes.toByteArray().split('\n')) {
        if (!remains.Database)
            remains.Database = FieldIn<decltype(CloseRecord::Database)>(line, "Database");
        if (!remains.TourName)
            remains.TourName = FieldIn<decltype(CloseRecord::TourName)>(line, "Tournament");
        if (!remains.Date)
            remains.Date = FieldIn<decltype(CloseRecord::Date)>(line, "Date");
        const std::optional<CloseRecord::Player> player = PlayerIn(line);
        if (player && std::ranges::find(remains.Players, player->Id, &CloseRecord::Player::Id) == remains.Players.end())
            remains.Players.push_back(*player);
    }
    return remains;
}

} // namespace

CloseRecordFile ReadCloseRecord(const QString& path) {
    CloseRecordFile file{.Path = path};
    const QFileInfo info(path);
    // `exists` follows a link, so one that leads nowhere is asked for separately and goes on to be
    // read.
    file.Exists = info.exists() || info.isSymLink();
    if (!file.Exists)
        return file;
    // One byte more than the limit is asked for, to tell a file of exactly 524288 bytes, which is
    // decoded, from a longer one, which is not.
    const FileContents contents = ReadFile(path, Largest + 1);
    if (contents.Error)
        file.Error = contents.Error;
    else if (contents.Bytes.size() <= Largest)
        file.Record = DecodeCloseRecord(contents.Bytes);
    // After a failure to read, `Legible` stays empty: there are no bytes to judge as damaged.
    if (!file.Error && !file.Record)
        file.Legible = RemainsOf(QByteArrayView(contents.Bytes).first(std::min(contents.Bytes.size(), Largest)));
    return file;
}

} // namespace bracket
