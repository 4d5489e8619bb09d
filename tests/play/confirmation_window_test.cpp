/*
 * Drives the window that confirms a match result, using a two-player final that Ann wins from slot
 * 125. Open shows the window for a purpose and a slot, Submit fills its boxes and presses the
 * confirm button, and Press types into whatever has the keyboard, the keypad included. The outcome
 * is read from the prompts, from the dialog's result and from the tournament record, which must
 * change only when the window accepts.
 */
#include "play/ui/confirmation_window.h"
#include "support/gestures.h"
#include "support/playing_hall.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>

namespace play {
namespace {

constexpr bracket::BracketSlot Final = 125;
constexpr int FinalMatch = bracket::GameID(Final);

class ConfirmationWindow : public testing::Test, public PlayingHall {
protected:
    // A race to 3 limits the loser to 2 games, and with both kinds of recording on, the checks on
    // games and on scores apply unless a test lifts them.
    ConfirmationWindow() {
        Draw(EliminationFormat::Single, {"Ann", "Bob"});
        Tour().RaceTable[RaceRounds] = 3;
        Tour().RecordGames = Tour().RecordScores = true;
    }

    // Each call destroys the window before it, so a reference from an earlier Open must not be
    // used afterwards.
    frmWinConf& Open(Confirmation::Purpose purpose = Confirmation::NewResult, bracket::BracketSlot slot = Final) {
        ShowWindow(window.emplace(state, Confirmation{purpose, slot}));
        return *window;
    }

    /// The refusal, if there is one.
    QString Submit(const QString& games, const QString& winnerScore, const QString& loserScore) {
        // All three boxes are typed every time, blanks included, so nothing from a refused attempt
        // carries over into the next.
        for (const auto& [name, text] :
             {std::pair{"txtMatch", games}, {"txtScore_0", winnerScore}, {"txtScore_1", loserScore}})
            Type(*window, name, text);
        Click(*window, "cmdTell_0");
        return prompts.TakeTexts().join("");
    }

    /// Types to whichever control has the keyboard, and gives the winner's score.
    QString Press(const QString& keys) {
        // The focused control is looked up again for every key, because a Return or Tab may move
        // the keyboard between the score box and the keypad.
        for (const QChar key : keys) {
            if (key == u'\n')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::keyClicks(QApplication::focusWidget(), key);
        }
        return TextOf(*window, "txtScore_0");
    }

    std::array<int, 3> Recorded() {
        return {Tour().MatchLoserGames[FinalMatch], Tour().MatchScores(FinalMatch, 1),
                Tour().MatchScores(FinalMatch, 2)};
    }

    std::optional<frmWinConf> window;
};

TEST_F(ConfirmationWindow, StoresGamesAndScoresOnlyWhenTheyPassItsChecks) {
    EXPECT_EQ(TextOf(Open(), "lblMess"), "Please confirm... \n\nAnn is the WINNER of this match, and Bob has LOST.");
    EXPECT_EQ(Submit("3", "7", "2"), "Bob's game(s) won may not exceed or equal Ann");
    EXPECT_THAT(Submit("", "7", "2"), BeginsWith("Please enter how many game(s) won by Bob."));
    EXPECT_THAT(Submit("2", "7", ""), BeginsWith("You did not record any score for Bob."));
    EXPECT_THAT(Submit("2", "", ""), BeginsWith("You did not record any score for both Ann and Bob."));
    EXPECT_THAT(Recorded(), Each(NotSet));

    // A typed 0 is a score and is stored as 0, whereas an empty box is stored as NotSet.
    EXPECT_EQ(Submit("2", "", "0"), "");
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(Recorded(), ElementsAre(2, NotSet, 0));
    EXPECT_EQ(TextOf(Open(Confirmation::Edit), "txtMatch"), "2");
}

TEST_F(ConfirmationWindow, TheDesktopsCloseBoxIsNoAnswer) {
    Open();
    // What the close box or Alt+F4 of a desktop that draws one all the same comes to.
    QCloseEvent close;
    // The event goes to the native window, the way a desktop's own request to close arrives, and
    // not straight to the dialog.
    QApplication::sendEvent(window->windowHandle(), &close);

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Submit("2", "7", "2"), "");
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(ConfirmationWindow, AnUnknownRaceAcceptsAnyGames) {
    Tour().RaceTable[RaceRounds] = 0;
    Open();
    EXPECT_EQ(Submit("4", "9", "5"), "");
}

TEST_F(ConfirmationWindow, WithRecordingOffOldScoresSurviveAndAnOverlongNumberIsDropped) {
    Tour().MatchScores(FinalMatch, 1) = 50;
    Tour().RecordScores = false;
    Type(Open(), "txtMatch", "70000");
    // By the time the window accepts, games are no longer recorded either, so 70000 is neither
    // refused nor stored, and the old score of 50 is not blanked.
    Click(*window, "chkRW");
    Click(*window, "cmdTell_0");

    EXPECT_FALSE(Tour().RecordGames);
    EXPECT_THAT(Recorded(), ElementsAre(NotSet, 50, NotSet));
}

TEST_F(ConfirmationWindow, TheChampionIsConfirmedWithoutChecksAndStoresNothing) {
    PlayToChampion();
    const QByteArray before = EncodeRecord(Tour());

    Click(Open(Confirmation::Champion, bracket::WinnersChampion), "cmdTell_0");

    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(EncodeRecord(Tour()), before);
}

TEST_F(ConfirmationWindow, TheKeypadKeepsARunningTotalInItsBox) {
    Type(Open(), "txtScore_0", "40");
    EXPECT_EQ(Press("\n15\n"), "55");
    EXPECT_EQ(Press("*2\t-10\n"), "100");
    // The minus of the entry before still holds, so 101 would give 100 - 101 = -1; then 100 + 9900
    // = 10000 passes the limit. A refused total leaves the box at 100.
    EXPECT_EQ(Press("101\n+9900\n"), "100");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(FinishesWith("may not be negative."), FinishesWith("exceed 9999.")));

    Click(*window, "Command1_7");
    Click(*window, "Command1_10");
    EXPECT_EQ(TextOf(*window, "txtScore_0"), "100");
    // The first click left the total of 100 standing. After this second one the count starts
    // afresh, so 8 gives 8, and a Return with nothing entered closes the keypad.
    Click(*window, "Command1_10");
    EXPECT_EQ(Press("8\n\n"), "8");
    EXPECT_FALSE(Find(*window, "fraCalc").isVisible());
    EXPECT_TRUE(Find(*window, "txtScore_0").hasFocus());
}

} // namespace
} // namespace play
