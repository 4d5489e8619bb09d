#include "app/program.h"
#include "support/gestures.h"
#include "support/test_hall.h"
#include "window/ui/pool.h"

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

    WithModal([&] { OpenTourSetup(program); },
              [&](QWidget& window) {
                  EXPECT_EQ(stops.size(), 1);
                  Click(window, "cmdPublish");
                  window.close();
              });

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("connected to the Internet")));
    EXPECT_TRUE(hall.Tour().SetupLocked);
    EXPECT_EQ(starts.size(), 1);
}

} // namespace
} // namespace app
