/*
 * Reads, checks and edits the cells of the hall's three handicap tables. Spots are stored by the
 * distance between two levels, one row for each distance, and `MatrixText` spreads that single
 * column over a square of level against level. Blank cells are read as `EmptyCell`, and the checks
 * and comparisons here count on that. Table #2 has a grammar of its own, applied both when a spot
 * is stored and when the whole table is judged. The functions change only the record passed to
 * them; saving it is left to the caller.
 */
#include "setup/handicap_tables.h"

#include "base/money.h"
#include "base/numbers.h"
#include "core/hall_defaults.h"
#include "core/levels.h"
#include "setup/ratings.h"

#include <cstdlib>

namespace setup {
namespace {

constexpr auto Table2Explanation =
    "GENERAL HANDICAP SYSTEM: You will notice that Table # 1's rating system also drives # 2 & 3.  This general "
    "handicap system uses race value and headstart (\"On the wire\") game to balance 2 player's level.  All \"Spot\" "
    "values are represented as follow...  \"+\", and a value indicating the head start allocated to the weaker player, "
    " followed by the \"/\" separator, and the race value itself.  When this table is selected for an handicapped "
    "tournament, the race definition will be driven and announced as per this handicap table # 2.  With this system, "
    "it is feasible for a beginner to have a nearly equal chance in a match with a more highly skilled player.  "
    "Again, as for all tables, the spot values can be adjusted to fit your requirements.  The sections open for "
    "editing are always highlighted in green.";

constexpr const char* CornerHeadings[MatrixHeadings][MatrixHeadings]{{"World standard", "Scale"},
                                                                     {"Scale", "Local rating"}};

QString OrEmptyCell(const QString& text) {
    return text.isEmpty() ? EmptyCell : text;
}

QString CellText(const HallRecord& hall, int table, int column, int row) {
    return OrEmptyCell(hall.HandicapCells(table, column, row).Trimmed());
}

void CopyColumn(const HallRecord& from, HallRecord& to, int table, int column) {
    for (int row = 1; row <= HandicapGrid::RatingRows; ++row)
        to.HandicapCells(table, column, row) = from.HandicapCells(table, column, row);
}

} // namespace

// Row and column must lie between 1 and `MatrixSize`. Row 5, column 3 stands for levels 3 and 1,
// which are 2 apart, so it shows the spot in row 3 of the table. The absolute difference makes the
// square symmetric about its diagonal.
QString MatrixText(const HallRecord& hall, int table, int row, int column) {
    const int levelDown = row - MatrixHeadings;
    const int levelAcross = column - MatrixHeadings;
    if (levelDown >= 1 && levelAcross >= 1)
        return SpotFor(hall, table, std::abs(levelDown - levelAcross));
    // Left of the spots, column 1 holds the level's name and column 2 its rating, both from the
    // table being shown.
    if (levelDown >= 1)
        return CellText(hall, table, column == 1 ? HandicapGrid::Label : HandicapGrid::Rating, levelDown);
    if (levelAcross < 1)
        return CornerHeadings[row - 1][column - 1];
    // Across the top, the names come from table #1 whichever table is shown, and the ratings are
    // counted down from the top one: with a top rating of 10, the third level shows 8.
    return row == 1 ? CellText(hall, ScaleTable, HandicapGrid::Label, levelAcross)
                    : QString::number(RoundToInt(TopRating(hall) - (levelAcross - 1)));
}

QString SpotFor(const HallRecord& hall, int table, int difference) {
    // Rows count from 1, so two equal levels, with difference 0, use the first row.
    return CellText(hall, table, HandicapGrid::Spot, difference + 1);
}

QString HandicapExplanation(const HallRecord& hall, int table) {
    if (table == RaceDrivingTable)
        return Table2Explanation;
    return (table == ScaleTable ? hall.HandicapText1 : hall.HandicapText3).Trimmed();
}

bool CheckVal2(const QString& spot) {
    const qsizetype slash = spot.indexOf(u'/');
    // A slash position below 2 covers both a missing slash (-1) and a missing head start, as in
    // "+/6". This must be settled before the text is cut at the slash.
    if (!spot.startsWith(u'+') || slash < 2 || spot.endsWith(u'+') || spot.endsWith(u'/') || spot.contains("//"))
        return false;
    const int headStart = RoundToInt(LeadingNumber(spot.mid(1, slash - 1)));
    const int race = RoundToInt(LeadingNumber(spot.mid(slash + 1)));
    // "+2/6" gives head start 2 and race 6 and passes; "+6/6" fails because the head start must be
    // shorter than the race.
    return race > 1 && race <= MaxRace && headStart < race;
}

bool IsTable2Usable(const HallRecord& hall) {
    for (int row = 1; row <= HandicapGrid::RatingRows; ++row) {
        // The scale of table #1 decides how many rows count, and the first unrated row ends the
        // search. Three rated rows can lie 0, 1 or 2 levels apart, so just those three spots are
        // checked. With no rated row at all the result is true.
        if (CellText(hall, ScaleTable, HandicapGrid::Rating, row) == EmptyCell)
            break;
        if (!CheckVal2(SpotFor(hall, RaceDrivingTable, row - 1)))
            return false;
    }
    return true;
}

bool StoreSpot(HallRecord& hall, int table, int difference, const QString& typed) {
    const QString text = TrimBlanks(typed);
    // In table #2 an empty entry is malformed too and becomes `BadSpot`, which itself fails
    // `CheckVal2`, so the table stays unusable while such a spot is in a rated row. The other
    // tables take any text.
    const QString spot = table == RaceDrivingTable && !CheckVal2(text) ? BadSpot : OrEmptyCell(text);
    // `SpotFor` reads a blank cell as `EmptyCell`, so clearing a cell that is already blank does
    // not count as a change.
    if (spot == SpotFor(hall, table, difference))
        return false;
    hall.HandicapCells(table, HandicapGrid::Spot, difference + 1) = spot;
    return true;
}

void StoreScale(HallRecord& hall, int topRating) {
    // Overwrites every rating row of table #1: a top rating of 10 gives 10, 9, 8 and so on, the
    // same steps as `MatrixText` shows across the top.
    for (int row = 1; row <= HandicapGrid::RatingRows; ++row)
        hall.HandicapCells(ScaleTable, HandicapGrid::Rating, row) = QString::number(topRating - (row - 1));
}

void NameLevels(HallRecord& hall) {
    for (int table = 1; table <= HandicapTableCount; ++table) {
        // Names follow the room level: with `RoomLevel` 2, the first row is given `LevelName(3)`.
        for (int row = 1; row <= HandicapGrid::RatingRows; ++row)
            hall.HandicapCells(table, HandicapGrid::Label, row) = LevelName(hall.RoomLevel + row);
    }
}

void ReloadHandicapTable(HallRecord& hall, int table) {
    HallRecord defaults;
    DefaultHandicapTables(defaults);
    // Only the named table gets its spots back, while the rating scale is restored in all three.
    // The level names are left alone, as they depend on the hall's room level.
    CopyColumn(defaults, hall, table, HandicapGrid::Spot);
    for (int each = 1; each <= HandicapTableCount; ++each)
        CopyColumn(defaults, hall, each, HandicapGrid::Rating);
    if (table == RaceDrivingTable) {
        // The flag is set directly, without a run of `IsTable2Usable` on the restored spots.
        hall.Table2Valid = true;
    } else {
        hall.HandicapSpare = defaults.HandicapSpare;
        hall.HandicapText1 = defaults.HandicapText1;
    }
}

} // namespace setup
