/*
 * Writes dates and durations in a form that does not depend on the computer's language.
 */
#include "base/dates.h"

#include <QLocale>
#include <QRegularExpression>

QString MonthName(int month) {
    return QLocale::c().monthName(month);
}

QString FormatDate(const QDateTime& moment, const QString& pattern) {
    // Qt reads "MM" as months and "mm" as minutes. A lowered "mm" turns into months unless "hh"
    // stands right before it or one character earlier: "mm-dd hh:mm" becomes "MM-dd hh:mm".
    static const QRegularExpression months("(?<!hh)(?<!hh.)mm");
    return QLocale::c().toString(moment, pattern.toLower().replace(months, "MM"));
}

QString HoursAndMinutes(qint64 seconds) {
    // Leftover seconds are dropped and hours do not wrap at a day: 3725 gives "01:02", 90000 gives
    // "25:00".
    return QString::asprintf("%02lld:%02lld", seconds / 3600, seconds % 3600 / 60);
}
