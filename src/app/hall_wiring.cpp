#include "app/file_commands.h"
#include "app/wiring.h"
#include "hall/ui/hall_window.h"
#include "setup/ui/setup_window.h"
#include "web/ui/access_window.h"
#include "window/ui/pool.h"

#include <QApplication>

namespace app {

using window::Command;

void WireHall(Program& program) {
    const auto open = [&program] { OpenHallSetup(program, false); };
    program.pool->On(Command::HallSetup, open);
    QObject::connect(program.tourSetup, &setup::frmTour::HallSetupRequested,
                     program.state.errors.Guarded("frmHallL", open));
}

bool OpenHallSetup(Program& program, bool firstRun) {
    AppState& state = program.state;
    hall::frmHall window(
        state, [&] { return SaveBeforeExit(state); }, toolkit::FrontWindow(program.pool.get()));
    QObject::connect(&window, &hall::frmHall::WebKeysRequested, state.errors.Guarded("txtInfo_DblClick", [&] {
        if (web::frmAccess(state, &window).exec() == QDialog::Accepted)
            window.LockWebBase();
    }));
    QObject::connect(&window, &hall::frmHall::HandicapTablesRequested,
                     state.errors.Guarded("Command6", [&] { OpenHandicapTables(program, &window); }));
    if (firstRun)
        window.AnnounceFirstSetup();
    window.exec();
    if (window.EndsProgram()) {
        state.SaveUnsaved();
        QApplication::exit();
    }
    return !window.EndsProgram();
}

} // namespace app
