#pragma once

#include "base/record.h"
#include "base/text.h"
#include "tournament/app_state.h"

#include <array>
#include <optional>

namespace web {

constexpr int WebKeyCount = 4;

/// The keys to the publishing database, as the service hands them out: the one record of "KVV2.kvw".
struct WebKeysRecord {
    /// The user name, enciphered.
    Text<20> Key1;
    /// The password, enciphered.
    Text<20> Key2;
    /// The host, in plain text.
    Text<20> Key3;
    /// The name of the database, enciphered.
    Text<20> Key4;

    constexpr void Fields(auto&& visit) { visit(Key1, Key2, Key3, Key4); }
};
static_assert(RecordSize<WebKeysRecord> == 80);

/// Keys #1 to #4 as the operator types them.
using TypedKeys = std::array<QString, WebKeyCount>;

struct DatabaseLogin {
    QString User;
    QString Password;
    QString Host;
    QString Database;
};

/// Whether `key` holds only what a key can: characters that can be typed, and those that the service's `shift` lowers
/// them to as it enciphers a key (any shift that the cipher takes, when none is known).
bool MayBeWebKey(const QString& key, std::optional<int> shift);

/// The keys that `bytes` hold when they are what a registration writes: one record, whose first key is never blank,
/// each key trimmed, made of what a key can hold and padded with blanks. Nothing for any other bytes, which no
/// registration wrote.
std::optional<WebKeysRecord> KeysIn(const QByteArray& bytes, std::optional<int> shift);

/// The hall's keys, blank until some are registered (the file is missing, or empty). A file that holds none is told of
/// and kept beside itself, one that can't be read (a folder or a device at its name) is told of and left as it is, and
/// either gives blank keys.
TypedKeys RegisteredKeys(AppState& state);

/// Stores the hall's keys and tells the operator how that went. A key that holds what the service hands out in no such
/// key is refused: in the host a character that can't be typed, in the others one that the shift can't take back to
/// one that can. A file
/// that holds no keys is kept beside itself first; one that can't be kept, or can't be read, is not written over.
bool RegisterKeys(AppState& state, const TypedKeys& keys);

/// The deciphered keys of the server in use, the hall's or the local one. Nothing, after a message, when there is no
/// cipher key, the hall's file holds no keys (it is then kept beside itself), or the file can't be read (it is then
/// left as it is).
std::optional<DatabaseLogin> ReadDatabaseLogin(AppState& state);

/// Key 0 to 3 of the same, as the maintenance panel shows it: the password reads backwards.
std::optional<QString> ReadWebKey(AppState& state, int n);

} // namespace web
