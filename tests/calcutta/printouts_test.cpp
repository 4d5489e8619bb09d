/*
 * Checks the printed Calcutta report and the listing by owner. `Sell` puts wagers into the
 * tournament record, the print calls lay out `state` on blank paper, and the tests read the texts
 * back from that paper. A field is drawn or registered before it is sold.
 */
#include "calcutta/listing.h"
#include "calcutta/report.h"
#include "calcutta/wagers.h"
#include "support/playing_hall.h"
#include "support/printouts.h"

namespace calcutta {
namespace {

class CalcuttaPrintouts : public testing::Test, public PlayingHall {
protected:
    /// Each of the first `count` competitors goes for 100 to an owner of his own, who has much to say.
    void Sell(int count) {
        Tour().Calcutta = YesNoOption::Yes;
        // Wagers are stored by position: a second call writes over positions 1 to `count` and
        // leaves higher ones standing.
        for (int position = 1; position <= count; ++position) {
            const QString wide(35, u'W');
            StoreWager(Tour(), position, {{QString("Owner %1").arg(position), wide, wide, wide, wide, wide}, 100});
        }
    }

    reports::PrintTarget Report() {
        reports::PrintTarget paper = BlankPaper();
        PrintCalcutta(paper, state);
        return paper;
    }
};

TEST_F(CalcuttaPrintouts, TheReportHasThreeWagersOnItsFirstPageAndSixOnTheOthers) {
    Draw(EliminationFormat::Double, MaxPlayers);
    PlayToChampion();
    // The counts rise because the wagers of an earlier round stay in the tournament. 9 wagers fill
    // 3 + 6 places, the tenth opens page 3, and 64 need 1 page and 61 / 6 rounded up, 11 more.
    for (const auto& [wagers, pages] : {std::pair{0, 1}, {3, 1}, {4, 2}, {9, 2}, {10, 3}, {64, 12}}) {
        Sell(wagers);
        const reports::PrintTarget paper = Report();
        ASSERT_THAT(paper.Pages(), SizeIs(pages)) << wagers;
        qsizetype blocks = 0;
        for (int page = 1; page <= pages; ++page)
            blocks += TextsOf(paper, page).filter("COMPETITOR: ").size();
        EXPECT_EQ(blocks, wagers);
        EXPECT_THAT(Misprints(paper), IsEmpty());
    }
}

TEST_F(CalcuttaPrintouts, PrizesAreNamedOnlyAtTheEndAndTheUnclaimedGoToTheBeneficiary) {
    Draw(EliminationFormat::Single, 12);
    Sell(12);
    // Clearing position 1 leaves 11 wagers of 100. Of the 1100, 80% or 880 is the fund and 220
    // goes to the beneficiary.
    StoreWager(Tour(), 1, {});
    Tour().CalcuttaAllotment = 80;
    EXPECT_THAT(TextsOf(Report()),
                AllOf(Contains("Tournament currently in progress"), Contains("Plus Unclaimed:     0.00"),
                      Contains("Cash Prize Amount: To be determined")));

    PlayToChampion();
    const reports::PrintTarget paper = Report();
    // The champion, position 1, has no owner, so his 660 (75% of 880) raises the beneficiary's 220
    // to 880.
    EXPECT_THAT(TextWith(paper, "1 Place:").Text,
                AllOf(BeginsWith("1 Place:    660.00 ( 75.0%) "), Mentions("Not auctionned")));
    EXPECT_THAT(TextsOf(paper), AllOf(Contains("To beneficiary:   220.00  (20.0%)"),
                                      Contains("Plus Unclaimed:   660.00"), Contains("Beneficiary Total:  880.00")));
}

TEST_F(CalcuttaPrintouts, TheListingGroupsByOwnerAndHoldsAFullField) {
    Register(MaxPlayers);
    Sell(MaxPlayers);
    StoreWager(Tour(), 5, {.By = {"abe"}, .Amount = 12.5, .Split = true});
    StoreWager(Tour(), 9, {.By = {"abe"}, .Amount = 30});
    reports::PrintTarget paper = BlankPaper();
    PrintCalcuttaListing(paper, state);

    const QStringList texts = TextsOf(paper);
    // The sum is 12.50 + 30.00. "abe" stands before "Owner 1", which an order by character code
    // would not give.
    EXPECT_THAT(
        texts.mid(texts.indexOf("abe"), 5),
        ElementsAre("abe", FinishesWith("12.50 Sp:Y"), FinishesWith("30.00 Sp:N"), "--------   42.50 ----", "Owner 1"));
    EXPECT_THAT(Misprints(paper), IsEmpty());
}

} // namespace
} // namespace calcutta
