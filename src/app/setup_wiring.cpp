#include "app/program.h"
#include "setup/ui/frm_tour.h"
#include "window/ui/pool.h"

namespace app {

void WireSetup(Program& program) {
    auto* tourSetup = program.tourSetup = new setup::frmTour(program.state, program.pool.get());
    QObject::connect(tourSetup, &setup::frmTour::OpenRequested, tourSetup, [&program] { OpenTourSetup(program); });
}

void OpenTourSetup(Program& program) {
    if (!program.tourSetup->isVisible())
        program.tourSetup->exec();
}

} // namespace app
