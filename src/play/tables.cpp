/*
 * Keeps the per-table arrays of the tournament in step: one index leads to a table's players,
 * race, seconds and light, and a name in TablePlayer1 is what marks it busy.
 */
#include "play/tables.h"

#include "bracket/live_bracket.h"
#include "bracket/races.h"

#include <algorithm>

namespace play {

bool IsBusy(const TourRecord& tour, int table) {
    return !tour.TablePlayer1[table].IsBlank();
}

int OpenTableCount(const TourRecord& tour) {
    return static_cast<int>(std::count(tour.TableOpen.begin(), tour.TableOpen.begin() + TableCount, true));
}

void TableOn(TourRecord& tour, int table, bool on) {
    tour.TableOpen[table] = on;
}

void PutOnTable(AppState& state, int table, bracket::BracketSlot slot) {
    TourRecord& tour = state.mytour;
    // Seating follows the rack's slot, not the one passed in: the name there becomes the first
    // player, whom a simulated run lets win.
    const bracket::BracketSlot rack = bracket::RackOf(slot);
    tour.TablePlayer1[table] = tour.SlotName[rack];
    tour.TablePlayer2[table] = tour.SlotName[bracket::Opponent(rack)];
    tour.TableRace[table] = static_cast<std::int16_t>(bracket::TellGame(state, rack));
    tour.RackShown[rack] = false;
    if (!state.simulation || !state.simulation->Running)
        state.clocks.Start(table);
}

void FreeTable(AppState& state, int table) {
    TourRecord& tour = state.mytour;
    // The table stays switched on and the rack stays hidden; ReturnToWaiting shows it again
    // itself.
    tour.TablePlayer1[table] = tour.TablePlayer2[table] = "";
    tour.TableRace[table] = 0;
    tour.TableSeconds[table] = 0;
    state.clocks.Stop(table);
}

std::optional<int> TableOf(const TourRecord& tour, const QString& alias) {
    for (int table = 0; table < TableCount; ++table) {
        // The busy check keeps an empty alias from matching the blank seats of a free table.
        if (IsBusy(tour, table) &&
            (tour.TablePlayer1[table].Trimmed() == alias || tour.TablePlayer2[table].Trimmed() == alias))
            return table;
    }
    return std::nullopt;
}

std::optional<bracket::BracketSlot> SlotAtTable(const AppState& state, int table) {
    return bracket::LiveBracket(state).PlayingSlotOf(state.mytour.TablePlayer1[table].Trimmed());
}

} // namespace play
