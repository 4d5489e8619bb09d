#include "web/web_keys.h"

#include "base/files.h"
#include "core/kept_files.h"
#include "web/cipher.h"

#include <QDir>

#include <algorithm>
#include <ranges>

namespace web {
namespace {

constexpr auto HallKeysFile = "KVV2.kvw";
constexpr auto LocalKeysFile = "KVV2L.kvw";

constexpr std::array KeyFields{&WebKeysRecord::Key1, &WebKeysRecord::Key2, &WebKeysRecord::Key3, &WebKeysRecord::Key4};

/// What a file of keys holds, and a byte more, so that one too long shows. One that can't be read (a folder or a
/// device at its name, or a file that refuses its reader) is told of, with what `refused` adds, and left as it is.
std::optional<FileContents> ReadKeysFile(AppState& state, const QString& path, const QString& refused = {}) {
    FileContents file = ReadFile(path, RecordSize<WebKeysRecord> + 1);
    if (!file.IsUnreadable())
        return file;
    const std::optional<NotAFile> what = NotAFileAt(path);
    state.prompts.Tell("The file " + QDir::toNativeSeparators(path) + " can't be read (" +
                       (what ? Described(*what) : file.Error->Description) + ").  It is left as it is" + refused + ".");
    return std::nullopt;
}

/// The keys of the local test server, from a file that the program never writes; nothing when it can't be read.
std::optional<WebKeysRecord> LocalKeys(AppState& state) {
    const std::optional<FileContents> file = ReadKeysFile(state, FileIn(state.folders.ProgramFolder, LocalKeysFile));
    if (!file)
        return std::nullopt;
    // Part of a record is no key at all: what it would give is a fragment of one.
    if (file->Bytes.size() < qsizetype{RecordSize<WebKeysRecord>})
        return WebKeysRecord{};
    return DecodeRecord<WebKeysRecord>(file->Bytes.left(RecordSize<WebKeysRecord>));
}

QString HallKeysPath(const Folders& folders) {
    return FileIn(folders.ProgramFolder, HallKeysFile);
}

/// Whether a character of the code page can be typed into a key box: no control character can, nor can the bytes
/// that the code page leaves unassigned, which read as control characters.
bool IsTypable(int code) {
    const QChar character = FromCodePage(QByteArray(1, static_cast<char>(code))).front();
    return character.isPrint() || character.category() == QChar::Other_Format;
}

/// Whether `code` is one that the service's shift lowers a character that can be typed to, as it enciphers a key. With
/// no shift known, any shift that the cipher takes may have made it.
bool IsEnciphered(int code, std::optional<int> shift) {
    const auto shiftedFrom = [code](int key) { return code + key <= 0xFF && IsTypable(code + key); };
    if (shift)
        return shiftedFrom(*shift);
    return std::ranges::any_of(std::views::iota(0, HighestCipherKey + 1), shiftedFrom);
}

/// Whether `code` may stand in a key of a file: a character that can be typed, as in the host, or one enciphered.
bool MayStandInKey(int code, std::optional<int> shift) {
    return IsTypable(code) || IsEnciphered(code, shift);
}

/// Whether key #`n` (from 0) holds only what the service hands out in it: the host is plain text, the other keys
/// are enciphered. No handed-out key holds any other character, and in an enciphered one it could never be deciphered.
bool IsHandedOut(int n, const QString& key, std::optional<int> shift) {
    constexpr int Host = 2;
    return std::ranges::all_of(ToCodePage(key), [&](char byte) {
        const int code = static_cast<unsigned char>(byte);
        return n == Host ? IsTypable(code) : IsEnciphered(code, shift);
    });
}

/// The keys that a file holds, as a registration wrote them; blank ones when it is missing, or was made and never
/// written. Nothing when it holds what no registration wrote.
std::optional<WebKeysRecord> KeysOf(const FileContents& file, std::optional<int> shift) {
    if (file.Error || file.Bytes.isEmpty())
        return WebKeysRecord{};
    return KeysIn(file.Bytes, shift);
}

/// The hall's keys. A file that holds none is kept beside itself, one that can't be read is left as it is: the
/// operator is told, and it gives nothing.
std::optional<WebKeysRecord> HallKeys(AppState& state) {
    const QString path = HallKeysPath(state.folders);
    const std::optional<FileContents> file = ReadKeysFile(state, path);
    if (!file)
        return std::nullopt;
    if (std::optional<WebKeysRecord> keys = KeysOf(*file, ConfiguredCipherKey(state.deployment)))
        return keys;
    const QString told = "The file " + QDir::toNativeSeparators(path) + " does not hold Web Keys";
    if (const std::optional<QString> kept = KeepBeside(path, RecordSize<WebKeysRecord>)) {
        state.prompts.Tell(told + ".  It is kept as " + QDir::toNativeSeparators(*kept) +
                               "; please register your keys again.",
                           {}, Severity::Exclamation);
    } else {
        state.prompts.Tell(told + ", and no copy of it could be made.  It is left as it is.", {},
                           Severity::Exclamation);
    }
    return std::nullopt;
}

/// Whether a registration may replace the hall's file, and else tells why not: it holds keys, or none yet, or it is
/// kept beside itself now. A file that can't be read is left as it is.
bool MayRegisterOver(AppState& state, std::optional<int> shift) {
    const QString path = HallKeysPath(state.folders);
    const std::optional<FileContents> file =
        ReadKeysFile(state, path, ", and the new Web Keys have not been registered");
    if (!file)
        return false;
    if (KeysOf(*file, shift) || KeepBeside(path, RecordSize<WebKeysRecord>))
        return true;
    state.prompts.Tell(NotAbleToSave("Web Keys", path));
    return false;
}

QString ThankYou(const QString& supportAddress) {
    const QString thanks = "Thank you.  The new Web Keys have been registered.  If you experience difficulties "
                           "uploading to the Web, verify that you've entered the keys exactly as supplied.";
    if (supportAddress.isEmpty())
        return thanks;
    return thanks + "  Please do not hesitate to contact us at " + supportAddress + " for any assistance.";
}

} // namespace

bool MayBeWebKey(const QString& key, std::optional<int> shift) {
    return std::ranges::all_of(ToCodePage(key),
                               [shift](char byte) { return MayStandInKey(static_cast<unsigned char>(byte), shift); });
}

std::optional<WebKeysRecord> KeysIn(const QByteArray& bytes, std::optional<int> shift) {
    if (bytes.size() != qsizetype{RecordSize<WebKeysRecord>})
        return std::nullopt;
    const auto stored = DecodeRecord<WebKeysRecord>(bytes);
    WebKeysRecord registered;
    for (const auto field : KeyFields) {
        if (!MayBeWebKey((stored.*field).Trimmed(), shift))
            return std::nullopt;
        registered.*field = (stored.*field).Trimmed();
    }
    if (stored.Key1.IsBlank() || EncodeRecord(registered) != bytes)
        return std::nullopt;
    return stored;
}

TypedKeys RegisteredKeys(AppState& state) {
    const WebKeysRecord mykeys = HallKeys(state).value_or(WebKeysRecord{});
    return {mykeys.Key1.Trimmed(), mykeys.Key2.Trimmed(), mykeys.Key3.Trimmed(), mykeys.Key4.Trimmed()};
}

bool RegisterKeys(AppState& state, const TypedKeys& keys) {
    // What no key holds would make a file that the next reader takes for a damaged one, or keys that can't be
    // deciphered.
    const std::optional<int> shift = ConfiguredCipherKey(state.deployment);
    for (int n = 0; n < WebKeyCount; ++n) {
        if (!IsHandedOut(n, TrimBlanks(keys[n]), shift)) {
            state.prompts.Tell(QString("Web Key #%1 holds a character that no Web Key holds.  Please enter the keys "
                                       "exactly as supplied.")
                                   .arg(n + 1));
            return false;
        }
    }
    if (!MayRegisterOver(state, shift))
        return false;
    WebKeysRecord mykeys;
    mykeys.Key1 = TrimBlanks(keys[0]);
    mykeys.Key2 = TrimBlanks(keys[1]);
    mykeys.Key3 = TrimBlanks(keys[2]);
    mykeys.Key4 = TrimBlanks(keys[3]);
    if (mykeys.Key1.IsBlank())
        mykeys.Key1 = "Key Not set";

    const QString path = FileIn(state.folders.ProgramFolder, HallKeysFile);
    const Replacement replaced = ReplaceFile(path, EncodeRecord(mykeys), Readers::OwnerOnly);
    if (replaced.Failed) {
        state.prompts.Tell(NotAbleToSave("Web Keys", path));
        return false;
    }
    if (state.unconfirmedWrites.Tells(path, replaced))
        state.prompts.Tell(SavedUnconfirmed("Web Keys", path));
    state.prompts.Tell(ThankYou(state.deployment.Value("Addresses/Support")));
    return true;
}

std::optional<DatabaseLogin> ReadDatabaseLogin(AppState& state) {
    const std::optional<int> key = CipherKey(state);
    if (!key)
        return std::nullopt;
    const QString fileName = state.LocalServer ? LocalKeysFile : HallKeysFile;
    const std::optional<WebKeysRecord> stored = state.LocalServer ? LocalKeys(state) : HallKeys(state);
    if (!stored)
        return std::nullopt;
    const WebKeysRecord& mykeys = *stored;
    for (const auto* field : {&mykeys.Key1, &mykeys.Key2, &mykeys.Key4}) {
        if (!Deciphers(field->Trimmed(), *key)) {
            state.prompts.Tell("The Web Keys in " +
                                   QDir::toNativeSeparators(FileIn(state.folders.ProgramFolder, fileName)) +
                                   " cannot be deciphered.  Please register your keys again.",
                               {}, Severity::Exclamation);
            return std::nullopt;
        }
    }
    return DatabaseLogin{.User = decrypt(state, mykeys.Key1.Trimmed(), *key),
                         .Password = decrypt(state, mykeys.Key2.Trimmed(), *key),
                         .Host = mykeys.Key3.Trimmed(),
                         .Database = decrypt(state, mykeys.Key4.Trimmed(), *key)};
}

std::optional<QString> ReadWebKey(AppState& state, int n) {
    std::optional<DatabaseLogin> login = ReadDatabaseLogin(state);
    if (!login)
        return std::nullopt;
    std::ranges::reverse(login->Password);
    return std::array{login->User, login->Password, login->Host, login->Database}.at(n);
}

} // namespace web
