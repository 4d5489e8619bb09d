/*
 * Builds the one tour setup window that lasts the whole run and connects its opening, its uploads
 * and the check made after a tournament loads. WireReports and WireRaces connect to this window's
 * signals, so they must come later.
 */
#include "app/wiring.h"
#include "setup/prize_fund.h"
#include "setup/ui/setup_window.h"
#include "web/upload_command.h"
#include "window/ui/pool.h"

namespace app {

using window::Command;

void WireSetup(Program& program) {
    AppState& state = program.state;
    auto* tourSetup = program.tourSetup = new setup::frmTour(state, program.pool.get());
    program.pool->On(Command::TourSetup, [tourSetup] {
        // The window is reused, so an order that arrives while it is already open is dropped
        // instead of starting a second modal loop on it.
        if (!tourSetup->isVisible())
            tourSetup->exec();
    });
    QObject::connect(tourSetup, &setup::frmTour::UploadRequested,
                     state.errors.Guarded("cmdPublish", [&state, tourSetup] {
                         web::UploadCommand(state, tourSetup->WebStatus());
                         tourSetup->PointAtUnnamedGame();
                     }));
    // Queued, so that the windows show the opened tournament before the message does.
    QObject::connect(
        &state, &AppState::TourLoaded, tourSetup, [&state] { setup::WarnOfMissingRange(state.mytour, state.prompts); },
        Qt::QueuedConnection);
}

} // namespace app
