/*
 * Opens windows from the main window's menu and watches what that does to the scrolling board. The
 * board counts as running while Label7 holds text, and a fresh start is counted by the StartScroll
 * signal.
 */
#include "app/program.h"
#include "support/gestures.h"
#include "support/playing_hall.h"
#include "window/ui/pool.h"

#include <QSignalSpy>

namespace app {
namespace {

TEST(MenuWiring, EachWindowOpensAndThoseThatCoverTheBoardPauseIt) {
    PlayingHall hall;
    hall.SetUpEvent();
    hall.Register(6);
    hall.Tour().Calcutta = YesNoOption::Yes;
    hall.state.mysettings.AutoSave = true;
    hall.Draw();
    Program program(hall.state);
    window::Pool& pool = *program.pool;
    ShowWindow(pool);
    const auto boardRuns = [&] { return !TextOf(pool, "Label7").isEmpty(); };

    const struct {
        const char* Item;
        const char* Window;
        bool PausesBoard;
    } cases[]{
        {"mnuTourSet", "frmTour", true},     {"mnuHall", "frmHall", true},      {"mnuPrefer", "frmSettings", true},
        {"mnuCalcMan", "frmCalcutta", true}, {"mnuAd", "frmBanner", true},      {"mnuWheel", "frmWheel", true},
        {"mnuHcp", "frmHand", false},        {"mnuRaces", "frmRace", false},    {"mnuRank", "frmWinner", false},
        {"mnuReporter", "frmPrint", false},  {"mnuCompiler", "frmData", false}, {"mnuAVorl", "frmSplash", false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Item);
        WithModal([&] { Trigger(pool, expected.Item); },
                  [&](QWidget& window) {
                      EXPECT_EQ(window.objectName(), expected.Window);
                      // The two values have to be opposites: with frmTour, PausesBoard is true and
                      // Label7 must be empty; with frmHand it is false and the text must still be
                      // there.
                      EXPECT_NE(boardRuns(), expected.PausesBoard);
                  });
        // Checked after the window is left, so that a board which stays paused is blamed on its
        // own item and not on the next one.
        EXPECT_TRUE(boardRuns());
    }
}

TEST(MenuWiring, TheBoardStartsOverWhenASimulationStarts) {
    TestHall hall;
    Program program(hall.state);
    window::Pool& pool = *program.pool;
    ShowWindow(pool);
    Trigger(pool, "mnuSim");
    Click(pool, "OptSim_1");
    // Attached after the simulation is open and OptSim_1 is chosen, so a start caused by those
    // steps is not counted, just the one that cmdSimAssign brings.
    const QSignalSpy starts(&pool, &window::Pool::StartScroll);

    Click(pool, "cmdSimAssign");

    EXPECT_EQ(starts.size(), 1);
}

} // namespace
} // namespace app
