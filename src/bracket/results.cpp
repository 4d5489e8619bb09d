/*
 * Builds the text and data of the payout list and the ranking. ListResults makes one group for
 * each place group of the format, fills in label and prize, then puts the players into the groups
 * by their placing; ResultGroup lays out a group's names and prize for display.
 */
#include "bracket/results.h"

#include "base/money.h"
#include "base/numbers.h"
#include "bracket/identity.h"
#include "setup/prizes.h"

#include <algorithm>

namespace bracket {

QString PayoutLines(const AppState& state) {
    QStringList lines;
    for (const setup::PayoutLine& line : setup::PrizesOf(state).Lines) {
        // The list ends at the first unpaid line, so a paid one after it would not be shown.
        if (!line.Paid || line.Amount <= 0)
            break;
        lines << AlignLeft(line.Place, 10) + MoneyColumn(line.Amount, 9);
    }
    return lines.join('\n');
}

QString RankingTitle(const AppState& state) {
    const TourRecord& tour = state.mytour;
    if (state.IsSimulation())
        return "Simulated Tournament results / Ranking";
    if (!tour.IsDrawn())
        return {};
    const QString stage = tour.State == TournamentState::Completed ? "Final results" : "Current ranking";
    return tour.TourName.Trimmed() + " tournament / " + stage + " / Draw : " + tour.DrawDay.Raw() + " " +
           tour.DrawMonth.Trimmed() + " " + tour.DrawYear.Raw() + " / " + tour.DrawTime.Raw();
}

QString ResultGroup::PrizeText() const {
    return Prize > 0 ? FormatMoney(Prize) : "--------";
}

QStringList ResultGroup::Lines(const std::function<bool(const QString& line)>& fits) const {
    // A group without players gives an empty string here, so `last()` has a line to read.
    QStringList lines{Names.value(0)};
    for (const QString& name : Names.mid(1)) {
        // Only joined lines are tested; a single name too wide for `fits` still gets a line of its
        // own.
        if (const QString longer = lines.last() + " - " + name; fits(longer))
            lines.last() = longer;
        else
            lines << name;
    }
    return lines;
}

std::vector<ResultGroup> ListResults(const AppState& state) {
    const TourRecord& tour = state.mytour;
    const setup::Prizes prizes = setup::PrizesOf(state);
    const int payoutLines = std::min<int>(tour.IsSingle() ? 5 : setup::PayoutLineCount, std::ssize(prizes.Lines));

    std::vector<ResultGroup> groups(PlaceGroupCount(tour));
    for (int number = 0; ResultGroup & group : groups) {
        group.Group = ++number;
        // Places past the payout lines are named from the format's own list.
        group.Label = number <= payoutLines ? prizes.Lines[number - 1].Place.trimmed() : PlaceName(tour, number);
        group.Prize = prizes.PrizeOf(number);
    }
    for (const Placing& placing : Placings(tour)) {
        // Groups count from 1 and Placings leaves out group 0, so the index can't fall below 0.
        // Both lists grow together and stay parallel.
        groups[placing.Group - 1].Aliases << placing.Alias;
        groups[placing.Group - 1].Names << GetMainID(state, placing.Alias);
    }
    return groups;
}

} // namespace bracket
