#include "app/file_commands.h"
#include "app/wiring.h"
#include "hall/ui/hall_window.h"
#include "setup/handicap_choice.h"
#include "setup/ui/setup_window.h"
#include "tournament/loading.h"
#include "web/ui/access_window.h"
#include "window/ui/pool.h"

#include <QApplication>

namespace app {

using window::Command;

namespace {

/// Whether the untitled tournament is still as it was `made`, but for what the hall window hands on to it of the hall's
/// defaults as they change: the races and the single final. A look at the handicap tables gives it the table that they
/// open on, which is no choice of the operator's.
bool LeftAsMade(const AppState& state, TourRecord made) {
    made.RaceTable = state.mytour.RaceTable;
    made.SingleFinal = state.mytour.SingleFinal;
    if (state.mytour.HandicapTable == setup::ShownHandicapTable(made))
        made.HandicapTable = state.mytour.HandicapTable;
    return IsUntitled(state.mytour) && EncodeRecord(made) == EncodeRecord(state.mytour);
}

} // namespace

void WireHall(Program& program) {
    const auto open = [&program] { OpenHallSetup(program, false); };
    program.pool->On(Command::HallSetup, open);
    QObject::connect(program.tourSetup, &setup::frmTour::HallSetupRequested,
                     program.state.errors.Guarded("frmHallL", open));
}

bool OpenHallSetup(Program& program, bool firstRun) {
    AppState& state = program.state;
    const TourRecord made = state.mytour;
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
        return false;
    }
    // The start made its tournament before there was a hall: untouched, it becomes the one that New gives this hall.
    if (firstRun && LeftAsMade(state, made))
        tournament::LoadTour(state);
    return true;
}

} // namespace app
