#pragma once

#include "base/text.h"

#include <algorithm>

/// The revision letter of this release. Hall and tournament files are stamped with a point and this letter.
constexpr char16_t VersionLetter = u'V';

inline QString VersionMark() {
    return QString(".") + VersionLetter;
}

/// Whether a release can have written `mark`: a point and a capital letter. Any other is damage.
inline bool IsReleaseMark(const Text<2>& mark) {
    const QString text = mark.Raw();
    return text[0] == u'.' && text[1] >= u'A' && text[1] <= u'Z';
}

/// The mark as the operator is told it: in quotes, or by its bytes when one of them shows nothing.
inline QString ShownMark(const Text<2>& mark) {
    const QString text = mark.Raw();
    if (std::ranges::all_of(text, [](QChar c) { return c.isPrint() && !c.isSpace(); }))
        return "\"" + text + "\"";
    return "the bytes " + QString::fromLatin1(ToCodePage(text).toHex(' ').toUpper());
}

/// A mark that does not begin with a point is older than every letter.
inline bool IsOlderThan(const Text<2>& mark, QChar letter) {
    const QString text = mark.Raw();
    return text[0] != u'.' || text[1] < letter;
}
