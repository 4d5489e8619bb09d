/*
 * Checks how races, handicap tables, the break pool draw and the simulator behave when they are
 * worked through the setup window and the main window. Each test builds a Program on a hall's
 * state, acts on named controls, and then reads the result from the labels, the tour or the saved
 * file.
 */
#include "app/program.h"
#include "setup/ui/setup_window.h"
#include "support/gestures.h"
#include "support/playing_hall.h"
#include "window/ui/pool.h"

TEST(Handicapping, ChoosingItOpensTheTablesAndTable2TakesOverTheRaces) {
    TestHall hall;
    app::Program program(hall.state);
    QWidget& setup = *program.tourSetup;
    ShowWindow(setup);

    WithModal([&] { Click(setup, "OptHCP_0"); },
              [](QWidget& tables) {
                  // The options count from 0 and the label from 1, so optTable_1 is the table that
                  // cmdHT shows as "2".
                  Click(tables, "optTable_1");
                  Click(tables, "Command3");
              });

    EXPECT_EQ(TextOf(setup, "cmdHT"), "2");
    EXPECT_TRUE(Find(setup, "lblT2R").isVisible());
    EXPECT_FALSE(Find(setup, "txtOF_0").isVisible());
}

TEST(EditingRaces, ReachesTheFileOfARunningTournament) {
    PlayingHall hall;
    app::Program program(hall.state);
    hall.Draw(EliminationFormat::Double, 4);

    WithModal([&] { program.pool->Run(window::Command::EditRaces); },
              [](QWidget& editor) {
                  Type(editor, "txtOF_5", "9");
                  Click(editor, "cmdApply");
              });

    // Decoded from the file and not taken from the tour in memory, so the edit must have been
    // saved. The boxes count from 0 and the table's entries from 1: txtOF_5 is entry 6.
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath)).RaceTable[6], 9);
}

TEST(BreakPoolDraw, IsPreviewedAtOnce) {
    TestHall hall;
    app::Program program(hall.state);
    hall.SetUpEvent();
    hall.Register(2);
    hall.Tour().BreakPool = YesNoOption::Yes;
    hall.Tour().TicketsToDraw = 1;
    hall.Tour().RosterTickets[2] = 3;
    hall.SaveAs();
    ShowWindow(*program.tourSetup);
    hall.prompts.WillAnswer(Answer::Yes);

    QWidget* shown = nullptr;
    WithModal([&] { Click(Find(*program.tourSetup, "BreakDraw"), "Image3"); },
              [&](QWidget& window) { shown = &window; });

    // The pointer tells just that a window came up. It is not followed, because the window may be
    // gone by now.
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(TextOf(*program.tourSetup, "lblBC"), "1");
}

// File > Open leaves the simulation after its question, also when no file is chosen then, and takes the keyboard off
// the race box that was clicked: the digit typed next goes to no race.
TEST(SimulatorRaces, LeavingTheSimulationByOpenTakesTheKeyboardOffThem) {
    TestHall hall;
    app::Program program(hall.state);
    window::Pool& pool = *program.pool;
    ShowWindow(pool);
    Trigger(pool, "mnuSim");
    Click(pool, "txtOF_0");
    ASSERT_TRUE(Find(pool, "txtOF_0").hasFocus());
    // The answer is queued first, because the question comes while the menu item is still being
    // carried out.
    hall.prompts.WillAnswer(Answer::Yes);

    Trigger(pool, "mnuOpen");
    // Read after the simulation is left and before the key goes down, so that the comparison shows
    // the effect of the key alone.
    const auto races = hall.Tour().RaceTable;
    QWidget* focused = QApplication::focusWidget();
    // With no control in focus the key goes to the main window, so the digit is sent in either
    // case.
    QTest::keyClick(focused ? focused : &pool, Qt::Key_5);

    EXPECT_FALSE(hall.state.IsSimulation());
    EXPECT_FALSE(Find(pool, "txtOF_0").hasFocus());
    EXPECT_EQ(hall.Tour().RaceTable, races);
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Exit simulation?"));
    EXPECT_EQ(hall.prompts.FileRequests.size(), 1);
}
