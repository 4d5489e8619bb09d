#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace reports {

struct ListStyle {
    int Top;
    /// A list that would pass this is set in smaller type.
    int Bottom;
    int PrizeColumn;
    int LabelColumn;
    int NamesColumn;
    int NamesWidth;
    double Points;
    int LineStep;
    /// After each place.
    int Gap;
};

/// Each place with its prize and the players who are sure of it so far.
void PrintRankingList(PrintTarget& target, const AppState& state, const ListStyle& style);

} // namespace reports
