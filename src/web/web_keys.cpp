#include "web/web_keys.h"

#include "base/files.h"
#include "web/cipher.h"

#include <QDir>

#include <algorithm>

namespace web {
namespace {

constexpr auto HallKeysFile = "KVV2.kvw";
constexpr auto LocalKeysFile = "KVV2L.kvw";

WebKeysRecord ReadKeys(const Folders& folders, const QString& fileName) {
    const FileContents file = ReadFile(FileIn(folders.ProgramFolder, fileName), RecordSize<WebKeysRecord>);
    if (file.IsUnreadable())
        throw *file.Error;
    // Part of a record is no key at all: what it would give is a fragment of one.
    if (static_cast<std::size_t>(file.Bytes.size()) < RecordSize<WebKeysRecord>)
        return {};
    return DecodeRecord<WebKeysRecord>(file.Bytes);
}

QString ThankYou(const QString& supportAddress) {
    const QString thanks = "Thank you.  The new Web Keys have been registered.  If you experience difficulties "
                           "uploading to the Web, verify that you've entered the keys exactly as supplied.";
    if (supportAddress.isEmpty())
        return thanks;
    return thanks + "  Please do not hesitate to contact us at " + supportAddress + " for any assistance.";
}

} // namespace

TypedKeys RegisteredKeys(const Folders& folders) {
    const WebKeysRecord mykeys = ReadKeys(folders, HallKeysFile);
    return {mykeys.Key1.Trimmed(), mykeys.Key2.Trimmed(), mykeys.Key3.Trimmed(), mykeys.Key4.Trimmed()};
}

bool RegisterKeys(AppState& state, const TypedKeys& keys) {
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
    if (replaced.Unconfirmed)
        state.prompts.Tell(SavedUnconfirmed("Web Keys", path));
    state.prompts.Tell(ThankYou(state.deployment.Value("Addresses/Support")));
    return true;
}

std::optional<DatabaseLogin> ReadDatabaseLogin(AppState& state) {
    const std::optional<int> key = CipherKey(state);
    if (!key)
        return std::nullopt;
    const QString fileName = state.LocalServer ? LocalKeysFile : HallKeysFile;
    const WebKeysRecord mykeys = ReadKeys(state.folders, fileName);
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
