/*
 * Prints one of a hall's handicap tables as a square chart in which two players' ratings are
 * looked up by row and column. PrintHandicapTable sets font and fill, draws the ruling, then has
 * PrintChart fill the cells through PrintHandicapCell. That order matters: the filled box would
 * cover texts drawn before it, and cell texts are measured in the font set beforehand.
 */
#include "reports/handicap_chart.h"

#include "reports/letterhead.h"
#include "reports/page_grid.h"
#include "reports/page_text.h"
#include "setup/handicap_tables.h"

#include <cstdlib>

namespace reports {
namespace {

using setup::MatrixHeadings;

// The origin's y also serves as the lower limit of the explanation, which starts at 3000 and so
// has room for 16 lines of 250 at full size.
constexpr PageGrid Chart{{250, 7000}, setup::MatrixSize, setup::MatrixSize, {675, 345}};
constexpr Color ChartGrey = Rgb(230, 230, 230);

/// A text that is too wide goes on two lines, broken at the last blank that lets the first one fit.
void PrintHandicapCell(PrintTarget& target, int row, int column, const QString& text, Weight weight = Bold) {
    target.Font.Bold = weight;
    const QString shown = text.isEmpty() ? setup::EmptyCell : text;
    qsizetype end = shown.size();
    // Steps back blank by blank: "Local rating", if too wide, gives end = 5 and prints as "Local"
    // over "rating". The test for end > 0 also keeps the search position from reaching -1, which
    // Qt takes as the last character.
    while (end > 0 && target.TextWidth(shown.left(end)) > Chart.Cell.Width)
        end = shown.lastIndexOf(u' ', end - 1);
    // With no usable blank the text stays on one line, even if it overhangs the cell.
    if (end <= 0 || end == shown.size())
        return PrintCell(target, Chart, row, column, shown, 90);
    PrintCell(target, Chart, row, column, shown.left(end));
    PrintCell(target, Chart, row, column, shown.mid(end).trimmed(), 165);
}

void PrintChart(PrintTarget& target, const HandicapGrid& cells, int table) {
    const auto cell = [&](HandicapGrid::Column column, int row) { return cells(table, column, row).Trimmed(); };
    int rated = 0;
    // Counting stops at the first unrated row, so ratings after a gap are left out of the chart.
    while (rated < HandicapGrid::RatingRows && cell(HandicapGrid::Rating, rated + 1) != setup::EmptyCell)
        ++rated;

    PrintHandicapCell(target, 1, 1, "World standard");
    PrintHandicapCell(target, 1, 2, "Scale");
    PrintHandicapCell(target, 2, 1, "Scale");
    PrintHandicapCell(target, 2, 2, "Local rating");
    // Labels across the top run over all levels, while ratings and spots below stop at the rated
    // ones.
    for (int level = 1; level <= HandicapGrid::RatingRows; ++level)
        PrintHandicapCell(target, 1, MatrixHeadings + level, cell(HandicapGrid::Label, level));

    for (int level = 1; level <= rated; ++level) {
        const int place = MatrixHeadings + level;
        PrintHandicapCell(target, 2, place, cell(HandicapGrid::Rating, level));
        PrintHandicapCell(target, place, 1, cell(HandicapGrid::Label, level));
        PrintHandicapCell(target, place, 2, cell(HandicapGrid::Rating, level));
        for (int other = 1; other <= rated; ++other) {
            // The spot depends just on the distance between two levels, which makes the chart
            // symmetric: levels 2 and 5 read row 4 either way round, and equal levels read row 1,
            // set bold as the diagonal.
            const QString spot = cell(HandicapGrid::Spot, std::abs(level - other) + 1);
            PrintHandicapCell(target, place, MatrixHeadings + other, spot, other == level ? Bold : Regular);
        }
    }
}

} // namespace

void PrintHandicapTable(int table, PrintTarget& target, const AppState& state) {
    const HallRecord& hall = state.myhall;
    PrintHeader(target, state);

    target.Font.Italic = true;
    PrintFitted(target, hall.HallName.Trimmed() + QString("'s Handicap Table # %1").arg(table), Centered, 24, Bold,
                2000, PageRoom(target));
    target.Font = {Face::Serif, 12};
    PrintWrappedAbove(target, setup::HandicapExplanation(hall, table), {500, 3000}, 11000, 250, Chart.Origin.Y);

    target.Font.Points = 7;
    target.Fill = ChartGrey;
    PrintRuling(target, Chart);
    PrintChart(target, hall.HandicapCells, table);
    PrintFooting(target, state);
}

} // namespace reports
