#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

// How the reports name the open tournament.

namespace reports {

/// "Spring open 9 Ball Tournament"
QString TourTitle(const TourRecord& tour);

/// "13 March 2010", `joint` and "07:30 PM". What is not set shows as x's.
QString DrawMoment(const TourRecord& tour, const QString& joint);

/// "13 March 2010 / 07:30 PM", or "Draw time: Not set".
QString DrawTimeLine(const TourRecord& tour);

/// The title at the left margin, no wider than `room`, and the draw time below it.
void PrintTourLines(PrintTarget& target, const TourRecord& tour, double y, double room);

/// What stands in their place in a simulation.
void PrintSimulationLine(PrintTarget& target, double y);

} // namespace reports
