#pragma once

#include "tournament/tour_record.h"

#include <QString>

// The sentences that describe a tournament on its web page. Nothing is checked: what is not set shows as it is stored.

namespace web {

/// "Open to Men & Women / Pro & Am."
QString EligibilityText(const TourRecord& tour);

/// ": 10.00 / 80% to prizes + 50.00 added!"
QString FeeAndPrizeText(const TourRecord& tour);

QString BreakPoolText(const TourRecord& tour);

/// For the set-up's status option 0 to 4.
QString StatusText(const TourRecord& tour, int webStatus);

/// "01" for "January"; empty for anything that is not a month's exact name.
QString MonthNumber(const QString& name);

} // namespace web
