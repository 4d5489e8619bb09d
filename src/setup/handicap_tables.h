#pragma once

#include "core/hall_record.h"

// The hall's three handicap tables, numbered from 1.

namespace setup {

/// Its rating scale is the one in force everywhere.
constexpr int ScaleTable = 1;
/// Its spots, such as "+2/6", give a head start and a race.
constexpr int RaceDrivingTable = 2;
constexpr int HandicapTableCount = 3;

/// Stands in a cell that has no text.
constexpr auto EmptyCell = "--";
/// Stands in table #2 in place of a spot that was not well formed.
constexpr auto BadSpot = "BAD";

/// A table is shown as a square: level names and ratings in its first two rows and columns, then the spots.
constexpr int MatrixHeadings = 2;
constexpr int MatrixSize = MatrixHeadings + HandicapGrid::RatingRows;

/// What the square shows at a row and column, both from 1.
QString MatrixText(const HallRecord& hall, int table, int row, int column);

/// What the weaker player receives when two levels lie 0 to 14 apart.
QString SpotFor(const HallRecord& hall, int table, int difference);

/// The hall's own words on table #1 or #3, and the program's on table #2.
QString HandicapExplanation(const HallRecord& hall, int table);

/// The grammar of table #2: "+", the head start, "/", and a race of 2 to 25 that is longer than the head start.
bool CheckVal2(const QString& spot);

/// Every rated row has a well-formed spot in table #2.
bool IsTable2Usable(const HallRecord& hall);

/// True when the cell changed.
bool StoreSpot(HallRecord& hall, int table, int difference, const QString& typed);

/// Each row of the scale is rated one less than the row above.
void StoreScale(HallRecord& hall, int topRating);

/// Gives the rows of every table the names that go with the room level.
void NameLevels(HallRecord& hall);

/// Puts back the spots of table #1, with its text, or of table #2, and the scale of all three.
void ReloadHandicapTable(HallRecord& hall, int table);

} // namespace setup
