/*
 * Prints the Calcutta listing in narrow columns that run down the page and then to the right.
 * `OwnersOf` fixes the order of the owners, and for each of them the whole roster is searched for
 * his competitors, whose amounts add up to his total. The lambda `print` holds the position on the
 * page, so the lines must be printed in reading order.
 */
#include "calcutta/listing.h"

#include "base/numbers.h"
#include "calcutta/wagers.h"
#include "reports/letterhead.h"
#include "reports/tour_titles.h"

namespace calcutta {

using namespace reports;

namespace {

constexpr double Top = 2200;
constexpr double Bottom = 15000;
constexpr double ColumnWidth = 2400;

void PrintTitles(PrintTarget& target, const AppState& state) {
    if (state.IsSimulation())
        return PrintSimulationLine(target, 1600);
    const QString title =
        state.DatabaseSupport ? "Calcutta Listing (Sorted by Wager)" : "Calcutta Listing (No database support)";
    target.Font.Italic = true;
    PF(target, title, Centered, 14, Bold, 1600);
    // The room is taken while italic is still on, the style that the title was printed in.
    const double room = RoomBeside(target, title);
    target.Font.Italic = false;
    PrintFitted(target, TourTitle(state.mytour), LeftMargin, 8, Regular, 1600, room);
    PF(target, DrawTimeLine(state.mytour), LeftMargin, 8, Regular, 1800);
}

QStringList OwnersOf(const TourRecord& tour) {
    QStringList owners;
    for (const int position : RosterPositions(tour))
        owners << tour.RosterCalcuttaOwner[position].Trimmed();
    // Competitors without an owner leave an empty name, which would otherwise head a group of its
    // own.
    owners.removeAll(QString());
    // Names are told apart by case here, as in the comparison that gathers the wagers, so each
    // spelling gets its own group and total.
    owners.removeDuplicates();
    owners.sort(Qt::CaseInsensitive);
    return owners;
}

} // namespace

void PrintCalcuttaListing(PrintTarget& target, const AppState& state) {
    PrintHeader(target, state);
    PrintTitles(target, state);
    for (int column = 1; column <= 4; ++column)
        target.Line({200 + column * ColumnWidth, Top}, {200 + column * ColumnWidth, Bottom});

    PagePoint at{300, Top};
    const auto print = [&](const QString& text, const Typeface& font, double step, double lowest = Bottom) {
        target.Font = font;
        // The text may take 2270 units: from 300 it ends by 2570, short of the rule at 2600.
        PrintFitted(target, text, at.X, font.Points, Weight{font.Bold}, at.Y, ColumnWidth - 130);
        at.Y += step;
        // The check follows the printing, so it moves the next line. A total printed at 14600
        // leaves `Y` at 14800, past its limit of 14700, and the next owner starts a new column.
        if (at.Y > lowest)
            at = {at.X + ColumnWidth, Top};
    };
    const TourRecord& tour = state.mytour;
    for (const QString& owner : OwnersOf(tour)) {
        print(owner.left(20), {.Family = Face::Serif, .Points = 10, .Bold = true, .Italic = true}, 250);
        double total = 0;
        for (const int position : RosterPositions(tour)) {
            const Wager wager = WagerAt(tour, position);
            if (wager.By.Name != owner)
                continue;
            print(AlignLeft(tour.RosterAlias[position].Trimmed(), 8) + " " + MoneyColumn(wager.Amount, 7) +
                      (wager.Split ? " Sp:Y" : " Sp:N"),
                  {Face::Courier, 8}, 225);
            total += wager.Amount;
        }
        // A new owner does not begin at the very foot of a column.
        print(Dashes(8) + MoneyColumn(total) + " ----", {Face::Courier, 8, true}, 200, Bottom - 300);
    }
}

} // namespace calcutta
