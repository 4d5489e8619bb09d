/*
 * Builds the announcement for a match from either of its slots: names, spot and identities come
 * first, then a table line that depends on whether the race is defined and whether the match is
 * seated.
 */
#include "play/match_call.h"

#include "bracket/identity.h"
#include "bracket/live_bracket.h"
#include "bracket/races.h"
#include "core/names.h"
#include "play/tables.h"

namespace play {

MatchCall CallOf(const AppState& state, bracket::BracketSlot slot) {
    const TourRecord& tour = state.mytour;
    const bracket::LiveBracket live(state);
    MatchCall call{.Aliases = {live.Name(slot), live.Name(bracket::Opponent(slot))}};
    call.SpotLine = "Spot: " + bracket::SpotText(state, call.Aliases[0], call.Aliases[1]);

    const bool undefined = bracket::LacksTable2(state);
    const bool handicapped = tour.Handicap == HandicapMode::Handicapped && tour.HandicapTable != NoHandicapTable;
    for (int seat = 0; seat < 2; ++seat)
        call.Identities[seat] =
            bracket::GetMainID(state, call.Aliases[seat], bracket::WithLevel{handicapped && !undefined});
    if (undefined) {
        call.TableLine = "Table # N/A / Race undefined";
        return call;
    }

    // The first player is enough to find the table. A seated match keeps the race stored with its
    // table, others get it from TellGame. Tables count from 0, so index 2 reads "#3".
    const std::optional<int> table = TableOf(tour, call.Aliases[0]);
    call.Race = table ? tour.TableRace[*table] : bracket::TellGame(state, slot);
    call.TableLine = CapIt(state.presentation.TableNoun) + (table ? " #" + QString::number(*table + 1) : " N/A") +
                     " / Race to " + (call.Race == 0 ? "/ N/A" : QString::number(call.Race));
    return call;
}

} // namespace play
