#pragma once

#include "base/text.h"

/// The revision letter of this release. Hall and tournament files are stamped with a point and this letter.
constexpr char16_t VersionLetter = u'V';

inline QString VersionMark() {
    return QString(".") + VersionLetter;
}

/// A mark that does not begin with a point is older than every letter.
inline bool IsOlderThan(const Text<2>& mark, QChar letter) {
    const QString text = mark.Raw();
    return text[0] != u'.' || text[1] < letter;
}
