/*
 * Connects the race window, the handicap tables and the break draw to the rest of the program. The
 * first two are built on the stack for each opening and run modally, while the break draw's panels
 * are handed to the roster once. The tour setup window and the roster must exist before this runs,
 * since their signals and methods are used at once.
 */
#include "app/wiring.h"
#include "players/ui/roster_panel.h"
#include "reports/ui/print_desk.h"
#include "setup/ui/break_draw_panel.h"
#include "setup/ui/handicap_window.h"
#include "setup/ui/races_window.h"
#include "setup/ui/setup_window.h"
#include "window/ui/pool.h"

namespace app {

using window::Command;
using window::Pool;

namespace {

auto PointAtPlayer(Program& program) {
    // The signal carries a position, not a player, so the id is looked up when it arrives and
    // follows later changes to the roster.
    return [&program](int position) { program.roster->SelectPlayer(program.state.mytour.RosterPlayerId[position]); };
}

void WireBreakDraw(Program& program) {
    auto* buttons = new setup::BreakDrawButtons(program.state, program.roster);
    program.roster->AddBreakPool(buttons, new setup::BreakWinnerPanel(program.state, program.roster));
    QObject::connect(buttons, &setup::BreakDrawButtons::TicketCountNeeded, program.tourSetup,
                     &setup::frmTour::AskForTicketCount);
    // Goes through the pool's command, so the preview takes the path that WireReports registered
    // for it.
    QObject::connect(buttons, &setup::BreakDrawButtons::Generated,
                     [&program] { program.pool->Run(Command::BreakPoolPreview); });
}

} // namespace

void WireRaces(Program& program) {
    Pool& pool = *program.pool;
    pool.On(Command::EditRaces, [&program, &pool] { setup::frmRace(program.state, &pool).exec(); });
    pool.On(Command::Handicaps, [&program, &pool] { OpenHandicapTables(program, &pool); });
    // Asked for from the setup window, the tables get that window as their parent instead of the
    // pool.
    QObject::connect(program.tourSetup, &setup::frmTour::HandicapTablesRequested,
                     [&program] { OpenHandicapTables(program, program.tourSetup); });
    QObject::connect(program.tourSetup, &setup::frmTour::PlayerPointedAt, PointAtPlayer(program));
    WireBreakDraw(program);
}

void OpenHandicapTables(Program& program, QWidget* parent) {
    setup::frmHand tables(program.state, program.roomLevelAsked, parent);
    QObject::connect(&tables, &setup::frmHand::PlayerPointedAt, PointAtPlayer(program));
    // Capturing by reference holds because the connection ends with `tables`, which does not
    // outlive this call.
    QObject::connect(&tables, &setup::frmHand::PrintRequested,
                     [&](int table) { program.printDesk->Choose({reports::HandicapReport(table)}); });
    tables.exec();
}

} // namespace app
