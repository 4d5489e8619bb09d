/*
 * Takes the break pool from its terms through ticket sales and the draw to the choice of a winner,
 * partly through the widgets and partly through the functions behind them. SellTickets gives the
 * common start of four tickets sold, and answers queued in prompts decide how each question ends.
 * The sequence depends on the sales: a draw fills it, and a later confirmed sale empties it again.
 * The winner's panel stays hidden until the tournament is in progress.
 */
#include "setup/break_draw.h"
#include "setup/fees.h"
#include "setup/ui/break_draw_panel.h"
#include "setup/ui/break_pool_section.h"
#include "support/gestures.h"
#include "support/test_hall.h"

#include <map>

using namespace setup;

namespace {

struct BreakPool : testing::Test, TestHall {
    /// Tickets at 2.00 on a pot of 10.00, of which two are drawn: Ann has bought three and Cy one.
    void SellTickets() {
        SetUpEvent();
        Register({"Ann", "Bob", "Cy"});
        Tour().BreakPool = YesNoOption::Yes;
        Tour().TicketCost = 2;
        Tour().StartingPot = 10;
        Tour().TicketsToDraw = 2;
        Tour().RosterTickets[1] = 3;
        Tour().RosterTickets[3] = 1;
        path = SaveAs();
    }

    QString path;
};

} // namespace

TEST_F(BreakPool, TheTermsAreTypedOnceItIsChosenAndRefusalsKeepThem) {
    BreakPoolSection section(state, nullptr);
    ShowWindow(section);
    EXPECT_FALSE(Find(section, "txtBreakCost").isEnabled());

    Click(section, "optBreak_0");
    EXPECT_TRUE(Find(section, "txtBreakCost").hasFocus());
    const struct {
        const char *Box, *Typed, *Shown, *Message;
    } entries[]{
        {"txtBreakCost", "1000", "1000.00", nullptr},
        {"txtBreakCost", "1000.01", "1000.00", "The maximum cost per BreakPool ticket"},
        {"txtCurPot", "100000.01", "", "Break pool pot cannot exceed"},
        {"txtCurPot", "100000", "100000.00", nullptr},
        {"Text1", "0", "1", "A minimum of 1 ticket"},
        {"Text1", "100", "1", "A maximum of 99 tickets"},
        {"Text1", "07", "7", nullptr},
    };
    // The entries share one section, so their order matters: a refused text is judged by what the
    // entry before it left. "1000.01" falls back to the 1000.00 just accepted, and "100000.01" to
    // a box still empty.
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.Typed);
        Enter(section, entry.Box, entry.Typed);
        EXPECT_EQ(TextOf(section, entry.Box), entry.Shown);
        if (entry.Message)
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith(entry.Message)));
        else
            EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    }
    EXPECT_EQ(TextOf(section, "txtBPot"), "100000.00");

    // An empty count returns Unchanged, yet the stored number becomes NotSet. The return value
    // alone does not tell a caller that the old number is still there.
    EXPECT_EQ(TicketDrawWrap(state, ""), BreakEntry::Unchanged);
    EXPECT_EQ(Tour().TicketsToDraw, NotSet);
    EXPECT_THAT(LastMessage(), BeginsWith("You must specify the number"));
}

TEST_F(BreakPool, OnceTicketsAreSoldEveryChangeOfTheTermsAsks) {
    SellTickets();
    // The opening Yes is not enough: with the Cancel and the No after it, both terms stay, and the
    // pot remains 10 + 4 x 2 = 18.00.
    prompts.WillAnswer({Answer::Yes, Answer::Cancel, Answer::No});
    BreakCostWrap(state, "5");
    CheckBPot(state, "50");
    EXPECT_THAT(LastMessage(), BeginsWith("The cumulative Breakpool pot"));
    EXPECT_EQ(RunningPotText(Tour()), "18.00");

    prompts.WillAnswer({Answer::Yes, Answer::Ok, Answer::Yes});
    BreakCostWrap(state, "5");
    CheckBPot(state, "50");
    // With both changes confirmed the pot is worked out anew from the tickets already sold: 50 + 4
    // x 5 = 70.00.
    EXPECT_EQ(RunningPotText(Tour()), "70.00");
}

