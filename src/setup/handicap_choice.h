#pragma once

#include "tournament/app_state.h"

#include <functional>

// Whether the open tournament is handicapped, and by which table.

namespace setup {

/// Selects a roster position, so that the operator can put its player right.
using PointAtPlayer = std::function<void(int position)>;

/// "S" while no table is selected, "1" to "3", or "N" for none.
QString HandicapTableCaption(const TourRecord& tour);

/// `openTables` is run when the operator is to choose a table. False when a player's rating stands in the way.
bool ChooseHandicap(AppState& state, HandicapMode mode, const std::function<void()>& openTables,
                    const PointAtPlayer& pointAt);

/// The table that the tables window opens on, and gives the tournament: its own, or table #1 while it has none.
int ShownHandicapTable(const TourRecord& tour);

/// Gives a tournament in set-up a table, or `NoHandicapTable`. The race mode changes only as table #2 begins or
/// ceases to drive the races.
void ChooseHandicapTable(AppState& state, int table);

/// Records and saves whether table #2 may drive races.
bool CheckTable2(AppState& state);

/// Renames the levels and, in set-up, decides again who pays the pro extra fee.
void SetRoomLevel(AppState& state, int level);

/// Ends the work on the tables: a tournament in set-up gives up a table that it cannot use, and the hall is saved.
void SettleHandicaps(AppState& state, int shownTable, const PointAtPlayer& pointAt);

/// The rule for the spots of table #2, as the messages put it.
inline const QString SpotRule =
    "\"Spot\" values must begin with a \"+\" sign, followed by a number of game(s) \"on the wire\" allocated to the "
    "weakest, followed by \"/\" and finally the race. (Maximum race value is 25, and \"On the wire\" must be lesser).";

} // namespace setup
