/*
 * Keeps the publishing password enciphered in the settings record, with SavePassword telling
 * whether one is there. Remembering and forgetting both end in Store, which saves the settings;
 * recalling reads them and deciphers.
 */
#include "web/remembered_password.h"

#include "web/cipher.h"

namespace web {
namespace {

constexpr int ShortestRemembered = 2;

void Store(AppState& state, const QString& enciphered) {
    SettingsRecord& settings = state.mysettings;
    settings.WebPassword = enciphered;
    // The field cuts a long text, and takes an enciphered blank at either end for padding.
    if (settings.WebPassword.Trimmed() != enciphered)
        settings.WebPassword = "";
    // Derived from the field as it ended up, so the switch goes off for an empty or rejected text.
    settings.SavePassword = !settings.WebPassword.IsBlank();
    state.SaveSettings();
}

} // namespace

QString RecallPassword(AppState& state) {
    const SettingsRecord& settings = state.mysettings;
    if (!settings.SavePassword)
        return {};
    if (settings.WebPassword.IsBlank()) {
        ForgetPassword(state);
        return {};
    }
    // Without a key the result is empty, but what is stored stays.
    const std::optional<int> key = CipherKey(state);
    return key ? decrypt(state, settings.WebPassword.Trimmed(), *key) : QString();
}

void RememberPassword(AppState& state, const QString& password) {
    const QString trimmed = TrimBlanks(password);
    const std::optional<int> key = trimmed.size() >= ShortestRemembered ? CipherKey(state) : std::nullopt;
    Store(state, key ? encrypt(state, trimmed, *key) : QString());
}

void ForgetPassword(AppState& state) {
    Store(state, {});
}

} // namespace web
