/*
 * Works through the handicap tables: the spelling of spots, the choice of a table, editing in the
 * window and what reaches the saved hall profile. The window edits state.myhall, and SavedHall
 * reads the file back to show what was really stored. Choosing a table also settles the race mode,
 * and a table that becomes unusable takes the tournament back to races by round. The buttons count
 * from zero, so optTable_1 shows table 2.
 */
#include "setup/handicap_choice.h"
#include "setup/handicap_tables.h"
#include "setup/races.h"
#include "setup/ratings.h"
#include "setup/ui/handicap_section.h"
#include "setup/ui/handicap_window.h"
#include "support/gestures.h"
#include "support/test_hall.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include <optional>

using namespace setup;

namespace {

struct Handicaps : testing::Test, TestHall {
    // Opening again replaces the earlier window, while roomAsked lives on in the fixture and
    // carries over to the new one.
    void Open() { ShowWindow(window.emplace(state, roomAsked, nullptr)); }

    void ClickCell(int row, int column) {
        // Rows and columns count from 1 in cells of 46 by 24, and the click lands in the middle.
        // Row 3, column 5 gives the point (207, 60).
        QTest::mouseClick(&Find(*window, "picHand"), Qt::LeftButton, {}, QPoint(column * 46 - 23, row * 24 - 12));
    }

    void Press(Qt::Key key) { QTest::keyClick(&Find(*window, "txtTop"), key, Qt::ControlModifier); }

    HallRecord SavedHall() const { return DecodeRecord<HallRecord>(BytesOf(state.folders.HallPath())); }

    bool roomAsked = false;
    std::optional<frmHand> window;
};

} // namespace

TEST(Spots, FollowTheGrammarOfTable2) {
    // A plus sign, then two numbers with the first below the second, and optionally a third.
    // "+10/25" passes, while "+3/3" fails for equal numbers, "+2/26" for exceeding 25 and "+1//5"
    // for an empty part.
    for (const char* spot : {"+0/2", "+10/25", "+1/5/3"})
        EXPECT_TRUE(CheckVal2(spot)) << spot;
    for (const char* spot : {"", "--", "+1/1", "+3/3", "+2/26", "+/5", "+1/5/", "+1//5", "1/5", "+1/5+"})
        EXPECT_FALSE(CheckVal2(spot)) << spot;
}

TEST_F(Handicaps, Table2DrivesTheRacesUntilTheHandicapIsDropped) {
    HandicapSection section(state, nullptr);
    // Stands in for the window that would let the user choose: the request is answered with table
    // 2 at once.
    QObject::connect(&section, &HandicapSection::TablesRequested, [&] { ChooseHandicapTable(state, 2); });
    ShowWindow(section);
    EXPECT_EQ(TextOf(section, "cmdHT"), "S");

    Click(section, "OptHCP_0");
    EXPECT_EQ(TextOf(section, "cmdHT"), "2");
    EXPECT_FALSE(ChooseRaceMode(state, RaceMode::ByRound));
    EXPECT_EQ(Tour().Racing(), RaceMode::ByHandicap);

    Click(section, "OptHCP_1");
    EXPECT_EQ(TextOf(section, "cmdHT"), "S");
    EXPECT_EQ(Tour().Racing(), RaceMode::ByRound);
}

TEST_F(Handicaps, AnUnratedPlayerStandsInTheWayOfATable) {
    SetUpEvent();
    Register({"Ann", "Bob", "Cy"});
    state.ChangePlayer(1, [](PlayerRecord& ann) { ann.Level = "10"; });
    state.ChangePlayer(3, [](PlayerRecord& cy) { cy.Level = "11"; });
    Tour().HandicapTable = 1;
    int pointedAt = 0;

    EXPECT_FALSE(ChooseHandicap(state, HandicapMode::Handicapped, {}, [&](int position) { pointedAt = position; }));
    // Cy has a level, but 11 does not serve for table 1, so he is listed beside Bob, who has none.
    // The callback is given 2, the first position in the way.
    EXPECT_THAT(LastMessage(), FinishesWith("\nBob, Cy"));
    EXPECT_EQ(pointedAt, 2);
    EXPECT_EQ(Tour().Handicap, HandicapMode::NotHandicapped);

    Tour().Handicap = HandicapMode::Handicapped;
    Tour().RaceTable = {1, 6, 6, 6, 6, 8, 9, 0};
    Open();
    Click(*window, "optTable_2");
    Click(*window, "Command3");
    EXPECT_EQ(Tour().HandicapTable, NoHandicapTable);
    // Losing the table leaves the races by round as they were.
    EXPECT_THAT(Tour().RaceTable, ElementsAre(1, 6, 6, 6, 6, 8, 9, 0));
}

