/*
 * Lays out the ranking list in two passes. The first measures the wrapped names of the places and
 * shrinks the style until the list ends above the bottom limit; the second draws with that style.
 * Both wrap through `NameLines`, so they agree on the number of lines.
 */
#include "reports/ranking_list.h"

#include "bracket/results.h"
#include "reports/page_text.h"

namespace reports {
namespace {

using bracket::ResultGroup;

/// The places that the bracket's size can produce.
std::vector<ResultGroup> PlacesOf(const AppState& state) {
    std::vector<ResultGroup> places = bracket::ListResults(state);
    if (!state.Bracket64())
        places.resize(places.size() - (state.mytour.IsSingle() ? 1 : 2));
    return places;
}

QStringList NameLines(PrintTarget& target, const ResultGroup& place, const ListStyle& style) {
    // `TextWidth` measures in the target's font, so the font has to be set before the lines are
    // broken.
    target.Font = {Face::Serif, style.Points};
    return place.Lines([&](const QString& line) { return target.TextWidth(line) <= style.NamesWidth; });
}

// Its steps must match those of `PrintPlace`, or the fitted list would not end where it was
// measured.
double BottomOf(PrintTarget& target, const std::vector<ResultGroup>& places, const ListStyle& style) {
    double y = style.Top;
    for (const ResultGroup& place : places)
        y += static_cast<double>(NameLines(target, place, style).size()) * style.LineStep + style.Gap;
    return y;
}

ListStyle FittedToPage(PrintTarget& target, const std::vector<ResultGroup>& places, ListStyle style) {
    constexpr double Reduction = 0.95;
    // Names are wrapped again each round, as smaller type may need fewer lines. Steps are cut to
    // whole twips: 200 becomes 190, then 180. Columns and widths stay.
    while (BottomOf(target, places, style) > style.Bottom) {
        style.Points *= Reduction;
        style.LineStep = static_cast<int>(style.LineStep * Reduction);
        style.Gap = static_cast<int>(style.Gap * Reduction);
    }
    return style;
}

/// Gives the y of the next place.
double PrintPlace(PrintTarget& target, const ResultGroup& place, const ListStyle& style, double y) {
    constexpr int ColumnGap = 45;
    const QStringList lines = NameLines(target, place, style);
    // The prize must end 45 twips before the label: columns at 500 and 1300 leave it 755.
    PrintFitted(target, place.PrizeText(), style.PrizeColumn, style.Points, Bold, y,
                style.LabelColumn - style.PrizeColumn - ColumnGap);
    PF(target, place.Label, style.LabelColumn, style.Points, Bold, y);
    for (const QString& line : lines) {
        PrintFitted(target, line, style.NamesColumn, style.Points, Regular, y, style.NamesWidth);
        y += style.LineStep;
    }
    return y + style.Gap;
}

} // namespace

void PrintRankingList(PrintTarget& target, const AppState& state, const ListStyle& style) {
    const std::vector<ResultGroup> places = PlacesOf(state);
    const ListStyle fitted = FittedToPage(target, places, style);
    double y = fitted.Top;
    for (const ResultGroup& place : places)
        y = PrintPlace(target, place, fitted, y);
}

} // namespace reports
