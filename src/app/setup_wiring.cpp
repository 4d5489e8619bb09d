#include "app/program.h"
#include "setup/ui/frm_tour.h"
#include "web/upload_command.h"
#include "window/ui/pool.h"

namespace app {

void WireSetup(Program& program) {
    AppState& state = program.state;
    auto* tourSetup = program.tourSetup = new setup::frmTour(state, program.pool.get());
    program.pool->On(window::Command::TourSetup, [tourSetup] {
        if (!tourSetup->isVisible())
            tourSetup->exec();
    });
    QObject::connect(
        tourSetup, &setup::frmTour::UploadRequested,
        state.errors.Guarded("cmdPublish", [&state, tourSetup] { web::UploadCommand(state, tourSetup->WebStatus()); }));
}

void OpenTourSetup(Program& program) {
    program.pool->Run(window::Command::TourSetup);
}

} // namespace app
