/*
 * Prints a tournament's payout table as a ruled grid, with place groups down the side and field
 * sizes across the top. PrintPercentages and ExampleGrid share PrintPayouts and differ in the
 * function that turns a percentage and a field size into cell text. TableOf and LabelsOf both go
 * by the tournament's format, which keeps rows and labels in step.
 */
#include "reports/payout_grids.h"

#include "base/numbers.h"
#include "reports/page_grid.h"
#include "setup/prizes.h"

#include <functional>

namespace reports {
namespace {

// Shorter than the labels on screen, to fit the cells.
constexpr std::array SingleLabels{"1st", "2nd", "3rd-4th", "5->8th", "9->16th"};
// Row r takes label r - 2 without a check, so there must be a label for each place group of the
// format.
constexpr std::array DoubleLabels{"1st", "2nd", "3rd", "4th", "5th-6th", "7th-8th", "9->12th", "13->16th"};

using PrizeText = std::function<QString(double percent, double players)>;

using Labels = std::span<const char* const>;

Labels LabelsOf(const TourRecord& tour) {
    // The spans point into constants that last as long as the program, so they can be returned.
    return tour.IsSingle() ? Labels(SingleLabels) : Labels(DoubleLabels);
}

/// As wide in every format, so that the grids stay under their headings.
hall::PayoutTable TableOf(const TourRecord& tour) {
    hall::TableShape shape = hall::StandardShape(tour.IsSingle());
    // The place groups stay those of the format; just the number of ranges is taken from double
    // elimination.
    shape.Ranges = hall::StandardShape(false).Ranges;
    return hall::ReadTable(tour.PayoutTable, shape);
}

void PrintPayouts(PrintTarget& target, const hall::PayoutTable& table, Labels labels, PagePoint at,
                  const QString& boundPrefix, const PrizeText& prizeText) {
    // The extra row and column hold the field sizes and the labels.
    const PageGrid grid{at, 1 + static_cast<int>(table.Shape.Groups.size()), 1 + table.Shape.Ranges};
    PrintRuling(target, grid);

    target.Font = {Face::Serif, 8};
    PrintCell(target, grid, 1, 1, "Players");
    for (int row = 2; row <= grid.Rows; ++row)
        PrintCell(target, grid, row, 1, labels[row - 2]);

    for (int column = hall::FirstRangeColumn; const hall::PayoutRange& range : table.Ranges) {
        // A range without a bound gets no heading, but its percentages are still printed.
        if (range.Bound > 0)
            PrintCell(target, grid, 1, column, boundPrefix + FormatNumber(range.Bound, u"#0"));
        for (int row = 2; const double percent : range.Percents) {
            // A zero leaves the cell blank, yet the row still moves on, so later percentages stay
            // beside their labels.
            if (percent > 0)
                PrintCell(target, grid, row, column, prizeText(percent, range.Bound));
            ++row;
        }
        ++column;
    }
}

} // namespace

void PrintPercentages(PrintTarget& target, const hall::PayoutTable& table, Labels labels, PagePoint at) {
    // The field size is ignored here: 12.5 prints as "12.5%" whatever the range.
    PrintPayouts(target, table, labels, at,
                 "<= ", [](double percent, double) { return FormatNumber(percent, u"#0.0") + "%"; });
}

void PrintGrid(PrintTarget& target, const TourRecord& tour, PagePoint at) {
    PrintPercentages(target, TableOf(tour), LabelsOf(tour), at);
}

void ExampleGrid(PrintTarget& target, const TourRecord& tour, PagePoint at) {
    const hall::PayoutTable table = TableOf(tour);
    // The players passed in are the range's bound, so a column headed 16 shows prizes for 16
    // entries.
    PrintPayouts(target, table, LabelsOf(tour), at, {}, [&](double percent, double players) {
        return FormatMoney(setup::ExamplePrize(tour, percent, players));
    });
}

} // namespace reports
