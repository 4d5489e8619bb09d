#include "web/listing_texts.h"

#include "base/dates.h"
#include "base/numbers.h"
#include "core/levels.h"
#include "setup/event_texts.h"
#include "setup/prizes.h"

namespace web {
namespace {

QString AddedToPrizes(const TourRecord& tour) {
    if (setup::IsBarMatched(tour))
        return " + Bar matched pot!";
    return tour.AddedMoney > 0 ? " + " + FormatMoney(tour.AddedMoney) + " added!" : QString(".");
}

QString RegistrationsText(const TourRecord& tour) {
    const int registered = RosterCount(tour);
    return registered >= tour.MaxEntries ? "Fully booked" : QString("%1 confirmed registration(s)").arg(registered);
}

} // namespace

QString EligibilityText(const TourRecord& tour) {
    return setup::OpenToLine(tour).replace("Pro & Amateur", "Pro & Am.");
}

QString FeeAndPrizeText(const TourRecord& tour) {
    QString text = ": " + FormatMoney(tour.EntryFee);
    if (tour.ProExtraFee > 0)
        text += " ('" + LevelName(tour.ProFeeLevel) + "' add " + FormatMoney(tour.ProExtraFee) + ")";
    text += " / " + FormatNumber(tour.PrizePercent, u"###") + "% to prizes" + AddedToPrizes(tour);
    if (tour.GreenFee > 0)
        text += " - Green: " + FormatMoney(tour.GreenFee);
    return text;
}

QString BreakPoolText(const TourRecord& tour) {
    if (!tour.HasBreakPool())
        return "BreakPool contest N/A";
    return "BreakPool ticket sold at " + FormatMoney(tour.TicketCost) + " each / Current pot at " +
           FormatMoney(tour.StartingPot);
}

QString StatusText(const TourRecord& tour, setup::WebStatusCode webStatus) {
    const QStringList statuses{"Newly planned / Now accepting registration!", RegistrationsText(tour),
                               "Sorry, tournament has been cancelled.", "Registration closed / Tournament in progress.",
                               "Completed, see results below."};
    return "Tournament status: " + statuses.value(static_cast<int>(webStatus));
}

QString MonthNumber(const QString& name) {
    for (int month = 1; month <= 12; ++month) {
        if (TrimBlanks(name) == MonthName(month))
            return TwoDigits(month);
    }
    return {};
}

} // namespace web
