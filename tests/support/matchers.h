/*
 * Lets GoogleTest print a QString as quoted text and match it by start, end or part.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <gmock/gmock.h>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it stays in the global namespace with
// QString.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// GoogleMock's text matchers, for QString.

MATCHER_P(BeginsWith, start, "") {
    return QString(arg).startsWith(start);
}

MATCHER_P(FinishesWith, end, "") {
    return QString(arg).endsWith(end);
}

MATCHER_P(Mentions, part, "") {
    return QString(arg).contains(part);
}

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;
