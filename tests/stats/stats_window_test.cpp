/*
 * Drives the statistics window with simulated clicks and typing and checks the grids, messages and
 * saved hall record that result. The helpers address rows and columns by current position, so
 * after a sort the same number may mean another record.
 */
#include "season_hall.h"
#include "stats/tour_folder.h"
#include "stats/ui/stats_window.h"
#include "support/gestures.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace stats;

namespace {

using StatisticsWindow = SeasonHall;

void ClickRow(const QTableView& grid, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, 0)).center());
}

// The point is 12 pixels inside the section's left edge, clear of the border, where a press could
// start a resize.
void ClickHeader(const QTableView& grid, int column) {
    const QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, {header->sectionViewportPosition(column) + 12, 5});
}

QString CellOf(const QTableView& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

} // namespace

TEST_F(StatisticsWindow, RowsKeepTheirMeaningThroughASort) {
    PlayTwoTournaments();
    state.ChangePlayer(6, [](PlayerRecord& fay) { fay.Active = false; });
    frmData window(state, nullptr);
    ShowWindow(window);
    const auto& tournaments = Find<QTableView>(window, "Grid1");
    const auto& details = Find<QTableView>(window, "Grid2");
    const auto& players = Find<QTableView>(window, "Grid3");

    Click(window, "chkDescending");
    ClickHeader(tournaments, 0);
    ClickRow(tournaments, 0);
    EXPECT_EQ(CellOf(details, 0, 1), "Eve");

    ClickHeader(players, 5);
    // This row answers with a message, and the detail cell read before must still hold Eve.
    ClickRow(players, 0);
    EXPECT_EQ(LastMessage(), "Wager");
    EXPECT_EQ(CellOf(details, 0, 1), "Eve");
    ClickRow(players, 1);
    EXPECT_EQ(CellOf(details, 1, 0), "Summer");
    EXPECT_EQ(CellOf(details, 1, 4), "Eve");

    Choose(window, "Dir1", "Tourney2011");
    EXPECT_THAT(TextOf(window, "Label2"), FinishesWith("Tourney2011"));
    EXPECT_EQ(tournaments.model()->rowCount() + details.model()->rowCount(), 0);
}

TEST_F(StatisticsWindow, TypedPointsAreCompiledAndSavedOnClosing) {
    PlayTwoTournaments();
    frmData window(state, nullptr);
    ShowWindow(window);

    Enter(window, "txtDSS_2", "0");
    Type(window, "txtDRR_1", "150");
    Click(window, "cmdPoint");
    EXPECT_EQ(CellOf(Find<QTableView>(window, "Grid3"), 0, 2), "0100");
    EXPECT_TRUE(Find<QCheckBox>(window, "chkDescending").isChecked());
    // TakeTexts also empties the list, so the IsEmpty check further down covers only what came
    // later.
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("The maximum value for points")));

    Click(window, "Command2_3");
    EXPECT_THAT(shell.Opened, ElementsAre(FinishesWith("Summer_19_30.htm")));
    EXPECT_THAT(prompts.Shown, IsEmpty());
    // The shell records the path before it reports failure, so Opened.back() is the path of the
    // second attempt.
    shell.Fails = true;
    Click(window, "Command2_3");
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("Not able to open the file\n\n" + QDir::toNativeSeparators(shell.Opened.back()) +
                            "\n\nPlease open it from your desktop."));

    // No Return follows here, so closing must commit the text, and the file is read before the
    // window is destroyed.
    Type(window, "txtDRR_12", "007");
    window.close();
    EXPECT_EQ(DecodeRecord<HallRecord>(BytesOf(state.folders.HallPath())).DoubleKoPoints[12], 7);
}

TEST_F(StatisticsWindow, GivingUpOnAMissingDriveFallsBackOnTheSecond) {
    // Retry brings the question once more and Cancel ends it; a third question would find the
    // script empty and fail the test.
    prompts.WillAnswer({Answer::Retry, Answer::Cancel});
    EXPECT_EQ(ChangeDrive(prompts, {"/", state.folders.DataFolder, DataPath("unplugged")}, 2),
              state.folders.DataFolder);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Drive is not available.", "Drive is not available."));
}
