#include "reports/ranking.h"

#include "bracket/results.h"
#include "reports/letterhead.h"
#include "reports/page_text.h"
#include "reports/ranking_list.h"

namespace reports {
namespace {

constexpr ListStyle HardResults{.Top = 2300,
                                .Bottom = 14300,
                                .PrizeColumn = 500,
                                .LabelColumn = 1300,
                                .NamesColumn = 2500,
                                .NamesWidth = 8700,
                                .Points = 8,
                                .LineStep = 200,
                                .Gap = 100};

} // namespace

void PrintResults(PrintTarget& target, AppState& state) {
    PrintHeader(target, state);
    PrintFitted(target, bracket::RankingTitle(state), Centered, 12, Bold, 1700, PageRoom(target));
    PF(target, Dashes(200), Centered, 8, Regular, 2000);
    // The list reads the player file for every name; whatever it drew stays, and the footing still follows.
    state.errors.Guard("HardResults", [&] { PrintRankingList(target, state, HardResults); });
    PrintFooting(target, state, StatusLine::Printed);
}

} // namespace reports
