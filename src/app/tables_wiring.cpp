/*
 * Builds the simulator, the announcer and the tables panel, and connects them to the pool and to
 * each other. The simulator is wired first because the tables panel takes a reference to it. The
 * announcer is stored in Program, where WireReports later picks it up for its scorecard requests.
 */
#include "app/file_commands.h"
#include "app/wiring.h"
#include "play/ui/announcer.h"
#include "play/ui/simulator_panel.h"
#include "play/ui/tables_panel.h"
#include "window/ui/pool.h"

namespace app {

using window::Command;
using window::Panel;
using window::Pool;
using window::SlotCommand;

namespace {

void WireSimulator(Program& program) {
    AppState& state = program.state;
    Pool& pool = *program.pool;
    auto* simulator = program.simulator = new play::Simulator(state, &pool);
    pool.Hold(Panel::Floating, new play::SimulatorPanel(state, *simulator, &pool));
    // The simulator opens only if PutAway returns true; otherwise the command does nothing more.
    pool.On(Command::Simulator, [&state, simulator] {
        if (PutAway(state))
            simulator->Open();
    });
    QObject::connect(simulator, &play::Simulator::Assigned, &pool, &Pool::StartScroll);
    // The simulator hears of the player menu twice, when it opens and when an order from it has
    // been carried out, so it can tell play by hand from its own.
    QObject::connect(&pool, &Pool::PopMenuOpening, simulator, &play::Simulator::TakeOverByHand);
    QObject::connect(&pool, &Pool::PopMenuCarriedOut, simulator, &play::Simulator::PlayedByHand);
    // Whether the pool shows races is asked of the simulator again at each change of the
    // tournament.
    QObject::connect(&state, &AppState::TourChanged, simulator,
                     [&pool, simulator] { pool.SetRacesShown(simulator->IsShowingRaces()); });
}

} // namespace

void WireTables(Program& program) {
    AppState& state = program.state;
    Pool& pool = *program.pool;
    WireSimulator(program);

    auto* announcer = program.announcer = new play::Announcer(state, &pool);
    for (QWidget* panel : announcer->Panels())
        pool.Hold(Panel::Floating, panel);
    pool.On(SlotCommand::Announce, [announcer](int slot) { announcer->AnnounceMatch(slot); });

    auto* tables = new play::TablesPanel(state, *program.simulator, &pool);
    pool.Hold(Panel::Tables, tables);
    QObject::connect(tables, &play::TablesPanel::PlayerMenuRequested, &pool, &Pool::PopMenu);
    // The setting is read at each placing, so a change takes effect from the next match. The
    // Announce command above works whatever the setting says.
    QObject::connect(tables, &play::TablesPanel::MatchPlaced, announcer, [&state, announcer](int slot) {
        if (!state.mysettings.NoAutoAnnounce)
            announcer->AnnounceMatch(slot);
    });
}

} // namespace app
