/*
 * Turns player records into rows of text cells and carries two changes back to the player file:
 * the season's totals and the simulated levels. Both go through ChangePlayers, and the points and
 * stored levels on show are altered only after it reports success. A level change takes two steps,
 * as SimulateLevels fills the trial column and UpdateLevels takes the new levels from there. Rows
 * are tied to records by their key, so the order of the rows does not matter to either.
 */
#include "stats/player_grid.h"

#include "base/files.h"
#include "base/numbers.h"
#include "setup/prize_fund.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace stats {
namespace {

using enum Sorting;

// clang-format off
constexpr Column Columns[]{
    {"ID #", 405, AsNumbers}, {"Type", 540}, {"Points", 465, AsNumbers}, {"Level", 420, AsNumbers},
    {.Header = "Sim lvl", .Width = 480, .Sorted = AsNumbers, .InTextDump = false},
    {"Player", 855}, {"Full name", 1515}, {"Team", 435}, {"Member", 615, AsNumbers}, {"Gender", 540},
    {"Address", 1950}, {"City", 1155}, {"State", 1155}, {"Zip", 795},
    {"Phone Work", 810}, {"Exten.", 480}, {"Phone", 1005}, {"Mass", 420}, {"Email", 1935}, {"Additional Info", 1680}};
// clang-format on

constexpr auto DumpHeader =
    " ID # Type   Pts     Lvl Alias      Full name                Team  Mem  Gend.   Address                        "
    "City                 State                Zip/Postal   Phone Work    Ext.  Phone Home   Mass  Email              "
    "                                Additional info";

// The space at the end makes it as wide as "Player". IsWager compares the whole cell with this
// constant, so the cell must not be trimmed.
constexpr auto WagerType = "Wager ";
constexpr auto NoPoints = "----";
constexpr auto NoLevel = "   N/A";
constexpr int LevelWidth = decltype(PlayerRecord::Level)::Capacity;
/// The element of `PlayerRecord::Points` that holds the season's total.
constexpr int SeasonPoints = 10;
/// The element of `PlayerRecord::Texts` that holds a bidder's ID card.
constexpr int IdCardText = 1;

QStringList PlayerCells(int id, const PlayerRecord& player) {
    // Element 0 is not counted, and the count stops at the first zero: 7, 12, 15, 0 gives 2
    // members. With no zero, the end of the array ends it.
    const auto firstMember = player.MemberIds.begin() + 1;
    const int members = static_cast<int>(std::find(firstMember, player.MemberIds.end(), 0) - firstMember);
    const auto gender = player.Male ? "Male  " : player.Female ? "Fem.  " : "Mixe  ";
    return {FormatNumber(id, u"0000"),
            player.Active ? "Player" : WagerType,
            NoPoints,
            player.Active ? AlignRight(player.Level.Trimmed(), LevelWidth) : NoLevel,
            {},
            AsStored(player.Alias) + "  ",
            AsStored(player.FullName),
            player.IsTeam() ? "Yes  " : "No   ",
            TwoDigits(members) + "  ",
            gender,
            AsStored(player.Street),
            AsStored(player.City),
            AsStored(player.State),
            AsStored(player.Postal),
            AsStored(player.PhoneDay),
            AsStored(player.PhoneExt),
            AsStored(player.PhoneEvening) + " ",
            player.EmailTour ? "Y  " : "N  ",
            AsStored(player.Email),
            player.Active ? AsStored(player.Note) : AsStored(player.Texts[IdCardText])};
}

bool ChangePlayers(AppState& state, const std::vector<int>& ids, const std::function<void(int, PlayerRecord&)>& edit) {
    const bool written = state.players.Change(ids, edit);
    // Sent before the result is looked at, so listeners hear of a failed write too, and ahead of
    // any message to the operator.
    emit state.PlayersChanged();
    if (!written)
        state.prompts.Tell(NotAbleToSave("Player", state.players.Path()));
    else if (state.unconfirmedWrites.Tells(state.players.Path(), state.players.Unconfirmed().has_value()))
        state.prompts.Tell(SavedUnconfirmed("Player", state.players.Path()));
    return written;
}

} // namespace

Table LoadPlayerGrid(AppState& state) {
    Table players{Columns, DumpHeader, {}};
    players.Rows.reserve(state.players.Count());
    const auto add = [&](int id, const PlayerRecord& player) { players.Rows.push_back({PlayerCells(id, player), id}); };
    if (!state.players.ForEach(add))
        state.errors.ReportError({Failure::InputOutput, state.players.Path() + " cannot be read."}, "LoadPlayerGrid");
    return players;
}

bool IsWager(const Row& row) {
    return row.Cells[TypeColumn] == WagerType;
}

bool StoreTotals(AppState& state, Table& players, const Totals& totals) {
    // Id#s run from 1, so three records give 1, 2, 3, and `totals` needs one element more than
    // there are records. Everybody is written, which lets a 0 replace the total of an earlier
    // compile.
    std::vector<int> everyone(state.players.Count());
    std::iota(everyone.begin(), everyone.end(), 1);
    const auto store = [&](int id, PlayerRecord& player) { player.Points[SeasonPoints] = totals[id].value_or(0); };
    if (!ChangePlayers(state, everyone, store))
        return false;
    // The file holds 0 both for a total of 0 and for no total, but the table tells them apart:
    // "0000" for the first, dashes for the second.
    for (Row& row : players.Rows)
        row.Cells[PointsColumn] = totals[row.Key] ? FormatNumber(*totals[row.Key], u"0000") : NoPoints;
    return true;
}

void SimulateLevels(Table& players, int step) {
    for (Row& row : players.Rows) {
        const QString level = row.Cells[LevelColumn].trimmed();
        const bool rated = !level.isEmpty() && level != NotRated;
        // The step counts from the stored level, not from the last trial: level 7 with step -2
        // shows 5, and a following step of -1 shows 6.
        row.Cells[SimulatedLevelColumn] = rated ? QString::number(LeadingNumber(level) + step) : NoLevel;
    }
}

void UpdateLevels(AppState& state, Table& players) {
    if (!state.prompts.Confirm("Modification to player level will affect any tournaments in progress, along with the "
                               "Pro-fee charge for those at setup stage.  Use caution if making any changes...  "
                               "Continue?"))
        return;
    std::vector<int> ids;
    std::map<int, QString> levels;
    for (const Row& row : players.Rows) {
        // The trial cell is empty when the table is loaded, so without a simulation no Id# is
        // collected and no level changes.
        if (const QString level = row.Cells[SimulatedLevelColumn].trimmed(); !level.isEmpty()) {
            ids.push_back(row.Key);
            levels[row.Key] = level;
        }
    }
    // `ids` and `levels` were filled together, so each Id# listed has its level. On failure the
    // trial column stays filled and the update can be asked for again.
    if (!ChangePlayers(state, ids, [&](int id, PlayerRecord& player) { player.Level = levels[id]; }))
        return;
    for (Row& row : players.Rows) {
        if (levels.contains(row.Key))
            row.Cells[LevelColumn] = AlignRight(levels[row.Key], LevelWidth);
        // Spaces count as empty above, so the same trial is not stored a second time.
        row.Cells[SimulatedLevelColumn] = QString(LevelWidth, u' ');
    }
    setup::ReclassifyRoster(state);
}

} // namespace stats
