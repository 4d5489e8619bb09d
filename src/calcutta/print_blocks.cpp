/*
 * Prints the pieces that make up the Calcutta's pages: heading, rules, payout grid, beneficiary
 * and the block for a single sale. Each function draws at the position it is given and keeps no
 * state, so the caller lays out the page. Only `PrintWagerBlock` hands a position back, from which
 * the next piece can be placed.
 */
#include "calcutta/print_blocks.h"

#include "base/numbers.h"
#include "calcutta/prizes.h"
#include "calcutta/wagers.h"
#include "reports/letterhead.h"
#include "reports/payout_grids.h"
#include "reports/tour_titles.h"

namespace calcutta {

using namespace reports;

namespace {

constexpr double LineStep = 300;

/// A line to write on, where nothing is known.
QString OrBlank(const QString& text, int length) {
    // An empty text gives a row of underscores to be filled in by hand. `PrintWagerBlock` passes
    // an empty text on purpose for the signature and the like.
    return text.isEmpty() ? QString(length, u'_') : text;
}

QString CashPrize(const TourRecord& tour, int position) {
    // Until the tournament is completed, a recorded prize is not shown.
    if (tour.State != TournamentState::Completed)
        return "To be determined";
    const double prize = tour.RosterPrizeWon[position];
    return prize > 0 ? FormatMoney(prize) : " Better luck next time";
}

} // namespace

Beneficiary BeneficiaryOf(const AppState& state) {
    const TourRecord& tour = state.mytour;
    // Zero stands for the hall itself, whose city and state are joined into the third line; any
    // other value takes the beneficiary named in the tournament.
    if (tour.CalcuttaRemainderTo != 0)
        return {tour.BeneficiaryName.Trimmed(), tour.BeneficiaryAddress.Trimmed(), tour.BeneficiaryCity.Trimmed()};
    const HallRecord& hall = state.myhall;
    return {hall.HallName.Trimmed(), hall.Street.Trimmed(), hall.City.Trimmed() + ", " + hall.State.Trimmed()};
}

void PrintBeneficiary(PrintTarget& target, const Beneficiary& beneficiary, double points, double y) {
    constexpr std::array Captions{"Name: ", "Address: ", "City, State: "};
    // Captions and values are matched by index, so `BeneficiaryOf` must keep the order of name,
    // address and city.
    for (int line = 0; line < std::ssize(Captions); ++line)
        PrintFitted(target, Captions[line] + beneficiary[line], LeftMargin, points, Regular, y + line * LineStep, 3500);
}

void PrintCalcuttaHeading(PrintTarget& target, const AppState& state, const QString& title) {
    PrintHeader(target, state);
    PrintFitted(target, title, Centered, 14, Bold, 1600, PageRoom(target));
    PrintFitted(target, TourTitle(state.mytour) + " / Draw time: " + DrawMoment(state.mytour, " at "), Centered, 10,
                Regular, 2000, PageRoom(target));
}

void PrintSectionRule(PrintTarget& target, const QString& title, double points, double y) {
    PF(target, Dashes(100) + " " + title + " " + Dashes(100), Centered, points, Regular, y);
}

void PrintRule(PrintTarget& target, double y) {
    PF(target, Dashes(250), Centered, 9, Regular, y);
}

void PrintCalcuttaGrid(PrintTarget& target, const TourRecord& tour, PagePoint at) {
    static constexpr std::array SingleLabels{"1st", "2nd", "3rd-4th", "5 to 8th"};
    static constexpr std::array DoubleLabels{"1st", "2nd", "3rd", "4th", "5th-6th", "7th-8th"};
    using Labels = std::span<const char* const>;
    // The caption stands 250 above the grid, so the caller has to leave that room over `at`.
    PF(target, "Calcutta prizes distribution table", at.X + 650, 9, Regular, at.Y - 250);
    // Single elimination does not separate the losers of a round, so places 3 and 4 share a label,
    // as do 5 to 8. Double elimination tells 3rd from 4th and splits the last four into two pairs.
    PrintPercentages(target, CalcuttaTable(tour), tour.IsSingle() ? Labels(SingleLabels) : Labels(DoubleLabels), at);
}

double PrintWagerBlock(PrintTarget& target, const TourRecord& tour, double y, int position) {
    const Wager wager = WagerAt(tour, position);
    // The winner's mark depends on `Closed`, whereas `CashPrize` goes by the tournament's state,
    // so the two lines can change at different moments.
    const bool winner = tour.Closed && tour.RosterPrizeWon[position] > 0;
    // Each column has its left edge, the width its text is fitted into, and five lines. The middle
    // one runs from 4100 to 8400 at most and so stays clear of the third at 8500.
    const struct {
        double Left;
        double Room;
        std::array<QString, 5> Lines;
    } columns[]{
        {LeftMargin.X,
         3500,
         {QString("WAGER INFORMATION / Split: ") + (wager.Split ? "YES" : "NO"), "Name: " + wager.By.Name,
          "Address: " + OrBlank(wager.By.Address, 25), "City, State: " + OrBlank(wager.By.City, 23),
          "Contact: " + OrBlank(wager.By.Contact, 25)}},
        {MiddleColumn,
         4300,
         {"COMPETITOR: " + tour.RosterAlias[position].Trimmed() + " (Alias)",
          "Wager amount: -----" + FormatMoney(wager.Amount) + "-----", "Payment received by: " + OrBlank({}, 20),
          wager.Paid ? "Thank you, best of luck !" : "PAYMENT OF WAGER NOT RECEIVED",
          "Memo: " + OrBlank(wager.By.Memo, 32)}},
        {8500,
         3400,
         {QString("RECORD OF WIN: ") + (winner ? "**** WINNER ****" : ""),
          "Cash Prize Amount: " + CashPrize(tour, position), "Prize received on : " + OrBlank({}, 27),
          "Signature: " + OrBlank({}, 34), "Identification: " + OrBlank(wager.By.IdCard, 31)}},
    };

    // The index, from 0, of the payment message in the middle column. It must follow that message
    // if lines are added or moved, because it picks the line that is set bold while the wager is
    // unpaid.
    constexpr int PaymentLine = 3;
    PrintRule(target, y + 500);
    for (const auto& column : columns) {
        for (int line = 0; line < std::ssize(column.Lines); ++line) {
            const bool bold = line == 0 || (column.Left == MiddleColumn && line == PaymentLine && !wager.Paid);
            PrintFitted(target, column.Lines[line], column.Left, 9, Weight{bold}, y + 900 + line * LineStep,
                        column.Room);
        }
    }
    // The fifth line lies at `y` + 900 + 4 * 300, which is this value.
    return y + 2100;
}

} // namespace calcutta
