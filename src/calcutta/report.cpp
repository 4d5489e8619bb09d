/*
 * Prints the report over as many pages as the sold wagers need. The prizes are settled first, and
 * the resulting money is passed to the sections of page one: the general information and the prize
 * winners. Wagers follow, three on the first page and six on a later one, taken from a span that
 * shrinks page by page. Positions on the page are fixed numbers, except that each wager block
 * starts where the one before it ended.
 */
#include "calcutta/report.h"

#include "base/dates.h"
#include "base/numbers.h"
#include "bracket/identity.h"
#include "bracket/places.h"
#include "calcutta/print_blocks.h"
#include "calcutta/results.h"
#include "calcutta/wagers.h"
#include "hall/payout_cells.h"
#include "reports/letterhead.h"

namespace calcutta {

using namespace reports;

namespace {

constexpr int FirstPageWagers = 3;
constexpr int LaterPageWagers = 6;
constexpr double PageNumberTop = 14950;

QString StateText(const TourRecord& tour) {
    // The order matters: `Closed` is looked at only once the tournament is drawn and no longer in
    // progress.
    if (!tour.IsDrawn())
        return "Tournament not started (subject to change)";
    if (tour.State == TournamentState::InProgress)
        return "Tournament in progress";
    return tour.Closed ? "Tournament closed (Final results)" : "Tournament completed (unofficial results)";
}

void PrintHeading(PrintTarget& target, const AppState& state) {
    PrintCalcuttaHeading(target, state, "Tournament Calcutta Report");
    const QDateTime now = state.clock.Now();
    PF(target, MonthName(now.date().month()) + now.toString(" dd/yyyy @ HH:mm"), LeftMargin, 8, Regular, 1650);
    PF(target, StateText(state.mytour), LeftMargin, 8, Regular, 2250);
}

/// The prizes of finishers whom nobody bought.
double Unclaimed(const TourRecord& tour, const CalcuttaMoney& money) {
    // Before completion the places aren't final, so nothing counts as unclaimed yet.
    if (tour.State != TournamentState::Completed)
        return 0;
    const Standings standings = bracket::GetStandings(tour);
    double unclaimed = 0;
    for (int place = 1; place <= PrizePlaces; ++place) {
        // A place may hold a text that is nobody's alias; it gives no position and adds nothing.
        // With prizes of 600 and 300, and only the second finisher unsold, the result is 300.
        const std::optional<int> position = PositionOfAlias(tour, standings[place]);
        if (position && tour.RosterCalcuttaAmount[*position] <= 0)
            unclaimed += money.Prize[place];
    }
    return unclaimed;
}

void PrintGeneralInformation(PrintTarget& target, const AppState& state, const CalcuttaMoney& money) {
    const TourRecord& tour = state.mytour;
    const double allotment = tour.CalcuttaAllotment;
    // Lines go 300 apart from 2800, so four of them end at 3700 and the beneficiary block can
    // start at 4000.
    const auto column = [&](Placement left, const QStringList& lines) {
        for (double y = 2800; const QString& text : lines) {
            PrintFitted(target, text, left, 8, Regular, y, 3500);
            y += 300;
        }
    };
    PrintSectionRule(target, "GENERAL  INFORMATION", 8, 2400);
    column(LeftMargin, {"Organized by: " + tour.CalcuttaOrganizer.Trimmed(),
                        "Gaming stamp / Board #: " + tour.CalcuttaStamp.Trimmed(),
                        "Percentage allocated to prizes: " + FormatNumber(allotment, u"###.0") + "%",
                        "Beneficiary of remaining & unclaimed"});
    PrintBeneficiary(target, BeneficiaryOf(state), 8, 4000);

    // The remainder is taken by subtraction, so that it and the prize share add up to the pot.
    // With a pot of 1000 and a share of 800 it is 200; 300 unclaimed then makes a beneficiary
    // total of 500.
    const double remainder = money.Pot - hall::PrizeShare(money.Pot, allotment);
    const double unclaimed = Unclaimed(tour, money);
    column(MiddleColumn,
           {"Competitor currently registered: " + QString::number(RosterCount(tour)),
            "Competitor auctionned : " + QString::number(AuctionedPositions(tour).size()),
            "Total of Calcutta auction:" + MoneyColumn(money.Pot),
            "Total prizes: " + MoneyColumn(money.Fund) + "  (" + hall::PercentText(allotment) + ")",
            "To beneficiary: " + MoneyColumn(remainder) + "  (" + hall::PercentText(100 - allotment) + ")",
            "Plus Unclaimed: " + MoneyColumn(unclaimed), "Beneficiary Total:" + MoneyColumn(unclaimed + remainder)});
}

/// Who finished, who owns him and for how much.
QString FinisherColumns(const AppState& state, const QString& alias) {
    constexpr int NameWidth = 25;
    const QString competitor =
        " " + AlignLeft(alias, 8) + " " + AlignLeft(bracket::GetMainID(state, alias).left(NameWidth), NameWidth);
    // If the alias isn't on the roster the operator is told, and the line ends after the
    // competitor's own columns.
    const std::optional<int> position = PositionOfAlias(state.mytour, alias);
    if (!position) {
        state.prompts.Tell("Error.. player not found.");
        return competitor;
    }
    const Wager wager = WagerAt(state.mytour, *position);
    // The amount decides whether he was sold: a name stored with an amount of 0 still prints as
    // not auctioned.
    return competitor + "  " + AlignLeft(wager.Amount > 0 ? wager.By.Name : "Not auctionned", NameWidth) +
           MoneyColumn(wager.Amount);
}

void PrintPrizeWinners(PrintTarget& target, const AppState& state, const CalcuttaMoney& money) {
    // Place 1 is at 5675 and place 8 at 7600. The notice for an unfinished tournament goes 125
    // below place 4, at 6625, between that line and place 5 at 6775.
    const auto topOf = [](int place) { return 5400 + 275 * place; };
    const bool completed = state.mytour.State == TournamentState::Completed;
    const Standings standings = bracket::GetStandings(state.mytour);

    PrintSectionRule(target, "CALCUTTA PRIZE WINNER", 8, 5000);
    // The columns are made by padding with spaces and dashes, which line up only in a face of
    // fixed width. The serif face is set again at the end, since the target keeps its font between
    // calls.
    target.Font.Family = Face::Courier;
    PF(target, "Ranking   Prize allotment    Competitor alias & full name        Player (Wager)               Bid",
       LeftMargin, 8, Bold, 5300);
    for (int place = 1; place <= PrizePlaces; ++place) {
        // A finisher is printed only when the tournament is completed and the place has a
        // standing; otherwise dashes fill his columns. The prize column is chosen separately, so
        // prizes also show before there are winners.
        const bool settled = completed && standings[place] != bracket::NoStanding;
        QString line = QString::number(place) + " Place:  ";
        if (money.Prize[place] > 0)
            line +=
                MoneyColumn(money.Prize[place]) + " (" + AlignRight(hall::PercentText(money.Percent[place]), 6) + ") ";
        else
            line += Dashes(17) + (settled ? " " : "");
        line += settled ? FinisherColumns(state, standings[place]) : Dashes(80);
        PF(target, line, LeftMargin, 8, Bold, topOf(place));
    }
    if (!completed) {
        PF(target,
           state.mytour.IsDrawn() ? "Tournament currently in progress"
                                  : "Tournament not started / Prizes subject to change.",
           MiddleColumn, 10, Bold, topOf(4) + 125);
    }
    target.Font.Family = Face::Serif;
}

void PrintWagers(PrintTarget& target, const TourRecord& tour, std::span<const int> positions, double y) {
    // Each block returns the y at which the next one starts.
    for (const int position : positions)
        y = PrintWagerBlock(target, tour, y, position);
    // On a full page the rule would strike through the page number.
    PrintRule(target, std::min(y + 450, PageNumberTop - 220));
}

} // namespace

void PrintCalcutta(PrintTarget& target, AppState& state) {
    // Settling comes before the first line is printed, because the wager blocks read the tour in
    // which it records the prizes.
    const CalcuttaMoney money = SettleCalcutta(state.mytour, state.prompts);
    const std::vector<int> auctioned = AuctionedPositions(state.mytour);
    // Clamped at 0, as with fewer than three wagers the difference would be negative.
    const int afterFirstPage = std::max(0, static_cast<int>(auctioned.size()) - FirstPageWagers);
    // The division rounds up, and page one is printed even without wagers. Ten wagers leave 7
    // after the first page, (7 + 5) / 6 = 2, so 3 pages; three wagers leave 0, so 1 page.
    const int pages = 1 + (afterFirstPage + LaterPageWagers - 1) / LaterPageWagers;

    std::span<const int> rest = auctioned;
    for (int page = 1; page <= pages; ++page) {
        const bool first = page == 1;
        if (!first)
            target.NewPage();
        PrintHeading(target, state);
        if (first) {
            PrintCalcuttaGrid(target, state.mytour, {7900, 2850});
            PrintGeneralInformation(target, state, money);
            PrintPrizeWinners(target, state, money);
        }
        // The last page takes what is left, which may be fewer than its limit or none at all.
        const std::size_t count = std::min<std::size_t>(rest.size(), first ? FirstPageWagers : LaterPageWagers);
        PrintWagers(target, state.mytour, rest.first(count), first ? 7400 : 1900);
        rest = rest.subspan(count);
        if (first)
            PrintFooting(target, state);
        PF(target, QString("Page %1 of %2").arg(page).arg(pages), RightMargin, 9, Bold, PageNumberTop);
    }
}

} // namespace calcutta
