#pragma once

#include "tournament/app_state.h"

#include <QStringList>

#include <vector>

// The draw of the break pool's tickets, and who won it.

namespace setup {

/// The Id# of each ticket's owner, in drawing order. The first `TicketsToDraw` of them are the tickets drawn.
std::vector<int> TicketSequence(const TourRecord& tour);

enum class BreakDraw { Refused, LacksTicketCount, Generated };

/// Asks, then shuffles every ticket sold into a new sequence and saves the tournament.
BreakDraw RandoBreak(AppState& state);

/// "0000 - <Not Won>", then each registered player as "0012 - Ann".
QStringList BreakWinnerChoices(const TourRecord& tour);

/// The recorded winner without his Id#.
QString BreakWinnerName(const TourRecord& tour);

} // namespace setup
