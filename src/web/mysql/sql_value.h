#pragma once

#include <QDate>
#include <QTime>
#include <QVariant>

#include <compare>

/// Values travel as `QVariant`: an invalid one is Empty (there is no value to give), `Null()` is SQL's NULL, and
/// whatever the server sent is text.
namespace web::mysql {

QVariant Null();

/// True for SQL's NULL only, unlike `QVariant::isNull`, which is also true for Empty.
bool IsNull(const QVariant& value);

/// Numbers compare with numbers and texts with texts. Any other pair, Null with Null included, is unordered.
std::partial_ordering CompareValues(const QVariant& left, const QVariant& right);

/// The date and the time of day that a value holds or spells; either is invalid when it is not there.
struct Moment {
    QDate Date;
    QTime Time;
};
Moment MomentOf(const QVariant& value);

} // namespace web::mysql
