#pragma once

#include "reports/print_target.h"
#include "tournament/app_state.h"

namespace sheets {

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

/// Under the bracket of the letter sheet.
inline constexpr ListStyle Result85{.Top = 11500,
                                    .Bottom = 15500,
                                    .PrizeColumn = 500,
                                    .LabelColumn = 1300,
                                    .NamesColumn = 2500,
                                    .NamesWidth = 8700,
                                    .Points = 7,
                                    .LineStep = 150,
                                    .Gap = 50};

/// Beside the bracket of the 11 x 17 sheet, above the footer.
inline constexpr ListStyle Result17{.Top = 2700,
                                    .Bottom = 14300,
                                    .PrizeColumn = 17600,
                                    .LabelColumn = 18200,
                                    .NamesColumn = 19300,
                                    .NamesWidth = 4500,
                                    .Points = 8,
                                    .LineStep = 200,
                                    .Gap = 100};

/// Each place with its prize and the players who are sure of it so far. Nothing until the format is chosen.
void PrintRankingList(reports::PrintTarget& target, const AppState& state, const ListStyle& style);

} // namespace sheets
