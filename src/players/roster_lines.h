#pragma once

#include "tournament/app_state.h"

#include <QString>

namespace players {

/// Position, mark, alias, Calcutta amount, tickets, balance and sex, in fixed columns.
QString RosterLine(const AppState& state, int position);

/// "Registration (Roster): 5 players".
QString RosterCaption(const TourRecord& tour);

struct RosterTotals {
    double Calcutta = 0;
    int Tickets = 0;
    double Balance = 0;
};

RosterTotals TotalsOf(const AppState& state);

} // namespace players
