/*
 * Builds the list of tournaments, one row for each file that can be read. Six functions each turn
 * a part of the record into a run of cells, and the runs are joined in the order in which they are
 * called. That order has to match the column table, since cells and columns are paired by position
 * alone. Cells are filled out to fixed widths here, because the text dump depends on them.
 */
#include "stats/tour_list.h"

#include "base/numbers.h"
#include "core/levels.h"
#include "setup/break_draw.h"
#include "setup/break_pool.h"
#include "setup/elimination.h"
#include "setup/races.h"
#include "stats/tour_folder.h"

#include <array>

namespace stats {
namespace {

using enum Sorting;

// clang-format off
constexpr Column Columns[]{
    {"Tournament", 975}, {"Event date", 810}, {"Time", 750}, {"Game", 645},
    {"Entry", 645, AsNumbers}, {"Green", 690, AsNumbers}, {"Pro", 675, AsNumbers}, {"Pro X", 510},
    {"Status", 645}, {"Format", 720}, {"MKO", 435}, {"KO", 360},
    {"Sgl/Team", 660}, {"Sexe", 390}, {"Level", 450}, {"Rst", 285, AsNumbers},
    {"Hand", 420}, {"Table", 420}, {"Calc", 420},
    {"BkP", 360}, {"BP Cost", 585, AsNumbers}, {"BP sold", 555, AsNumbers}, {"BP draw", 600, AsNumbers},
    {"BkP Start", 675, AsNumbers}, {"Break Pool Winner", 1200},
    {"Max", 375, AsNumbers}, {"Min", 330, AsNumbers}, {"Random", 600},
    {"Race", 435}, {"D1", 240, AsNumbers}, {"D2", 270, AsNumbers}, {"D3", 270, AsNumbers}, {"D4", 270, AsNumbers},
    {"D5", 270, AsNumbers}, {"D6", 270, AsNumbers}};
// clang-format on

constexpr auto DumpHeader =
    " Tournament      Date_____  Time____ Game       Entry    ProX    Green   ProX    Status    Format   MKO KO   S/T  "
    " Gend Lvl Rst  HDC Tbl Cal BkP BkP$  Sold BPD BPstart   BPwinner       Max  Min Random Race D1 D2 D3 D4 D5 D6";

constexpr int MoneyWidth = 8;

QString Cut(const QString& text, int width) {
    // With truncation on, a longer text is cut to the width, so the cells after it don't shift.
    return text.leftJustified(width, u' ', true);
}

QString Money(double amount) {
    return AlignLeft(FormatMoney(amount), MoneyWidth);
}

// The blanks in front make the grid set the cell at the right, and it still sorts as a number.
QString Count(int count) {
    return "  " + TwoDigits(count);
}

QString YesNo(bool yes) {
    return yes ? "Yes" : "No ";
}

/// The word for a choice of a record that has been normalized.
QString Named(auto choice, std::initializer_list<QString> names, int width) {
    // The choice is the index itself and nothing checks it, so the names must stand in the order
    // of the values and cover them all.
    return Cut(std::data(names)[static_cast<int>(choice)], width);
}

QString Either(bool first, bool second, std::initializer_list<QString> neitherFirstSecondBoth, int width) {
    // The two flags make an index from 0 to 3: neither is 0, the first alone 1, the second alone
    // 2, both 3. Open to women but not men gives 2, "Fem.".
    return Named(first + 2 * second, neitherFirstSecondBoth, width);
}

// Nine cells, for the columns from "Tournament" to "Status". The third state has two words, and
// Closed decides between them.
QStringList EventCells(const TourRecord& tour) {
    return {Cut(tour.TourName.Trimmed(), 15),
            Cut(ShortDrawDate(tour), 10),
            AsStored(tour.DrawTime),
            Named(tour.Game, {"", "9-Ball", "14.1", "8-Ball", tour.OtherGame.Trimmed()}, 10),
            Money(tour.EntryFee),
            Money(tour.GreenFee),
            Money(tour.ProExtraFee),
            Cut(LevelName(tour.ProFeeLevel), 5),
            Named(tour.State, {"In setup", "Progress", tour.Closed ? "Closed" : "Completed"}, 9)};
}

QStringList FormatCells(const TourRecord& tour) {
    // Zero stands for no switch, so a MixedSwitch left over in a record of another format has no
    // effect below.
    const int switchRound = tour.Elimination == EliminationFormat::Mixed ? tour.MixedSwitch : 0;
    const QString finals = tour.SingleFinal ? "Sgl" : "Dbl";
    // Switch rounds count from 1 and captions from 0: switch 1 shows caption 0. A switch equal to
    // the number of captions fails this test and shows "n/a", though the KO cell still says "KO".
    const bool beforeTheFinal = switchRound > 0 && switchRound < std::ssize(setup::SwitchRounds);
    return {Named(tour.Elimination, {"", "Single", "Double", "Mixed KO"}, 8),
            beforeTheFinal ? setup::SwitchRounds[switchRound - 1].Caption : "n/a",
            Named(tour.Elimination, {"", "Sgl", finals, switchRound > 0 ? "KO" : finals}, 3)};
}

QStringList FieldCells(const TourRecord& tour) {
    // Without a handicap the table's number may still be in the record, but the cell shows "n/a".
    const bool handicapped = tour.Handicap == HandicapMode::Handicapped;
    const QString table = tour.HandicapTable == NoHandicapTable ? "Cus" : QString::number(tour.HandicapTable) + " #";
    return {tour.TeamEvent ? "Team/" + QString::number(tour.PlayersPerTeam) : "Single",
            Either(tour.OpenToMen, tour.OpenToWomen, {"", "Male", "Fem.", "Mixe"}, 4),
            Either(tour.OpenToPro, tour.OpenToAmateur, {"", "Pro", "Am.", "All"}, 3),
            Count(RosterCount(tour)),
            YesNo(handicapped),
            handicapped ? table : "n/a",
            YesNo(tour.HasCalcutta())};
}

QStringList BreakPoolCells(const TourRecord& tour) {
    // Without a break pool each cell becomes dashes of its full width, which keeps the dump
    // aligned. Dashes are no number, so these tournaments come first when such a column is sorted
    // upward.
    const auto cell = [&](const QString& text, int width) {
        return tour.HasBreakPool() ? AlignLeft(text, width) : QString(width, u'-');
    };
    return {YesNo(tour.HasBreakPool()),
            cell(FormatMoney(tour.TicketCost), MoneyWidth),
            cell(QString::number(setup::TicketsSold(tour)), 3),
            cell(QString::number(tour.TicketsToDraw), 2),
            cell(FormatMoney(tour.StartingPot), MoneyWidth),
            cell(setup::BreakWinnerName(tour), 15)};
}

QStringList LineUpCells(const TourRecord& tour) {
    return {Count(tour.MaxEntries), Count(tour.MinEntries), tour.LineUpMode == LineUpMode::AtRandom ? "Auto" : "Man."};
}

QStringList RaceCells(const TourRecord& tour) {
    QStringList cells{Named(tour.Racing(), {"Std", "W/L", "T#2"}, 4)};
    for (int box = 0; box < RaceRounds; ++box) {
        // A box that this way of racing doesn't use has no index into RaceTable, and gets dashes
        // in place of a race.
        const std::optional<int> race = setup::RaceInBox(tour.Racing(), box);
        cells << (race ? TwoDigits(tour.RaceTable[*race]) : "--");
    }
    return cells;
}

} // namespace

Table LoadTourList(const QStringList& paths) {
    Table list{Columns, DumpHeader, {}};
    for (int file = 0; file < paths.size(); ++file) {
        const std::optional<WholeTour> whole = ReadWholeTour(paths[file]);
        if (!whole)
            continue;
        // The key counts files, not rows. If the second of three files can't be read, the rows
        // have keys 0 and 2, and each still leads back to its own path.
        Row& row = list.Rows.emplace_back(Row{.Key = file});
        // A new group of cells must take the same place here as its columns have in Columns and
        // DumpHeader.
        for (const auto cells : {EventCells, FormatCells, FieldCells, BreakPoolCells, LineUpCells, RaceCells})
            row.Cells += cells(whole->Tour);
    }
    return list;
}

} // namespace stats
