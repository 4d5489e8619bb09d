/*
 * Fills a hall record with its defaults and brings a stored one up to the present release.
 * `PrepareHall` creates a record that lacks the signature, then replaces only the parts that are
 * missing, out of range or older than a given version letter, and renews the version mark last.
 * `UpgradeChanges` and `NeedsRepairs` examine the stored record and tell which of those
 * replacements will happen as an upgrade or as a repair. Their conditions mirror those of
 * `PrepareHall`, so a change to one side has to be made on the other, and they need the record as
 * it was before `PrepareHall` renewed its mark.
 */
#include "core/hall_defaults.h"

#include "core/levels.h"
#include "core/version_mark.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Lines = std::initializer_list<std::initializer_list<double>>;

/// Writes `lines` from column 1 of `firstRow` on.
void WriteLines(auto& table, int firstRow, Lines lines) {
    // Cells beyond the given lines keep what they held, so the zeros in the tables matter: they
    // clear old values when a filled table is reset.
    for (int row = firstRow; const auto& line : lines) {
        for (int column = 1; const double value : line)
            table(row, column++) = value;
        ++row;
    }
}

// One spot for each rating row, from 7 in row 1 down to -7 in row 15. `DefaultHandicapTables`
// indexes this array and the next by row, so both need at least `RatingRows` entries.
constexpr std::array Table1Spots{"E",          "L2",           "8",           "7",       "6",          "5",
                                 "7&OUT",      "6&OUT",        "BKS 7&OUT",   "BKS 5&7", "+1 BKS 5&7", "+1 BKS 5&OUT",
                                 "+2 BKS 5&7", "+2 BKS 5&OUT", "+3 BKS 5&OUT"};
constexpr std::array Table2Spots{"+0/5", "+0/5", "+1/5", "+1/5", "+2/6", "+2/6", "+2/5", "+2/5",
                                 "+3/6", "+3/6", "+3/5", "+3/5", "+4/6", "+4/6", "+4/6"};

constexpr auto Table1Explanation =
    "Use this section to explain to your players how the hall's handicap table works, and store it with the "
    "\"Save Text\" command.  Players are rated from 7 (professional level) down to -7 (beginner).  0 is the middle "
    "of the scale: a slightly better than average player.  Find the two ratings in the table to read the spot that "
    "the stronger player gives.\r\n\r\n"
    "'L2'  Last two balls: the weaker player wins by pocketing the last ball left before the 9-ball, or the 9-ball "
    "itself.\r\n"
    "'BKS'  The weaker player gets the breaks.\r\n"
    "'5'  The 5-ball wins the game for the weaker player.\r\n"
    "'5 & OUT'  Five and out: any of the 5, 6, 7, 8 and 9 wins the game.\r\n"
    "'+1'  One game on the wire.";

constexpr auto Table3Explanation =
    "Table # 3 is left to your imagination.  Enter your handicap values in the green section, and the table will "
    "populate itself.  Use this section to explain the table mechanics and abbreviations to the players.  As "
    "mentionned earlier, the player's rating is in accordance with your rating system as set in table # 1.  You are "
    "more than welcome to share your table with other Kordavex users by emailing it to us.";

constexpr auto DefaultProFeeLevel = "A";
constexpr int DefaultRoomLevel = 2;

// Slot 0 is left as it is. `UpgradeChanges` runs this on a copy and compares whole arrays, so a
// stray value in slot 0 never counts as a change.
void DefaultPointTables(HallRecord& hall) {
    std::ranges::copy(std::array{6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, hall.DoubleKoPoints.begin() + 1);
    std::ranges::copy(std::array{6, 5, 4, 2, 1, 1, 1}, hall.SingleElimPoints.begin() + 1);
}

void CreateHall(HallRecord& hall, const QString& publishingSite) {
    FillWithBlanks(hall.HallName, hall.Street, hall.City, hall.State, hall.Country, hall.AreaCode, hall.Phone,
                   hall.PhoneExt, hall.Postal, hall.Email, hall.Fax, hall.LogoPath, hall.Manager, hall.WebLine1,
                   hall.WebLine2, hall.WebLine3, hall.WebLine4, hall.WebUser);
    std::fill(hall.Highlights.begin() + 1, hall.Highlights.end(), QString());

    // With the signature set, `PrepareHall` won't create this record anew the next time it is
    // loaded.
    hall.Signature = HallRecord::Initialised;
    hall.Version = VersionMark();
    hall.Published = false;
    hall.WebSite = "http://";
    hall.WebBaseUrl = publishingSite;
    hall.SpareA = {};
    hall.DefaultSingleFinal = false;
    hall.PrizePercent = 100;
    hall.EmailRegistration = 0;
    std::ranges::copy(std::array{2, 3, 3, 3, 4, 5, 5}, hall.DefaultRace.begin() + 1);
    hall.CalcuttaTableDouble = CalcuttaDefaultDouble();
    hall.CalcuttaTableSingle = CalcuttaDefaultSingle();
    ResetPayoutDefaults(hall.dbltable, PayoutTables::Both);
    DefaultHandicapTables(hall);
    DefaultPointTables(hall);
}

} // namespace

