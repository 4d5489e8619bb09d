/*
 * Checks what the hall's scrolling board and message line say as a tournament goes from setup to
 * its close. Page texts are built straight from the state, without a window. The board's rolling
 * and the line's flashing are stepped by firing their timers by hand.
 */
#include "displays/ui/message_line.h"
#include "displays/ui/scrolling_board.h"
#include "support/playing_hall.h"
#include "support/timers.h"

using namespace displays;

namespace {

// There is no increment because BuildBoardPage moves `page` on itself, past pages with nothing to
// say and round to the start again. A page without a title is listed by its text.
QStringList Titles(PlayingHall& hall, int pages) {
    QStringList titles;
    for (BoardPage page = BoardPage::Payouts; titles.size() < pages;) {
        const PageContent content = BuildBoardPage(hall.state, page);
        titles << (content.Title.isEmpty() ? content.Text : content.Title);
    }
    return titles;
}

} // namespace

TEST(Board, ShowsThePagesThatHaveSomethingToSay) {
    PlayingHall hall;
    EXPECT_THAT(Titles(hall, 2), Each("\nUntitled tournament currently in Setup."));

    hall.state.mysettings.BoardMessage2 = "  Happy hour ";
    hall.SetUpEvent(EliminationFormat::Mixed);
    hall.Tour().SetupLocked = true;
    EXPECT_THAT(Titles(hall, 3), ElementsAre("Join now !!", "Happy hour", "Join now !!"));

    hall.Register(10);
    hall.Tour().MixedSwitch = 4;
    hall.Tour().Calcutta = YesNoOption::Yes;
    hall.Draw();
    EXPECT_THAT(Titles(hall, 3), ElementsAre("Tour Payouts", "Happy hour", "Mixed Knockout"));

    // The pool of 180 is split 70 to 30, which gives 126 and 54.
    hall.Tour().RosterCalcuttaAmount[1] = 180;
    BoardPage page = BoardPage::Calcutta;
    EXPECT_EQ(BuildBoardPage(hall.state, page).Text, "Winner :     126.00\nSecond :      54.00");

    hall.PlayToClose();
    // Goes on from where the call above left `page`, so it must not be reset in between.
    EXPECT_THAT(BuildBoardPage(hall.state, page).Text, FinishesWith("champion\n\nJACOB"));
}

TEST(Board, RollsAPageUpLetsItStandAndRunsOnlyInView) {
    TestHall hall;
    hall.state.mysettings.BoardMessage1 = "Happy hour";
    QWidget window;
    ScrollingBoard board(hall.state, &window);
    ShowWindow(window);

    // The interval is checked before each tick, so the 59th tick is the one that switches from
    // rolling at 10 ms to standing for ten seconds.
    for (int step = 0; step < 59; ++step) {
        EXPECT_EQ(Find<QTimer>(board, "Timer14").interval(), 10);
        Tick(board, "Timer14");
    }
    EXPECT_EQ(Find<QTimer>(board, "Timer14").interval(), 10'000);
    Tick(board, "Timer14");
    EXPECT_EQ(TextOf(board, "Label7"), "Happy hour");

    board.hide();
    // Even an explicit start must not wake the timer while the board is hidden.
    board.StartScroll();
    EXPECT_FALSE(Find<QTimer>(board, "Timer14").isActive());
}

TEST(MessageLine, KeepsItsNewsUntilTheTournamentHasSomethingToSay) {
    PlayingHall hall;
    MessageLine line(hall.state, nullptr);
    hall.Draw(EliminationFormat::Single, 4);

    line.FlashMessage("Ann defeated Bob");
    TickUntilStopped(line, "Timer6");
    // A finished match alone must not wipe the news; closing the tournament does.
    hall.Play(1);
    EXPECT_EQ(line.text(), "Ann defeated Bob");

    hall.PlayToClose();
    EXPECT_EQ(line.text(), "Tournament closed");
}
