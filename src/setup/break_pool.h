#pragma once

#include "tournament/app_state.h"

// The terms of the break pool, and the tickets that the players buy.

namespace setup {

int TicketsSold(const TourRecord& tour);

/// "N/A" when there is to be no break pool; empty while there is neither a starting pot nor a ticket.
QString RunningPotText(const TourRecord& tour);

/// Dropping the break pool refunds every ticket, and so asks first. True when the change notice is due.
bool ChooseBreakPool(AppState& state, YesNoOption choice);

/// What became of a typed value. After `Refused` the operator should type it again.
enum class BreakEntry { Unchanged, Refused, Stored };

BreakEntry BreakCostWrap(AppState& state, const QString& typed);
BreakEntry CheckBPot(AppState& state, const QString& typed);
/// A count below 1 is refused, and 1 is stored in its place.
BreakEntry TicketDrawWrap(AppState& state, const QString& typed);

/// Stores the number of tickets that the player at a roster position bought.
void WrapBreakBought(AppState& state, int position, const QString& typed);

} // namespace setup