// clang-format off
void ResetPayoutDefaults(PayoutGrid& table, PayoutTables which) {
    // Each test excludes only the opposite choice, so `Both` passes the two of them. The double
    // and single tables share one grid, the single one starting at row `SinglePayoutOffset`.
    if (which != PayoutTables::Single) {
        WriteLines(table, 1, {
            {0,   4, 12, 16, 24,  32,  48,  64},
            {0, 100, 70, 60, 57,  55,  50,  47},
            {0,   0, 30, 25, 23,  21,  18,  16},
            {0,   0,  0, 10,  9,   8,   8,   7},
            {0,   0,  0,  5,  5,   5,   5,   5},
            {0,   0,  0,  0,  3,   3,   3,   3},
            {0,   0,  0,  0,  0, 2.5, 2.5, 2.5},
            {0,   0,  0,  0,  0,   0,   2,   2},
            {0,   0,  0,  0,  0,   0,   0, 1.5}});
    }
    if (which != PayoutTables::Double) {
        WriteLines(table, SinglePayoutOffset, {
            {0,   0,  0,  0,   0,   0, 0, 0},
            {0,   4,  8, 16,  32,  64, 0, 0},
            {0, 100, 70, 65,  60,  53, 0, 0},
            {0,   0, 30, 25,  20,  14, 0, 0},
            {0,   0,  0,  5,   5, 3.5, 0, 0},
            {0,   0,  0,  0, 2.5, 2.5, 0, 0},
            {0,   0,  0,  0,   0,   2, 0, 0}});
    }
}

// Seven lines of six values, written from row 1 and column 1, reach row 7 and column 6. The grid
// is 8 by 7 because row 0 and column 0 are not used.
Grid<double, 8, 7> CalcuttaDefaultDouble() {
    Grid<double, 8, 7> table;
    WriteLines(table, 1, {
        {0,   8, 16, 24, 32, 64},
        {0, 100, 70, 65, 60, 55},
        {0,   0, 30, 25, 25, 20},
        {0,   0,  0, 10, 10,  8},
        {0,   0,  0,  0,  5,  5},
        {0,   0,  0,  0,  0,  4},
        {0,   0,  0,  0,  0,  2}});
    return table;
}

// Five lines of six values need a grid of 6 by 7, again with row 0 and column 0 unused.
Grid<double, 6, 7> CalcuttaDefaultSingle() {
    Grid<double, 6, 7> table;
    WriteLines(table, 1, {
        {0,   8, 16, 24, 32, 64},
        {0, 100, 75, 70, 65, 60},
        {0,   0, 25, 10, 25, 10},
        {0,   0,  0, 10,  5,  5},
        {0,   0,  0,  0,  0,  5}});
    return table;
}
// clang-format on

void DefaultHandicapTables(HallRecord& hall) {
    // The pro-fee level and the room level are reset along with the tables, so whoever calls this
    // for the tables alone loses both settings.
    hall.ProFeeLevel = DefaultProFeeLevel;
    // This has to precede the loop, which names the levels from it: with 2, row 1 takes level 3
    // and row 15 takes level 17.
    hall.RoomLevel = DefaultRoomLevel;
    hall.FreeRating = false;
    hall.Table2Valid = true;
    hall.HandicapSpare = -1;
    hall.HandicapText1 = Table1Explanation;
    hall.HandicapText3 = Table3Explanation;

    constexpr int TopRating = 7;
    for (int table = 1; table <= 3; ++table) {
        // The name of table 1 is also the mark by which `HandicapTablesMissing` knows that the
        // tables are there, so the two texts must agree.
        hall.HandicapCells(table, HandicapGrid::Label, HandicapGrid::NameRow) = "Table " + QString::number(table);
        for (int row = 1; row <= HandicapGrid::RatingRows; ++row) {
            // The table number picks the entry, so table 3 gets "--" in every row for the hall to
            // fill in.
            const std::array spots{Table1Spots[row - 1], Table2Spots[row - 1], "--"};
            hall.HandicapCells(table, HandicapGrid::Label, row) = LevelName(hall.RoomLevel + row);
            // Row 1 gives 7 + 1 - 1 = 7, row 8 gives 0 and row 15 gives -7.
            hall.HandicapCells(table, HandicapGrid::Rating, row) = QString::number(TopRating + 1 - row);
            hall.HandicapCells(table, HandicapGrid::Spot, row) = spots[table - 1];
        }
    }
}

