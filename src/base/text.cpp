#include "base/text.h"

namespace {

/// Bytes 0x80 to 0x9F, the only ones that differ from Latin-1. The five unassigned ones map to themselves.
constexpr QStringView HighPage = u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D"
                                 u"\u017D\x8F\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A"
                                 u"\u0153\x9D\u017E\u0178";
constexpr char32_t HighPageStart = 0x80;
constexpr char32_t HighPageEnd = 0xA0;

bool InCodePage(QChar character) {
    const char32_t code = character.unicode();
    return code < HighPageStart || (code >= HighPageEnd && code <= 0xFF) || HighPage.indexOf(character) >= 0;
}

char ToByte(QChar character) {
    const char32_t code = character.unicode();
    if (code < HighPageStart || (code >= HighPageEnd && code <= 0xFF))
        return static_cast<char>(code);
    const qsizetype index = HighPage.indexOf(character);
    return index < 0 ? '?' : static_cast<char>(HighPageStart + index);
}

bool IsPadding(QChar character) {
    return character == u' ' || character.isNull();
}

} // namespace

QByteArray ToCodePage(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (!character.isLowSurrogate())
            bytes.append(ToByte(character));
    }
    return bytes;
}

QString FirstOutsideCodePage(const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            return text.sliced(at, 2);
        if (!InCodePage(text[at]))
            return text.sliced(at, 1);
    }
    return {};
}

QString CodePageRefusal(const QString& character) {
    return "The character " + character + " can't be stored; please use another.";
}

QString FromCodePage(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (character.unicode() >= HighPageStart && character.unicode() < HighPageEnd)
            character = HighPage[character.unicode() - HighPageStart];
    }
    return text;
}

QString Listed(const QStringList& items) {
    if (items.size() < 2)
        return items.join("");
    return items.first(items.size() - 1).join(", ") + " and " + items.last();
}

QString TrimBlanks(const QString& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsPadding);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsPadding).base();
    return text.sliced(first - text.begin(), last - first);
}
