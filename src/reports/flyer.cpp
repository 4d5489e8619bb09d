/*
 * Lays out a one-page announcement of a tournament at fixed heights, in twips from the top.
 * PrintFlyer reads the tournament and hall records from the state and passes the print target down
 * to helpers, which build the lines as strings and print them through Announce. The target's font
 * is shared state: slant set in PrintFlyer carries into Announce, which sets just size and weight.
 * Blocks have fixed starts, so a block that grows must be checked against the start of the next.
 */
#include "reports/flyer.h"

#include "base/numbers.h"
#include "reports/letterhead.h"
#include "reports/page_text.h"
#include "reports/payout_grids.h"
#include "reports/tour_titles.h"
#include "setup/event_texts.h"

namespace reports {
namespace {

// Both the first highlight's top and the lower limit of the public note above it, so moving it
// changes the note's room as well.
constexpr double HighlightsTop = 9200;

void Announce(PrintTarget& target, const QString& text, double points, double y, Weight weight = Regular) {
    PrintFitted(target, text, Centered, points, weight, y, PageRoom(target));
}

QString FormatLine(const TourRecord& tour) {
    return "Format: " + setup::GameName(tour) + " / " + setup::FormatName(tour).replace("elimination", "Elimination") +
           (tour.Handicap == HandicapMode::Handicapped ? " / Handicap" : " / No Handicap");
}

QString FeeLine(const TourRecord& tour) {
    QString line = "Entry fee: " + FormatMoney(tour.EntryFee);
    // Extra fees show when above zero. With all three set the line reads "Entry fee: A / Pro + B -
    // (Green fee: C)".
    if (tour.ProExtraFee > 0)
        line += " / Pro + " + FormatMoney(tour.ProExtraFee);
    if (tour.GreenFee > 0)
        line += " - (Green fee: " + FormatMoney(tour.GreenFee) + ")";
    return line;
}

QString BreakPoolLine(const TourRecord& tour) {
    if (!tour.HasBreakPool())
        return "BreakPool Contest N/A";
    const QString tickets = "BreakPool Tickets Sold at " + FormatMoney(tour.TicketCost) + " each.";
    return tour.StartingPot > 0 ? tickets + " / Current pot at " + FormatMoney(tour.StartingPot) : tickets;
}

QString ContactLine(const HallRecord& hall) {
    const QString invitation = "Contact us for more details or to reserve your position.";
    if (!hall.Published)
        return invitation;
    // The address is joined without a separator, so WebBaseUrl has to bring its own closing slash.
    return invitation + "  Full listing at " + hall.WebBaseUrl.Trimmed() + "index.php?phall=" + hall.WebUser.Trimmed();
}

void PrintTerms(PrintTarget& target, const TourRecord& tour) {
    const bool hasNote = !tour.DrawNote.IsBlank();
    Announce(target, tour.DrawNote.Trimmed(), 14, 3200);

    const QStringList terms{
        "Draw time: " + DrawMoment(tour, " at ") + " sharp.",
        setup::OpenToLine(tour),
        FormatLine(tour),
        FeeLine(tour),
        setup::PrizeLine(tour),
        BreakPoolLine(tour),
        QString("Player's Calcutta Auction: ") + (tour.HasCalcutta() ? "YES" : "N/A"),
    };
    // The note at 3200 pushes the terms down, and a tighter step makes up for it. The seventh term
    // lands at 3650 + 6 * 450 = 6350 with a note and at 3400 + 6 * 500 = 6400 without, both clear
    // of the line at 7000.
    for (int y = hasNote ? 3650 : 3400; const QString& term : terms) {
        Announce(target, term, 18, y);
        y += hasNote ? 450 : 500;
    }

    Announce(target, "Register early to ensure your spot and avoid cancellation.", 18, 7000, Bold);
    Announce(target, QString("Entries limited to %1 players").arg(tour.MaxEntries), 14, 7450);
    Announce(target, QString("Minimum entries required for event to take place: %1").arg(tour.MinEntries), 10, 7800);
}

void PrintFootnote(PrintTarget& target, const TourRecord& tour) {
    if (tour.PublicNote.IsBlank())
        return;
    target.PaintArt("managers-comment", {1500, 7700, ToTwips(67), ToTwips(87)});
    target.Font = {Face::Serif, 9, true};
    // At full size four lines fit: 8200 + 4 * 250 = 9200. A fifth makes the note shrink.
    PrintWrappedAbove(target, tour.PublicNote.Trimmed(), {2500, 8200}, 8500, 250, HighlightsTop);
}

} // namespace

void PrintFlyer(PrintTarget& target, const AppState& state) {
    const TourRecord& tour = state.mytour;
    PrintHeader(target, state);

    target.Font.Italic = true;
    Announce(target, state.myhall.HallName.Trimmed(), 30, 1700, Bold);
    Announce(target, TourTitle(tour), 24, 2500, Bold);
    target.Font.Italic = false;

    PrintTerms(target, tour);
    PrintFootnote(target, tour);
    // Highlights count from 1, hence the line - 1 that puts the first at HighlightsTop and the
    // second at 9600.
    for (int line = 1; line <= HighlightCount; ++line)
        Announce(target, tour.Highlights[line].Trimmed(), 14, HighlightsTop + 400 * (line - 1));

    Announce(target, ContactLine(state.myhall), 10, 11300);
    if (!tour.WebLink.IsBlank()) {
        const QString event = tour.TourName.Trimmed() + " " + setup::GameName(tour);
        Announce(target, "View " + event + " tournament status online at " + tour.WebLink.Trimmed(), 10, 11600);
    }

    PF(target, "Tournament / Payout table", 1300, 10, Bold, 12000);
    PrintGrid(target, tour, {500, 12300});
    PF(target, "Payout example / Various entry range", 6800, 10, Bold, 12000);
    ExampleGrid(target, tour, {6200, 12300});
    PrintFooting(target, state);
}

} // namespace reports
