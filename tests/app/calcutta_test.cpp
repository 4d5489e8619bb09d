/*
 * Plays a whole Calcutta evening through the program's windows: four players are registered, sold,
 * drawn and played to the close, and the tournament is then opened again from its file to print
 * receipts and reports. The sales that stand come to 300 + 200 + 100 = 600, and the 70 and 30 set
 * in the table make the prizes 420 and 180 that the later checks look for.
 */
#include "app/program.h"
#include "operator.h"
#include "reports/ui/print_desk.h"
#include "support/playing_hall.h"
#include "support/printouts.h"
#include "tournament/loading.h"
#include "window/ui/pool.h"

namespace {

using reports::ReportId;

TEST(CalcuttaEvening, EachOwnerFindsHisPrizeOnHisReceiptAndOnTheReport) {
    PlayingHall hall;
    app::Program program(hall.state);
    hall.SetUpEvent();
    hall.Tour().Calcutta = YesNoOption::Yes;
    hall.Tour().RandomizeCount = 1;
    hall.Register({"Ann", "Bob", "Cy", "Di"});
    // Set before SaveAs, so that the shares are in the file as well.
    hall.Tour().CalcuttaTableDouble(2, 2) = 70;
    hall.Tour().CalcuttaTableDouble(3, 2) = 30;
    const QString path = hall.SaveAs();

    WithModal([&] { program.pool->Run(window::Command::Calcutta); },
              [&](QWidget& manager) {
                  const auto sell = [&](const QString& alias, const QString& owner, const QString& amount,
                                        Answer answer) {
                      app::EnterWager(manager, alias, owner, amount);
                      // Only Bob's sale is split, which gives his receipt the line on the split to
                      // show.
                      if (alias == "Bob") {
                          Click(manager, "chkSplit");
                          Click(manager, "optPaid_1");
                      }
                      // The answer has to be ready before the press that may ask for it.
                      hall.prompts.WillAnswer(answer);
                      Click(manager, "Command6");
                  };
                  sell("Ann", "Pat Lee", "300", Answer::No);
                  sell("Bob", "Sam Jones", "200", Answer::No);
                  sell("Cy", "Kim Wu", "100", Answer::No);
                  // Blank entries with a Yes take back the sale of Cy to Kim Wu, so its 100 must
                  // count neither in the total nor in the listing.
                  sell("Cy", "", "", Answer::Yes);
                  sell("Di", "Lou Reyes", "100", Answer::No);
                  EXPECT_TRUE(manager.close());
              });
    hall.Draw();
    const auto playUpTo = [&](const QString& champion, const QString& second) {
        while (const auto match = hall.NextMatch()) {
            const QStringList pair{hall.Bracket().Name(*match), hall.Bracket().Name(bracket::Opponent(*match))};
            // The champion wins whenever he is in the pair, and the second wins unless he meets
            // the champion. Bob can thus lose only to Ann, which fixes the first two places
            // whatever the pairings are.
            hall.Win(pair.contains(champion) ? champion : pair.contains(second) ? second : pair.front());
        }
    };
    playUpTo("Ann", "Bob");
    hall.PlayToClose();

    // From here on the tour is the one read from the file, so the prize of 180 for roster number
    // 2, Bob, has to have been saved.
    ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
    EXPECT_EQ(hall.Tour().RosterPrizeWon[2], 180);

    const auto print = [&](const reports::ReportRequest& request) {
        reports::PrintTarget paper = BlankPaper();
        EXPECT_TRUE(program.printDesk->Reports().PrintTour(paper, request));
        EXPECT_THAT(Misprints(paper), IsEmpty());
        return TextsOf(paper);
    };
    // With the stored prizes emptied, the amounts on paper have to be worked out again from the
    // sales and the results.
    hall.Tour().RosterPrizeWon = {};
    EXPECT_THAT(print({ReportId::CalcuttaReceipt, 2}),
                AllOf(Contains("Cash Prize Amount: 180.00"), Contains("RECORD OF WIN: **** WINNER ****"),
                      Contains("WAGER INFORMATION / Split: YES"), Contains("Thank you, best of luck !")));
    EXPECT_THAT(print({ReportId::CalcuttaReceipt, 1}), Contains("Cash Prize Amount: 420.00"));
    // Di was sold but takes neither of the two paid places, so the receipt has words where the
    // amount would be.
    EXPECT_THAT(print({ReportId::CalcuttaReceipt, 4}), Contains("Cash Prize Amount:  Better luck next time"));
    EXPECT_THAT(print({ReportId::CalcuttaReport}),
                AllOf(Contains(AllOf(BeginsWith("1 Place:    420.00"), Mentions("Pat Lee"))),
                      Contains(AllOf(BeginsWith("2 Place:    180.00"), Mentions("Sam Jones"))),
                      Contains("Total of Calcutta auction:  600.00")));
    EXPECT_THAT(print({ReportId::CalcuttaListing}), AllOf(Contains("Lou Reyes"), Not(Contains("Kim Wu"))));
}

} // namespace
