#pragma once

#include "setup/web_status.h"
#include "tournament/tour_record.h"

#include <QString>

// The sentences that describe a tournament on its web page. Nothing is checked: what is not set shows as it is stored.

namespace web {

/// "Open to Men & Women / Pro & Am."
QString EligibilityText(const TourRecord& tour);

/// ": 10.00 / 80% to prizes + 50.00 added!"
QString FeeAndPrizeText(const TourRecord& tour);

QString BreakPoolText(const TourRecord& tour);

QString StatusText(const TourRecord& tour, setup::WebStatusCode webStatus);

/// "01" for "January"; empty for anything that is not a month's exact name.
QString MonthNumber(const QString& name);

} // namespace web
