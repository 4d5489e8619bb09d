/*
 * Controls whether the tournament is handicapped and by which table, and keeps the race mode in
 * step with that choice. `ChooseHandicap` and `ChooseHandicapTable` store the choice and then pass
 * through `FitRacesToTable`, which either selects a race mode or announces the change.
 * `SettleHandicaps` is the closing step of work on the tables: it saves the hall and withdraws a
 * table whose conditions are not met. A built-in table requires that each registered player has a
 * rating from the hall's list.
 */
#include "setup/handicap_choice.h"

#include "setup/handicap_tables.h"
#include "setup/prize_fund.h"
#include "setup/races.h"
#include "setup/ratings.h"

#include <algorithm>

namespace setup {
namespace {

// False both for 0, where nothing is selected yet, and for `NoHandicapTable`, where the operator
// has declined the built-in tables.
bool HasBuiltInTable(const TourRecord& tour) {
    return tour.HandicapTable >= 1 && tour.HandicapTable <= HandicapTableCount;
}

void FitRacesToTable(AppState& state) {
    const TourRecord& tour = state.mytour;
    const bool driven = tour.Handicap == HandicapMode::Handicapped && tour.HandicapTable == RaceDrivingTable;
    // The mode is touched only when it disagrees with the table, so moving between tables #1 and
    // #3 keeps the operator's own race mode. When table #2 stops driving, the races go back to
    // `ByRound`. If the mode already fits, the new table or handicap choice still has to be
    // announced, hence the signal.
    if (driven != (tour.Racing() == RaceMode::ByHandicap))
        SelectRacing(state, driven ? RaceMode::ByHandicap : RaceMode::ByRound);
    else
        emit state.TourChanged();
}

bool WantsAnotherTable(AppState& state) {
    const TourRecord& tour = state.mytour;
    // With nothing selected there is nothing to keep, so the operator is told and not asked.
    if (tour.HandicapTable == 0) {
        state.prompts.Tell("Please select the handicap table to use for this tournament.");
        return true;
    }
    const QString current =
        HasBuiltInTable(tour)
            ? QString("Handicap table # %1 is currently selected for this tournament.").arg(tour.HandicapTable)
            : "Current handicap table selection \"N\" indicate that no built-in tables are used for this tournament.";
    return state.prompts.Confirm(current + "  Would you like to change this selection?");
}

/// True when every registered player has a rating of the hall's rating list. Otherwise the operator is told who has
/// none, and the first of them is pointed at.
bool CheckPeople(AppState& state, const PointAtPlayer& pointAt) {
    const std::vector<RatingChoice> ratings = RatingList(state.myhall);
    const auto isListed = [&](const PlayerRecord& player) {
        return player.IsRated() &&
               std::ranges::find(ratings, player.Level.Trimmed(), &RatingChoice::Rating) != ratings.end();
    };
    QStringList aliases;
    int first = 0;
    for (const int position : RosterPositions(state.mytour)) {
        const std::optional<PlayerRecord> player = state.players.Read(state.PlayerIdAt(position));
        // A player who cannot be read counts as unrated. The rating must equal a listed one as
        // text, apart from surrounding blanks.
        if (player && isListed(*player))
            continue;
        // Must come before the alias is appended: the empty list is what marks the first player
        // found.
        first = aliases.isEmpty() ? position : first;
        aliases << state.mytour.RosterAlias[position].Trimmed();
    }
    if (aliases.isEmpty())
        return true;
    state.prompts.Tell("A handicap table can only be used when every registered player has a rating from your rating "
                       "list.  Please give one to the following player(s) first:\n\n" +
                       aliases.join(", "));
    pointAt(first);
    return false;
}

} // namespace

QString HandicapTableCaption(const TourRecord& tour) {
    if (HasBuiltInTable(tour))
        return QString::number(tour.HandicapTable);
    return tour.HandicapTable == NoHandicapTable ? "N" : "S";
}

bool ChooseHandicap(AppState& state, HandicapMode mode, const std::function<void()>& openTables,
                    const PointAtPlayer& pointAt) {
    TourRecord& tour = state.mytour;
    const bool handicapped = mode == HandicapMode::Handicapped;
    // Checked before anything is stored, so a refusal leaves the record unchanged. If no built-in
    // table is selected yet, the ratings are not examined here but in `SettleHandicaps`.
    if (handicapped && HasBuiltInTable(tour) && !CheckPeople(state, pointAt))
        return false;
    tour.Handicap = mode;
    // Turning the handicap off forgets table #2 only; tables #1 and #3 stay selected. The next
    // time it is turned on, `WantsAnotherTable` finds 0 and sends the operator to the tables.
    if (!handicapped && tour.HandicapTable == RaceDrivingTable)
        tour.HandicapTable = 0;
    if (handicapped && WantsAnotherTable(state))
        openTables();
    // Comes after `openTables`, so that a table stored during that call is taken into account.
    FitRacesToTable(state);
    return true;
}

int ShownHandicapTable(const TourRecord& tour) {
    // 0 becomes table #1, while `NoHandicapTable` is returned as it is.
    return tour.HandicapTable < 1 || tour.HandicapTable > NoHandicapTable ? ScaleTable : tour.HandicapTable;
}

void ChooseHandicapTable(AppState& state, int table) {
    // Once the draw is made, the request is silently ignored. `SettleHandicaps` relies on this
    // when it withdraws a table.
    if (state.mytour.IsDrawn())
        return;
    state.mytour.HandicapTable = static_cast<std::int16_t>(table);
    FitRacesToTable(state);
}

bool CheckTable2(AppState& state) {
    state.myhall.Table2Valid = IsTable2Usable(state.myhall);
    state.SaveHall();
    return state.myhall.Table2Valid;
}

void SetRoomLevel(AppState& state, int level) {
    // The level must be stored first, since `NameLevels` derives the names from it. The hall is
    // not saved here; `SettleHandicaps` does that.
    state.myhall.RoomLevel = static_cast<std::int16_t>(level);
    NameLevels(state.myhall);
    emit state.HallChanged();
    ReclassifyRoster(state);
}

void SettleHandicaps(AppState& state, int shownTable, const PointAtPlayer& pointAt) {
    const TourRecord& tour = state.mytour;
    if (shownTable != RaceDrivingTable) {
        // The hall is saved on either path, because `CheckTable2` saves it too.
        state.SaveHall();
    } else if (!CheckTable2(state)) {
        state.prompts.Tell("One or more cell in Table #2 is incorrectly formatted.  There must be a \"Spot\" entry "
                           "below every valid rating values, and all " +
                           SpotRule +
                           "  Table #2 will not be accessible to handicapped tournament until you have a valid table.");
        ChooseHandicapTable(state, NoHandicapTable);
    }
    // Evaluated after the check of table #2. If that check withdrew the table, `HasBuiltInTable`
    // is now false and the operator is not given a second message about ratings.
    const bool needsRatings = !tour.IsDrawn() && tour.Handicap == HandicapMode::Handicapped && HasBuiltInTable(tour);
    if (needsRatings && !CheckPeople(state, pointAt))
        ChooseHandicapTable(state, NoHandicapTable);
}

} // namespace setup
