#include "web/cipher.h"

#include "base/text.h"

#include <algorithm>

namespace web {
namespace {

constexpr int HighestCode = 255;

bool CheckKey(Prompts& prompts, int key) {
    if (key >= 0 && key <= HighestCipherKey)
        return true;
    const QString limit = key < 0 ? "lesser than 0" : "greater than 31";
    prompts.Tell("Invalid usage of Cypher\nYou cannot have a algorythm " + limit, "Error", Severity::Critical);
    return false;
}

bool Shifts(char byte, int shift) {
    const int code = static_cast<unsigned char>(byte) + shift;
    return byte == '\r' || (code >= 0 && code <= HighestCode);
}

QString Shift(ErrorReporter& errors, const QString& text, int shift, const QString& label) {
    QByteArray shifted;
    for (const char byte : ToCodePage(text)) {
        if (byte == '\r') {
            shifted += "\r\n";
        } else if (Shifts(byte, shift)) {
            shifted += static_cast<char>(static_cast<unsigned char>(byte) + shift);
        } else {
            errors.ReportError({Failure::Unexpected, "The text holds a character that the cipher cannot shift."},
                               label);
            return {};
        }
    }
    return FromCodePage(shifted);
}

} // namespace

std::optional<int> CipherKey(AppState& state) {
    const std::optional<QString> text = state.deployment.Require("Publishing/CipherKey", state.prompts);
    if (!text)
        return std::nullopt;
    bool isNumber = false;
    const int key = text->toInt(&isNumber);
    if (!CheckKey(state.prompts, isNumber ? key : -1))
        return std::nullopt;
    return key;
}

std::optional<int> ConfiguredCipherKey(const Deployment& deployment) {
    bool isNumber = false;
    const int key = deployment.Value("Publishing/CipherKey").toInt(&isNumber);
    if (!isNumber || key < 0 || key > HighestCipherKey)
        return std::nullopt;
    return key;
}

QString encrypt(AppState& state, const QString& text, int key) {
    return CheckKey(state.prompts, key) ? Shift(state.errors, text, -key, "encrypt") : QString();
}

QString decrypt(AppState& state, const QString& text, int key) {
    return CheckKey(state.prompts, key) ? Shift(state.errors, text, key, "decrypt") : QString();
}

bool Deciphers(const QString& text, int key) {
    return std::ranges::all_of(ToCodePage(text), [key](char byte) { return Shifts(byte, key); });
}

} // namespace web
