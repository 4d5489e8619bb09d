#include "reports/ranking.h"

#include "bracket/results.h"
#include "reports/letterhead.h"
#include "reports/page_text.h"

namespace reports {
namespace {

constexpr double NamesWidth = 8700;

/// A bracket of 32 lacks the groups from 33rd place down.
int GroupsPrinted(const AppState& state) {
    const int beyond32 = state.mytour.IsSingle() ? 1 : 2;
    return bracket::PlaceGroupCount(state.mytour) - (state.Bracket64() ? 0 : beyond32);
}

void HardResults(PrintTarget& target, const AppState& state, double y) {
    const auto fits = [&](const QString& line) { return target.TextWidth(line) <= NamesWidth; };
    for (const bracket::ResultGroup& group : bracket::ListResults(state)) {
        if (group.Group > GroupsPrinted(state))
            break;
        PF(target, group.PrizeText(), LeftMargin, 8, Bold, y);
        PF(target, group.Label, 1300, 8, Bold, y);
        target.Font.Bold = false;
        for (const QString& line : group.Lines(fits)) {
            target.Print(line, {2500, y});
            y += 200;
        }
        y += 100;
    }
}

} // namespace

void PrintResults(PrintTarget& target, const AppState& state) {
    PrintHeader(target, state);
    PrintFitted(target, bracket::RankingTitle(state), Centered, 12, Bold, 1700, PageRoom(target));
    PF(target, Dashes(200), Centered, 8, Regular, 2000);
    HardResults(target, state, 2300);
    PrintFooting(target, state, StatusLine::Printed);
}

} // namespace reports
