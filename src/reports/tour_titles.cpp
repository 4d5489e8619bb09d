/*
 * Builds the title and draw time of a tournament as text and prints them as two lines at the left
 * margin.
 */
#include "reports/tour_titles.h"

#include "reports/page_text.h"
#include "setup/event_texts.h"

namespace reports {

QString TourTitle(const TourRecord& tour) {
    return tour.TourName.Trimmed() + " " + setup::GameName(tour) + " Tournament";
}

QString DrawMoment(const TourRecord& tour, const QString& joint) {
    // Only the month is trimmed; day, year and time appear just as they are stored.
    return tour.DrawDay.Raw() + " " + tour.DrawMonth.Trimmed() + " " + tour.DrawYear.Raw() + joint +
           tour.DrawTime.Raw();
}

QString DrawTimeLine(const TourRecord& tour) {
    // The day alone decides: "xx" there means that no draw time is set.
    return tour.DrawDay.Raw() == u"xx" ? "Draw time: Not set" : DrawMoment(tour, " / ");
}

void PrintTourLines(PrintTarget& target, const TourRecord& tour, double y, double room) {
    PrintFitted(target, TourTitle(tour), LeftMargin, 8, Bold, y, room);
    PF(target, DrawTimeLine(tour), LeftMargin, 8, Bold, y + 200);
}

void PrintSimulationLine(PrintTarget& target, double y) {
    PF(target, "Tournament simulation", LeftMargin, 8, Bold, y);
}

} // namespace reports
