/*
 * Starts the program on different machines and checks which way the start goes. A complete hall
 * leads straight to the main window, a hall without a city to the hall set-up first, and a screen
 * that is too narrow to a message and no program. The hall is changed and saved before the start,
 * and the answers to prompts are queued before the call that raises them.
 */
#include "app/start_program.h"
#include "support/gestures.h"
#include "support/test_hall.h"
#include "window/ui/pool.h"

#include <QTest>

using namespace std::chrono_literals;

TEST(StartProgram, CompleteHallGoesStraightToTheMainWindow) {
    TestHall hall;
    const auto program = app::StartProgram(hall.state, 0ms);

    ASSERT_TRUE(program);
    EXPECT_TRUE(program->pool->isVisible());
    EXPECT_EQ(TextOf(*program->pool, "lblHID_3"), "(555)-123-4567");
    EXPECT_THAT(hall.prompts.Shown, IsEmpty());
}

TEST(StartProgram, IncompleteHallIsSetUpFirstAndTheWelcomeFollows) {
    // 800 is the narrowest width that is let through, one more than the 799 refused in the last
    // test, and it brings the notice about resolution below.
    TestHall hall(800);
    hall.state.myhall.City = "";
    hall.state.SaveHall();
    hall.prompts.WillAnswer(Answer::Yes);

    std::unique_ptr<app::Program> program;
    WithModal([&] { program = app::StartProgram(hall.state, 0ms); },
              [](QWidget& window) {
                  Type(window, "txtInfo_2", "Dallas");
                  Type(window, "txtPerP", "80");
                  window.close();
              });

    ASSERT_TRUE(program);
    EXPECT_EQ(TextOf(*program->pool, "lblHID_2"), "Dallas Texas");
    // The tournament that the start made before the hall was set up is the one that New gives it.
    EXPECT_EQ(hall.state.mytour.PrizePercent, 80);
    EXPECT_EQ(hall.state.mytour.PayoutTable, hall.state.myhall.dbltable);
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(BeginsWith("All tournaments created with Kordavex"),
                            BeginsWith("Since your PC is currently set to a lower resolution"),
                            FinishesWith("Would you like to go to Tournament setup now?")));
    // The offer, accepted, opens the set-up as soon as the program waits for the operator.
    bool opened = false;
    // The wait runs the event loop, in which the offered window opens; its function sets the flag
    // that ends the wait. Without a window the wait fails after 30 seconds.
    WithModal([&] { EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 30'000)); },
              [&](QWidget& window) {
                  opened = true;
                  EXPECT_EQ(window.objectName(), "frmTour");
              });
}

// A look at the handicap tables from the first hall set-up changes nothing in the tournament that the start made;
// a table chosen there does, and the tournament keeps it.
TEST(StartProgram, TheFirstTournamentTakesTheHallsDefaultsUnlessTheOperatorChangedIt) {
    const struct {
        const char* What;
        const char* Chosen;
        double PrizePercent;
    } cases[] = {
        {"handicap tables looked at", nullptr, 80},
        {"a handicap table chosen", "optTable_1", 100},
    };
    for (const auto& [what, chosen, prizePercent] : cases) {
        SCOPED_TRACE(what);
        TestHall hall;
        hall.state.myhall.City = "";
        hall.state.SaveHall();
        hall.prompts.WillAnswer(Answer::No);
        // Kept from before the start, so that merely looking at the tables can be shown to leave
        // the value alone.
        const int tableBefore = hall.state.mytour.HandicapTable;

        std::unique_ptr<app::Program> program;
        WithModal([&] { program = app::StartProgram(hall.state, 0ms); },
                  [&](QWidget& window) {
                      Type(window, "txtInfo_2", "Dallas");
                      Type(window, "txtPerP", "80");
                      WithModal([&] { Click(window, "Command6"); },
                                [&](QWidget& tables) {
                                    if (chosen)
                                        Click(tables, chosen);
                                    tables.close();
                                });
                      window.close();
                  });

        ASSERT_TRUE(program);
        // 80 is typed in both cases, but choosing a table counts as a change to the tournament,
        // which then keeps its own 100.
        EXPECT_EQ(hall.state.mytour.PrizePercent, prizePercent);
        // The options count from 0 and the record from 1, so optTable_1 is stored as 2.
        EXPECT_EQ(hall.state.mytour.HandicapTable, chosen ? 2 : tableBefore);
    }
}

TEST(StartProgram, TooNarrowAScreenEndsItAfterTheFilesAreMade) {
    TestMachine machine(799);

    EXPECT_FALSE(app::StartProgram(machine.state, 0ms));

    EXPECT_THAT(machine.LastMessage(), BeginsWith("We are sorry, but Kordavex requires 800 x 600"));
    EXPECT_THAT(BytesOf(machine.state.folders.HallPath()), SizeIs(8088));
}
