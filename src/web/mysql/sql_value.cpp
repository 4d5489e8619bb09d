/*
 * Gives the rules for values held in a `QVariant`: what Null is, how two values compare, and which
 * date and time a value holds. Comparison first sorts values into numbers and texts, and reading a
 * moment treats text apart from typed values.
 */
#include "web/mysql/sql_value.h"

#include <QRegularExpression>

namespace web::mysql {

namespace {

bool IsText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

bool IsNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

/// The two halves are read apart, so that no time zone can shift or refuse the hour.
Moment ReadIsoMoment(const QString& text) {
    static const QRegularExpression shape(R"(^(\d{4}-\d\d-\d\d)?[ T]?(\d\d:[\d:.]+)?$)");
    const QRegularExpressionMatch match = shape.match(text);
    // A half that is missing is captured as empty text, which Qt reads as an invalid date or time.
    // "14:30:00" thus gives a time and no date.
    return {QDate::fromString(match.captured(1), Qt::ISODate), QTime::fromString(match.captured(2), Qt::ISODate)};
}

} // namespace

QVariant Null() {
    return QVariant::fromValue(nullptr);
}

bool IsNull(const QVariant& value) {
    return value.typeId() == QMetaType::Nullptr;
}

std::partial_ordering CompareValues(const QVariant& left, const QVariant& right) {
    // Mixed number types meet as doubles, so the integer 2 equals 2.0.
    if (IsNumber(left) && IsNumber(right))
        return left.toDouble() <=> right.toDouble();
    // Letter case counts, so "a" and "A" differ.
    if (IsText(left) && IsText(right))
        return left.toString().compare(right.toString()) <=> 0;
    return std::partial_ordering::unordered;
}

Moment MomentOf(const QVariant& value) {
    // The pattern allows no blanks around the text, hence the trimming.
    return IsText(value) ? ReadIsoMoment(value.toString().trimmed()) : Moment{value.toDate(), value.toTime()};
}

} // namespace web::mysql
