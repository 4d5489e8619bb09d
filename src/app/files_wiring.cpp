/*
 * Ties the pool's file commands to the functions that carry them out, and sets the condition under
 * which the pool may close. New and Open go on to the set-up window only when their function
 * returns true.
 */
#include "app/file_commands.h"
#include "app/wiring.h"
#include "core/database_copy.h"
#include "core/ui/splash.h"
#include "play/simulator.h"
#include "tournament/saving.h"
#include "window/ui/pool.h"
#include "window/ui/preferences_window.h"

namespace app {

using window::Command;
using window::Pool;

void WireFiles(Program& program) {
    AppState& state = program.state;
    Pool& pool = *program.pool;
    // Looks up the simulator at the time of the call. The handlers below copy this local function,
    // since they outlive it.
    const CloseSimulator closeSim = [&program] { program.simulator->CloseSim(); };

    pool.On(Command::New, [&, closeSim] {
        if (NewTournament(state, closeSim))
            pool.Run(Command::TourSetup);
    });
    pool.On(Command::Open, [&, closeSim] {
        pool.StopAllBlinking();
        if (OpenTournament(state, closeSim))
            pool.Run(Command::TourSetup);
    });
    pool.On(Command::Save, [&] { tournament::SaveTour(state); });
    pool.On(Command::SaveAs, [&] { tournament::SaveAsTour(state); });
    pool.SetMayClose([&] {
        program.simulator->SaveLocalRaces();
        // The order matters: if the player panel refuses to close, `MayExit` is not reached and
        // asks nothing.
        return program.playerInfo->close() && MayExit(state);
    });

    pool.On(Command::CopyDatabase, [&] {
        CopyDatabaseFile(state.players, state.folders, state.prompts, state.shell, state.unconfirmedWrites);
    });
    pool.On(Command::About, [&] { frmSplash(state.presentation, frmSplash::Use::About, &pool).exec(); });
    pool.On(Command::Preferences, [&] { window::frmSettings(state, &pool).exec(); });
}

} // namespace app
