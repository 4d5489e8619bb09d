/*
 * Works out how long a match is and what handicap its players get. TellGame picks the race by
 * round, by side or from the handicap table; the row of that table comes from the gap between the
 * two ratings, which SpotText uses too. GamesCounted turns a race into games, and TimeAllowed
 * turns those into seconds.
 */
#include "bracket/races.h"

#include "base/money.h"
#include "base/numbers.h"
#include "bracket/identity.h"
#include "setup/handicap_tables.h"
#include "setup/races.h"

#include <algorithm>
#include <cmath>

namespace bracket {
namespace {

/// The row of a handicap table for two players, whose ratings count as no further out than the ends of the scale.
std::optional<int> SpotRow(const AppState& state, const QString& alias1, const QString& alias2) {
    const std::optional<double> first = RatingOf(state, alias1);
    const std::optional<double> second = RatingOf(state, alias2);
    if (!first || !second)
        return std::nullopt;
    // Row 1 holds the top rating and the last row the lowest. The scale is read from table 1,
    // whichever table the spot comes from.
    const auto scale = [&](int row) {
        return LeadingNumber(state.myhall.HandicapCells(1, HandicapGrid::Rating, row).Trimmed());
    };
    const auto onScale = [&](double rating) {
        return RoundToInt(std::max(std::min(rating, scale(1)), scale(HandicapGrid::RatingRows)));
    };
    // Equal ratings give row 1 and a gap of 3 gives row 4; gaps too wide for the table share its
    // last row.
    return std::min(std::abs(onScale(*first) - onScale(*second)) + 1, HandicapGrid::RatingRows);
}

QString SpotCell(const AppState& state, int table, int row) {
    return state.myhall.HandicapCells(table, HandicapGrid::Spot, row).Trimmed();
}

int HandicapRace(const AppState& state, BracketSlot slot) {
    if (!state.myhall.Table2Valid || slot >= OverallChampion)
        return 0;
    const auto& names = state.mytour.SlotName;
    // Players who have no records count as equals.
    const std::optional<int> row =
        HasPlayerRecords(state) ? SpotRow(state, names[slot].Trimmed(), names[Opponent(slot)].Trimmed()) : 1;
    if (!row)
        return 0;
    const QString spot = SpotCell(state, setup::RaceDrivingTable, *row);
    // A damaged hall file may hold a spot that its grid would have refused; its race is not known.
    if (!setup::CheckVal2(spot))
        return 0;
    // The race follows the slash: "+2/6" gives 6.
    return RoundToInt(LeadingNumber(spot.mid(spot.indexOf('/') + 1)));
}

} // namespace

int TellGame(const AppState& state, BracketSlot slot) {
    const TourRecord& tour = state.mytour;
    switch (tour.Racing()) {
    case RaceMode::ByRound:
        return tour.RaceTable[RoundOfPosition(slot)];
    case RaceMode::BySide:
        // Both ends are excluded, so WinnersReplay and LosersChampion take the winners' race.
        return tour.RaceTable[slot > WinnersReplay && slot < LosersChampion ? setup::LosersRace : setup::WinnersRace];
    case RaceMode::ByHandicap:
        return HandicapRace(state, slot);
    }
    return 0;
}

int GamesCounted(int race) {
    // Up to a race of 2 the full distance counts, so 2 gives 3. From 3 on, one game fewer is
    // counted: 5 gives 8, not 9. A race of 0 would give -1 and is raised to 0.
    return std::max(race <= 2 ? 2 * race - 1 : 2 * race - 2, 0);
}

std::optional<int> TimeAllowed(int race, int minutesPerGame) {
    if (race <= 0)
        return std::nullopt;
    // A race of 5 at 10 minutes a game gives 8 * 10 * 60 = 4800 seconds.
    return GamesCounted(race) * minutesPerGame * 60;
}

bool LacksTable2(const AppState& state) {
    return state.mytour.Handicap == HandicapMode::Handicapped &&
           state.mytour.HandicapTable == setup::RaceDrivingTable && !state.myhall.Table2Valid;
}

QString SpotText(const AppState& state, const QString& alias1, const QString& alias2) {
    const int table = state.mytour.HandicapTable;
    if (state.mytour.Handicap != HandicapMode::Handicapped || table < 0 || table >= NoHandicapTable)
        return "N/A";
    // A malformed table #2 is treated like an unknown rating, so none of its cells is shown.
    const std::optional<int> row = LacksTable2(state) ? std::nullopt : SpotRow(state, alias1, alias2);
    if (!row)
        return "See manager";
    const QString spot = SpotCell(state, table, *row);
    return spot == u"--" ? "N/A" : spot;
}

} // namespace bracket
