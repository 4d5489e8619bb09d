#pragma once

#include "tournament/app_state.h"

#include <optional>

// The character shift that is the format of the web keys and of the remembered password. It keeps them from a
// glance, and from nothing more.

namespace web {

/// The shifts that the cipher takes: 0 to 31.
constexpr int HighestCipherKey = 31;

/// The deployment's shift. When there is none the operator is told.
std::optional<int> CipherKey(AppState& state);

/// The same, asked without a word: nothing when there is none, or it is no shift that the cipher takes.
std::optional<int> ConfiguredCipherKey(const Deployment& deployment);

/// Empty, after a message or a report, when the key is outside 0..31 or a character would leave the code page.
QString encrypt(AppState& state, const QString& text, int key);
QString decrypt(AppState& state, const QString& text, int key);

/// Whether `decrypt` can shift every character of `text` with a key of 0..31, so that it need report nothing.
bool Deciphers(const QString& text, int key);

} // namespace web
