#pragma once

#include <QDateTime>
#include <QString>

/// "January" to "December" for 1 to 12, in English whatever the locale: tournament files store them.
QString MonthName(int month);

/// Shows a moment by a pattern such as "mm-dd-yyyy hh:mm" or "ddmmyy", in either case. Hours run to 23, and "mm"
/// means minutes when it follows the hours.
QString FormatDate(const QDateTime& moment, const QString& pattern);

/// A duration as whole hours and minutes, "01:02".
QString HoursAndMinutes(qint64 seconds);