TEST_F(BreakPool, DroppingItRefundsTheTicketsAfterTwoQuestions) {
    SellTickets();
    Tour().RosterPaid[1] = 16;
    BreakPoolSection section(state, nullptr);
    ShowWindow(section);

    // The first click ends at the first question, the second click passes it and ends at the next
    // one. Either way the pool stays chosen.
    prompts.WillAnswer({Answer::No, Answer::Yes, Answer::Cancel});
    Click(section, "optBreak_1");
    Click(section, "optBreak_1");
    EXPECT_TRUE(Find<QAbstractButton>(section, "optBreak_0").isChecked());
    EXPECT_EQ(BalanceOwing(state, 1), 0);

    prompts.WillAnswer({Answer::Yes, Answer::Ok});
    Click(section, "optBreak_1");
    // The 16.00 paid covered 10.00 of other charges and three tickets at 2.00. Without the
    // tickets, 6.00 is owed back to Ann.
    EXPECT_EQ(BalanceOwing(state, 1), -6);
    EXPECT_EQ(TextOf(section, "txtBPot"), "N/A");
}

TEST_F(BreakPool, TheSequenceHoldsEveryTicketIsSavedAndCanBeResetByALaterSale) {
    SellTickets();
    const QByteArray before = BytesOf(path);
    prompts.WillAnswer(Answer::Yes);
    ASSERT_EQ(RandoBreak(state), BreakDraw::Generated);
    // The sequence holds one element per ticket, naming its buyer's roster position. Ann's three
    // tickets give three 1s, Cy's gives one 3, and Bob has none.
    EXPECT_THAT(TicketSequence(Tour()), UnorderedElementsAre(1, 1, 1, 3));
    EXPECT_NE(BytesOf(path), before);

    // These answers refuse both sales, so Bob keeps no tickets and the drawn sequence keeps its
    // four.
    prompts.WillAnswer({Answer::Yes, Answer::Yes, Answer::No});
    WrapBreakBought(state, 2, "11");
    EXPECT_EQ(Tour().RosterTickets[2], 0);
    WrapBreakBought(state, 2, "10");
    EXPECT_THAT(TicketSequence(Tour()), SizeIs(4));

    prompts.WillAnswer({Answer::Yes, Answer::Yes});
    WrapBreakBought(state, 2, "2");
    // A confirmed sale clears the whole sequence instead of adding to it, so the draw has to be
    // run again.
    EXPECT_THAT(TicketSequence(Tour()), IsEmpty());
    EXPECT_EQ(Tour().BreakDrawCount, 0);
}

TEST_F(BreakPool, EveryTicketHasTheSameChanceOfEveryPlace) {
    SellTickets();
    std::map<std::ptrdiff_t, int> placesOfCy;
    for (int draw = 0; draw < 200; ++draw) {
        prompts.WillAnswer(Answer::Yes);
        RandoBreak(state);
        const std::vector<int> sequence = TicketSequence(Tour());
        // If Cy were missing, find would return the end and add a fifth place, which the size of 4
        // below refuses.
        ++placesOfCy[std::ranges::find(sequence, 3) - sequence.begin()];
    }
    // Each of the four places is expected 200 / 4 = 50 times. The bound of 30 lies about three
    // standard deviations (6.1 each) below that, which leaves room for chance.
    EXPECT_THAT(placesOfCy, AllOf(SizeIs(4), Each(testing::Pair(testing::_, testing::Ge(30)))));
}

TEST_F(BreakPool, ARefusedDrawChangesNothing) {
    EXPECT_EQ(RandoBreak(state), BreakDraw::Refused);
    SellTickets();
    Tour().State = TournamentState::InProgress;
    prompts.WillAnswer({Answer::Yes, Answer::No});
    EXPECT_EQ(RandoBreak(state), BreakDraw::Refused);
    Tour().TicketsToDraw = NotSet;
    // A missing ticket count has a result of its own, so the caller can tell it from a refusal.
    EXPECT_EQ(RandoBreak(state), BreakDraw::LacksTicketCount);
    EXPECT_EQ(Tour().BreakDrawCount, 0);
}

TEST_F(BreakPool, TheWinnerIsChosenAfterTheDraw) {
    SellTickets();
    QWidget window;
    auto* panel = new BreakWinnerPanel(state, &window);
    ShowWindow(window);
    EXPECT_FALSE(panel->isVisible());

    Tour().State = TournamentState::InProgress;
    // Writing to Tour() directly announces nothing, so the signal is needed before the panel shows
    // itself.
    emit state.TourChanged();
    Click(window, "ImaBreak");
    Choose(window, "cmbBreak", "Cy");
    EXPECT_EQ(Tour().BreakWinner.Trimmed(), "0003 - Cy");
    EXPECT_EQ(TextOf(window, "lblBreakWin"), "Cy");
    EXPECT_FALSE(Find(window, "cmbBreak").isVisible());

    Tour().RosterAlias[3] = "Cyril";
    Click(window, "ImaBreak");
    // The number in the stored "0003 - Cy" finds the player again, so the list shows his new alias
    // although the stored text still has the old one.
    EXPECT_EQ(TextOf(window, "cmbBreak"), "0003 - Cyril");
}
