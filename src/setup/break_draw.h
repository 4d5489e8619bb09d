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
/// The winner's roster position, which is also his place among the choices; 0 for nobody. It goes by his Id#, since his
/// alias may have changed.
int BreakWinnerPosition(const TourRecord& tour);

/// The recorded winner without his Id#.
QString BreakWinnerName(const TourRecord& tour);

} // namespace setup
