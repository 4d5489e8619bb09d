/*
 * Prints the break pool tickets in their sequence, marking those that are drawn. PrintBreak picks
 * one of two page layouts by the number of tickets, and PrintTicket works out each ticket's place
 * from its index alone. Heading and footing are printed around each page.
 */
#include "reports/break_pool_list.h"

#include "base/numbers.h"
#include "reports/letterhead.h"
#include "reports/page_text.h"
#include "reports/tour_titles.h"
#include "setup/break_draw.h"
#include "setup/break_pool.h"

namespace reports {
namespace {

constexpr int RowsPerColumn = 62;

struct Layout {
    int Columns;
    int Spacing;
    bool FullNames;

    int TicketsPerPage() const { return Columns * RowsPerColumn; }
};

// Room for 3 * 62 = 186 tickets a page with full names, or 7 * 62 = 434 with aliases only.
constexpr Layout Wide{3, 3900, true};
constexpr Layout Narrow{7, 1600, false};

void PrintHeading(PrintTarget& target, const AppState& state) {
    const TourRecord& tour = state.mytour;
    PrintHeader(target, state);
    target.Font.Family = Face::Courier;
    const QString title = tour.TourName.Trimmed() + " tournament / " + DrawMoment(tour, "-") +
                          QString(" - Break Pool draw: %1 tickets - Pot: ").arg(tour.TicketsToDraw) +
                          FormatMoney(FixC(setup::RunningPotText(tour)));
    PrintFitted(target, title, Centered, 10, Bold, 1700, PageRoom(target));
    PF(target, Dashes(200), Centered, 8, Regular, 2000);
}

QString OwnerText(const AppState& state, int id, const Layout& layout) {
    // A ticket is named by its line's Id#; a line kept apart from the record there is known by its alias, and an Id#
    // that is no line's proves no record to be the ticket's owner.
    const std::optional<int> line = PositionOfId(state.mytour, id);
    if (!line)
        return QString("Id# %1").arg(id);
    const auto owner = state.players.Read(state.PlayerIdAt(*line));
    if (!owner)
        return state.mytour.RosterAlias[*line].Trimmed();
    const QString alias = owner->Alias.Trimmed();
    // The alias is filled out to eight characters so that the full names line up in the
    // fixed-width face.
    return layout.FullNames ? AlignLeft(alias, 8) + " " + owner->FullName.Trimmed() : alias;
}

void PrintTicket(PrintTarget& target, const AppState& state, const Layout& layout, int index, int owner) {
    // Tickets run down a column before moving to the next. Index 70 falls in column 1, row 8, so
    // its y is 2200 + 8 * 200 = 3800.
    const int onPage = index % layout.TicketsPerPage();
    const int column = onPage / RowsPerColumn;
    const PagePoint at{LeftMargin.X + column * layout.Spacing, 2200.0 + 200 * (onPage % RowsPerColumn)};
    // The first ticket is marked even when TicketsToDraw is 0.
    const bool drawn = index == 0 || index < state.mytour.TicketsToDraw;
    target.Font = {.Family = Face::Courier, .Points = 8, .Bold = drawn, .Italic = drawn};
    if (drawn)
        target.Print("->", {at.X - 250, at.Y});
    target.Print(AlignLeft(QString::number(index + 1), 3) + "- " + OwnerText(state, owner, layout), at);
    // Keeps the slant of a drawn ticket out of whatever is printed next with this font.
    target.Font.Italic = false;
}

} // namespace

void PrintBreak(PrintTarget& target, const AppState& state) {
    // Returning before anything is drawn leaves the target without pages, which the dispatcher
    // reports as nothing to print.
    if (state.mytour.IsDrawn() && !state.DatabaseSupport)
        return state.prompts.Tell("Cannot print BreakPool results.  Main database not available.");

    const std::vector<int> owners = setup::TicketSequence(state.mytour);
    // Chosen once for the whole list, so the pages look alike: 186 tickets still fit the wide
    // layout, 187 take the narrow one.
    const Layout& layout = std::ssize(owners) <= Wide.TicketsPerPage() ? Wide : Narrow;
    PrintHeading(target, state);
    for (int index = 0; index < std::ssize(owners); ++index) {
        // Reached only in the narrow layout, where index 434 opens the second page; a wide list
        // ends before this.
        if (index == layout.TicketsPerPage()) {
            PrintFooting(target, state);
            target.NewPage();
            PrintHeading(target, state);
        }
        PrintTicket(target, state, layout, index, owners[index]);
    }
    PrintFooting(target, state);
}

} // namespace reports
