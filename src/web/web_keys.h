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

/// The hall's keys, blank until some are registered. Throws when the file is there but can't be read.
TypedKeys RegisteredKeys(const Folders& folders);

/// Stores the hall's keys and tells the operator how that went.
bool RegisterKeys(AppState& state, const TypedKeys& keys);

/// The deciphered keys of the server in use, the hall's or the local one. Nothing, after a message, when there is no
/// cipher key. Throws when the file is there but can't be read.
std::optional<DatabaseLogin> ReadDatabaseLogin(AppState& state);

/// Key 0 to 3 of the same, as the maintenance panel shows it: the password reads backwards.
std::optional<QString> ReadWebKey(AppState& state, int n);

} // namespace web
