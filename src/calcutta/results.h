#pragma once

#include "calcutta/prizes.h"

#include <QString>

namespace calcutta {

/// By place from 1: the alias of the competitor who holds it, or a text that is nobody's alias.
using Standings = std::array<QString, PrizePlaces + 1>;

/// Records every competitor's prize afresh, so that none stays with a winner who has since been corrected. The
/// champion's is recorded even when nobody bought him.
void CalcuttaPrizes(TourRecord& tour, const CalcuttaMoney& money, const Standings& standings);

/// `GetCalcutta`, and once the tournament is completed `CalcuttaPrizes` for its standings.
CalcuttaMoney SettleCalcutta(TourRecord& tour, Prompts& prompts);

/// "Calcutta winner: Pat Lee / Prize: 600.00", once the prizes are recorded; empty when the champion won nothing.
QString WinnerLine(const TourRecord& tour, const QString& champion);

} // namespace calcutta
