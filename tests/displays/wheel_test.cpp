/*
 * Checks the prize wheel from its geometry up to its window. The model is spun and ticked to a
 * stop, and its winner is compared with the colour painted under the pointer. The window tests
 * then follow the winners through the tournament file, where they must survive reopening, and
 * cover closing, marking by hand and simulation.
 */
#include "displays/ui/wheel_view.h"
#include "displays/ui/wheel_window.h"
#include "support/gestures.h"
#include "support/test_hall.h"
#include "support/timers.h"
#include "toolkit/theme.h"
#include "tournament/loading.h"

#include <QCloseEvent>
#include <QContextMenuEvent>

#include <cmath>
#include <numeric>

using namespace displays;

namespace {

/// Spins, and gives the winner's line.
QString Spin(frmWheel& window) {
    Click(window, "cmdSpin");
    TickUntilStopped(window, "tmrTimer");
    return TextOf(window, "lblWheel");
}

} // namespace

TEST(Wheel, NamesThePlayerWhoseSegmentIsPaintedUnderThePointer) {
    // A fixed seed repeats the same spins on every run, so a failure can be reproduced.
    Random random(3);
    for (int count = 1; count <= MaxPlayers; ++count) {
        std::vector<int> positions(count);
        std::iota(positions.begin(), positions.end(), 1);
        Wheel wheel(positions);
        WheelView view(wheel, nullptr);
        view.resize(508, 478);
        for (int spin = 0; spin < 3; ++spin) {
            wheel.Spin(std::lerp(Wheel::WeakestSpin, Wheel::StrongestSpin, random.Fraction()));
            while (wheel.Tick()) {
            }
            const int index = wheel.Winner() - 1;
            // The added 1000 turns keep the value positive, since fmod takes the sign of its first
            // argument. A difference of -1000 becomes 359000, which leaves 80 degrees.
            const double intoSegment = std::fmod(Wheel::PointerAngle - wheel.StartAngle(index) + 360'000, 360);
            ASSERT_LT(intoSegment, wheel.SegmentAngle());
            // Next to a border the pixel belongs to the outline.
            if (std::min(intoSegment, wheel.SegmentAngle() - intoSegment) > 0.8) {
                // The view is 508 x 478, so its centre is (254, 239), and the pixel lies 185 above
                // it. At that radius the 0.8 degrees kept clear of a border are about 2.6 pixels.
                EXPECT_EQ(view.grab({254, 239 - 185, 1, 1}).toImage().pixelColor(0, 0),
                          toolkit::ToQColor(WheelView::SegmentColor(index)));
            }
        }
    }
}

TEST(Wheel, EveryRegisteredPlayerWinsOnceAndStaysOffAfterReopening) {
    TestHall hall;
    hall.Register({"Ann", "Bob", "Cy"});
    const QString path = hall.SaveAs();

    QStringList winners;
    for (int evening = 0; evening < 3; ++evening) {
        // Each evening starts from the file with a new window, so a past winner stays off only if
        // the spin was saved.
        tournament::OpenTour(hall.state, path);
        frmWheel window(hall.state, nullptr);
        ShowWindow(window);
        winners << Spin(window);
        // An ordinary close is refused here too; the window goes when it leaves scope.
        EXPECT_FALSE(window.close());
        Tick(window, "Timer1");
        EXPECT_EQ(Find(window, "lblDone").isVisible(), evening == 2);
    }
    EXPECT_THAT(winners, UnorderedElementsAre("#1 - Ann", "#2 - Bob", "#3 - Cy"));

    frmWheel window(hall.state, nullptr);
    ShowWindow(window);
    hall.prompts.WillAnswer(Answer::Yes);
    Click(window, "cmdreset");
    // Reading the file again shows that the reset was saved and not only made in memory.
    tournament::OpenTour(hall.state, path);
    EXPECT_THAT(WheelCandidates(hall.state), ElementsAre(1, 2, 3));
}

TEST(Wheel, ClosesByItsOwnButtonOnly) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    frmWheel window(hall.state, nullptr);
    ShowWindow(window);

    // What the close box or Alt+F4 of a desktop that draws one all the same comes to.
    QCloseEvent close;
    // Sent to the native window handle, because that is where the desktop's request arrives, and
    // not through close().
    QCoreApplication::sendEvent(window.windowHandle(), &close);
    EXPECT_TRUE(window.isVisible());

    Click(window, "cmdClose");
    EXPECT_FALSE(window.isVisible());
}

TEST(Wheel, PlayerMarkedByHandIsLeftOutAndASimulationSavesNothing) {
    TestHall hall;
    hall.state.simulation.emplace();
    // The names must be in the roster before the window is built, as its labels are looked up by
    // position.
    hall.Tour().RosterAlias[1] = "Jacob";
    hall.Tour().RosterAlias[2] = "Clara";
    frmWheel window(hall.state, nullptr);
    ShowWindow(window);

    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {}, {});
    // The menu holds up the first function until it closes, so the second one has to work it from
    // inside.
    WithModal([&] { QCoreApplication::sendEvent(&Find(window, "lblName_1"), &rightClick); },
              [](QWidget& menu) {
                  EXPECT_EQ(TextOf(menu, "mnuCap"), "Mark #1- Jacob as having already won spin contest?");
                  Trigger(menu, "mnuCap");
              });

    // With two players and the first marked, only Clara is left, so the random spin has a certain
    // result.
    EXPECT_EQ(Spin(window), "#2 - Clara");
    EXPECT_THAT(hall.prompts.FileRequests, IsEmpty());
}
