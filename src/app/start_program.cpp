/*
 * Takes the program from launch to a usable main window. The data is opened and the windows are
 * built while the splash is up; then the screen width is checked and the main window shown. A hall
 * that already has an identity ends the start there. Otherwise the hall window must be completed
 * first, and a welcome offers to go on to the tournament setup. Returning null destroys the
 * Program that was built.
 */
#include "app/start_program.h"

#include "app/wiring.h"
#include "core/ui/splash.h"
#include "displays/ui/scrolling_board.h"
#include "tournament/start_up.h"
#include "window/ui/pool.h"

#include <QEventLoop>
#include <QTimer>

namespace app {
namespace {

using namespace std::chrono_literals;

// Waits in an event loop of its own, so windows go on painting meanwhile. A negative time is
// raised to zero, and the loop then ends almost at once.
void Pause(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(std::max(time, 0ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

std::unique_ptr<Program> LoadBehindSplash(AppState& state, std::chrono::milliseconds splashTime) {
    constexpr auto TimeToPaint = 50ms;
    const auto start = state.clock.Elapsed();
    frmSplash splash(state.presentation, frmSplash::Use::StartUp);
    splash.show();
    // Lets the splash paint before the loading below keeps the event loop from running. The
    // minimum keeps a shorter splash time, such as zero, from being stretched to 50 ms.
    Pause(std::min(splashTime, TimeToPaint));

    // The data comes first, so that the windows are built on a state that is already filled.
    tournament::OpenData(state);
    auto program = std::make_unique<Program>(state);
    // Waits only for what is left of the splash time: of 2000 ms, a load that took 700 leaves
    // 1300, and one that took 2500 leaves nothing.
    Pause(splashTime - (state.clock.Elapsed() - start));
    return program;
}

void Welcome(Program& program) {
    const QString& title = program.state.presentation.AppTitle;
    Prompts& prompts = program.state.prompts;
    if (program.state.IsCompact()) {
        prompts.Tell("Since your PC is currently set to a lower resolution (" + title +
                     " is optimized for 1024 x 768), the following features will be disabled due to space "
                     "constraint...\n\n"
                     "-Sponsor's banner rotation\n"
                     "-Fully extended bracket\n"
                     "-Color coded race definition\n"
                     "-Loser's position information on screen\n\n"
                     "We strongly recommend upgrading to 1024 x 768 to take advantage of all the features.");
    }
    if (prompts.Confirm(
            "This main chart is where the tournament action takes place.  You may experiment using the "
            "simulator, accessible from the Help menu, or hit \"New\" to plan and setup your first "
            "tournament.  Do not hesitate to contact us if you have any questions or comments.  You may also "
            "sign-up to automatically receive updates & upgrade information using the \"Help - Sign-up\" "
            "menu item.\n\nThank you for using " +
            title + " V2.3\nThe Brenvolt team\n\nWould you like to go to Tournament setup now?")) {
        // From the main event loop: an order to end the program that is given before it runs would be forgotten.
        QTimer::singleShot(0, program.pool.get(), [&program] { program.pool->Run(window::Command::TourSetup); });
    }
}

} // namespace

std::unique_ptr<Program> StartProgram(AppState& state, std::chrono::milliseconds splashTime) {
    std::unique_ptr<Program> program = LoadBehindSplash(state, splashTime);
    // Checked before the main window is shown, so on too narrow a screen the operator sees only
    // the message.
    if (state.ScreenWidthPx < MinimumScreenWidth) {
        state.prompts.Tell("We are sorry, but " + state.presentation.AppTitle +
                           " requires 800 x 600 minimum resolution, and is optimized for 1024 x 768.");
        return nullptr;
    }
    program->pool->show();
    if (HasIdentity(state.myhall))
        return program;

    // The board stands still while the hall window is open, and scrolls again only if the start
    // goes on.
    program->board->StopScroll();
    if (!OpenHallSetup(*program, true))
        return nullptr;
    program->board->StartScroll();
    Welcome(*program);
    return program;
}

} // namespace app