TEST_F(Handicaps, ABadSpotMakesTable2UnusableHoweverItIsLeft) {
    Tour().Handicap = HandicapMode::Handicapped;
    Open();
    Click(*window, "optTable_1");
    EXPECT_EQ(Tour().Racing(), RaceMode::ByHandicap);
    ClickCell(3, 5);
    // The plus sign is missing, so the cell is stored as "BAD" and the table counts as invalid
    // until it is mended or reloaded.
    Enter(*window, "txtTop", "2/6");
    EXPECT_EQ(MatrixText(state.myhall, 2, 7, 5), "BAD");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Cell incorrectly formatted.")));

    Click(*window, "optTable_3");
    EXPECT_FALSE(SavedHall().Table2Valid);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(FinishesWith("until you have a valid table.")));

    // Coming back to the bad table and closing the window there is the other way to leave it. The
    // tournament loses its table, and with it the races by handicap.
    Click(*window, "optTable_1");
    window->close();
    EXPECT_EQ(Tour().HandicapTable, NoHandicapTable);
    EXPECT_EQ(Tour().Racing(), RaceMode::ByRound);

    Open();
    Click(*window, "optTable_1");
    prompts.WillAnswer(Answer::Yes);
    Click(*window, "cmdReload");
    EXPECT_TRUE(SavedHall().Table2Valid);
    EXPECT_EQ(SpotFor(SavedHall(), 2, 2), "+1/5");
}

TEST_F(Handicaps, MovingTheEditorAboutLeavesTheScaleAlone) {
    Open();
    const HandicapGrid before = state.myhall.HandicapCells;
    ClickCell(3, 3);
    Press(Qt::Key_Left);
    EXPECT_EQ(TextOf(*window, "txtTop"), "+3 BKS 5&OUT");
    // Each move loads another cell into the editor and puts the text of the last one back. That
    // text must not be taken for a new entry.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        Press(key);
    ClickCell(9, 9);
    EXPECT_TRUE(state.myhall.HandicapCells == before);

    Type(*window, "txtTop", "3x");
    // The text is still uncommitted, so closing has to check it. The 3 in front is kept as top
    // rating, and the -11 further down the table is fourteen below it.
    window->close();
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Only integer numbers, positive and negative")));
    EXPECT_EQ(TopRating(SavedHall()), 3);
    EXPECT_EQ(MatrixText(SavedHall(), 1, 17, 2), "-11");
}

TEST_F(Handicaps, TheRoomLevelAsksOnceAndDecidesWhoIsAPro) {
    SetUpEvent();
    Register({"Ann"});
    state.ChangePlayer(1, [](PlayerRecord& ann) { ann.Level = "5"; });
    Open();
    Click(*window, "optTable_0");
    prompts.WillAnswer(Answer::No);
    Click(*window, "optRoom_0");
    EXPECT_TRUE(Find<QAbstractButton>(*window, "optRoom_2").isChecked());

    // No answer is queued for this click, because the question was already put once, even though
    // it was answered with No.
    Click(*window, "optRoom_0");
    EXPECT_EQ(MatrixText(state.myhall, 3, 3, 1), "A++");
    EXPECT_TRUE(StoredClassification(Tour(), 1).Pro);
}

TEST_F(Handicaps, AfterTheDrawTheTablesAreEditedButNotChosen) {
    Tour().State = TournamentState::InProgress;
    Tour().HandicapTable = 1;
    Open();
    // The notice that follows the opening arrives through the event loop, so it has to run before
    // anything is clicked.
    QCoreApplication::processEvents();
    Click(*window, "optTable_2");
    auto& story = Find<QPlainTextEdit>(*window, "txtStory");
    story.selectAll();
    QApplication::clipboard()->setText("One\nTwo" + QString(900, u'x'));
    QTest::keyClick(&story, Qt::Key_V, Qt::ControlModifier);
    Click(*window, "cmdHandicap");

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("You may work on the tables")));
    EXPECT_EQ(Tour().HandicapTable, 1);
    EXPECT_THAT(SavedHall().HandicapText3.Trimmed(), BeginsWith("One\r\nTwox"));
    // The 907 characters pasted are cut to 799. The line break is stored as two characters, which
    // makes 800 in the profile.
    EXPECT_EQ(story.toPlainText().size(), 799);
}
