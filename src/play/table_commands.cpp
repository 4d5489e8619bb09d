/*
 * Carries out the operator's actions on the tables panel. ClickTable and DropMatch check first,
 * and either tell him why not or change the table and emit TourChanged. Both also inform the
 * simulator, which tracks whether runs may start and whether its tables are fixed.
 */
#include "play/table_commands.h"

#include "play/tables.h"
#include "tournament/saving.h"
#include "tournament/state_line.h"

namespace play {
namespace {

/// `message` says "%1" for the presentation's word for a table.
void Refuse(AppState& state, const QString& message) {
    // One arg call replaces each "%1", so a message may name the table more than once.
    state.prompts.Tell(message.arg(state.presentation.TableNoun));
}

} // namespace

void ClickTable(AppState& state, Simulator& simulator, int table) {
    TourRecord& tour = state.mytour;
    if (tournament::RefuseIfClosed(state))
        return;
    // With no table open the click is let through although MayStartRun is false; otherwise the
    // first table could not be switched on.
    if (state.simulation && !simulator.MayStartRun() && OpenTableCount(tour) > 0) {
        state.prompts.Tell(
            "Open tables must be selected prior to any mouvements during simulation.  During normal tour, "
            "you may switch them ON and OFF at any time.");
        return;
    }
    if (IsBusy(tour, table)) {
        Refuse(state,
               "You cannot switch the availability of a %1 if there is an ongoing match.  Either wait for the "
               "match to end, or right click the players and select; Return players to 'Waiting for %1' status.");
        return;
    }
    TableOn(tour, table, !tour.TableOpen[table]);
    simulator.TablesSwitched();
    emit state.TourChanged();
}

bool DropMatch(AppState& state, Simulator& simulator, int table, int slot) {
    if (IsBusy(state.mytour, table)) {
        Refuse(state, "This %1 is already taken.");
        return false;
    }
    if (!state.mytour.TableOpen[table]) {
        Refuse(state, "This %1 is not available.  Click the %1 to switch the light on and make it available to the "
                      "tournament.");
        return false;
    }
    PutOnTable(state, table, slot);
    if (state.simulation)
        simulator.FixTables();
    emit state.TourChanged();
    tournament::AutoSave(state);
    return true;
}

void RefusePlayerDrop(AppState& state) {
    Refuse(state, "Please drag the %1 icon, not the player.");
}

void ChooseMinutesPerGame(AppState& state, int minutes) {
    if (!state.mytour.Closed) {
        state.mytour.MinutesPerGame = static_cast<std::int16_t>(minutes);
        // This copy is what CloseSim remembers for the next simulation; ClockText reads the one in
        // mytour.
        if (state.simulation)
            state.simulation->MinutesPerGame = minutes;
    }
    emit state.TourChanged();
}

} // namespace play
