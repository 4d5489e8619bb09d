/*
 * Drives the tournament set-up from the program's command dispatch and checks what reaches the
 * rest of the program: scroll signals of the pool window, prompts and the tournament record.
 * Events are set up and saved before the window or the file is opened. WithModal takes the call
 * that blocks and a second function that acts on the window while it is open.
 */
#include "app/program.h"
#include "support/gestures.h"
#include "support/test_hall.h"
#include "tournament/loading.h"
#include "window/ui/pool.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace app {
namespace {

TEST(SetupWiring, WindowStopsTheBoardUploadsAndRestartsTheBoard) {
    TestHall hall;
    Program program(hall.state);
    hall.SetUpEvent();
    hall.SaveAs();
    const QSignalSpy stops(program.pool.get(), &window::Pool::StopScroll);
    const QSignalSpy starts(program.pool.get(), &window::Pool::StartScroll);
    hall.prompts.WillAnswer(Answer::No);

    WithModal([&] { program.pool->Run(window::Command::TourSetup); },
              [&](QWidget& window) {
                  // Counted while the window is still open, because the stop has to precede it;
                  // the restart is counted after the close.
                  EXPECT_EQ(stops.size(), 1);
                  Click(window, "cmdPublish");
                  window.close();
              });

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("connected to the Internet")));
    EXPECT_TRUE(hall.Tour().SetupLocked);
    EXPECT_EQ(starts.size(), 1);
}

TEST(SetupWiring, OpeningWarnsOfAFieldThatThePayoutTableDoesNotServe) {
    TestHall hall;
    hall.SetUpEvent();
    hall.Register(5);
    hall.Tour().PayoutTable = ServingNoField();
    const QString path = hall.SaveAs();
    Program program(hall.state);

    tournament::OpenTour(hall.state, path);
    // Lets work queued by the opening run before the prompts are read.
    QCoreApplication::processEvents();

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("Could not match a player range")));
}

TEST(SetupWiring, ARefusedDrawLeadsToTheUnnamedGame) {
    TestHall hall;
    Program program(hall.state);
    hall.SetUpEvent();
    hall.Tour().Game = GameCode::Other;
    hall.SaveAs();

    WithModal([&] { program.pool->Run(window::Command::TourSetup); },
              [&](QWidget& window) {
                  Click(window, "cmdAssign");
                  EXPECT_EQ(window.focusWidget(), &Find(window, "txtOther"));
              });

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("- Game type")));
}

} // namespace
} // namespace app