namespace {

// Only the name of table 1 is examined, yet any other text there makes `PrepareHall` rewrite all
// three tables.
bool HandicapTablesMissing(const HallRecord& hall) {
    return hall.HandicapCells(1, HandicapGrid::Label, HandicapGrid::NameRow).Trimmed() != "Table 1";
}

bool RoomLevelOutOfRange(const HallRecord& hall) {
    return hall.RoomLevel < 0 || hall.RoomLevel > 2;
}

bool ProFeeLevelUnnamed(const HallRecord& hall) {
    return !ProFeeLevelNamed(hall.ProFeeLevel.Trimmed());
}

} // namespace

// The record is taken by value, so the caller's own stays unchanged and can still be compared with
// the result.
HallRecord PrepareHall(HallRecord hall, const QString& publishingSite) {
    if (hall.Signature != HallRecord::Initialised)
        CreateHall(hall, publishingSite);
    if (HandicapTablesMissing(hall))
        DefaultHandicapTables(hall);
    if (RoomLevelOutOfRange(hall))
        hall.RoomLevel = DefaultRoomLevel;
    // A mark older than E costs even a properly named level its value, which is why
    // `UpgradeChanges` may have to announce it.
    if (ProFeeLevelUnnamed(hall) || IsOlderThan(hall.Version, u'E'))
        hall.ProFeeLevel = DefaultProFeeLevel;
    if (IsOlderThan(hall.Version, u'H'))
        DefaultPointTables(hall);
    // This comes after the checks above because they read the old mark; renewed earlier, it would
    // make them skip the upgrades.
    hall.Version = VersionMark();
    return hall;
}

QStringList UpgradeChanges(const HallRecord& stored) {
    // An unsigned record is created from scratch, so it has no settings whose loss could be
    // announced.
    if (stored.Signature != HallRecord::Initialised)
        return {};
    QStringList changes;
    // A level that is none of the program's is put right whatever the mark, and told as a repair, but for a release
    // that had no level, whose bytes there the default takes without a word. A mark that no release wrote proves no
    // such release: whatever level it holds, the default that takes its place is named.
    const bool levelMade = ProFeeLevelUnnamed(stored) && IsReleaseMark(stored.Version);
    // Under a release mark older than E, a stored level "B" is announced when it is one of the
    // program's levels, while "A" is not, since the default leaves it the same.
    if (IsOlderThan(stored.Version, u'E') && !levelMade && stored.ProFeeLevel.Trimmed() != DefaultProFeeLevel)
        changes << "the pro-fee level";
    // The defaults are written over a copy, so that only the points can differ and tables already
    // equal to the defaults are not announced.
    HallRecord defaults = stored;
    DefaultPointTables(defaults);
    if (IsOlderThan(stored.Version, u'H') &&
        (defaults.DoubleKoPoints != stored.DoubleKoPoints || defaults.SingleElimPoints != stored.SingleElimPoints))
        changes << "the season points tables";
    return changes;
}

bool NeedsRepairs(const HallRecord& stored) {
    if (stored.Signature != HallRecord::Initialised)
        return false;
    // Tables that an older release never wrote are blank, and are made rather than repaired; so is the pro-fee level
    // of a release that had none. A file of this release always holds its tables.
    const bool tablesRenamed = HandicapTablesMissing(stored) &&
                               (!stored.HandicapCells(1, HandicapGrid::Label, HandicapGrid::NameRow).IsBlank() ||
                                !IsOlderThan(stored.Version, VersionLetter));
    // A room level out of range is a repair under any mark. An unnamed pro-fee level is one only
    // from E on, because before that `PrepareHall` replaces the level anyway.
    return tablesRenamed || RoomLevelOutOfRange(stored) ||
           (ProFeeLevelUnnamed(stored) && !IsOlderThan(stored.Version, u'E'));
}
