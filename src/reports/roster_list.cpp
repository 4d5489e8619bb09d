/*
 * Prints the roster as fixed-width text, one line for each position counted from 1. A line joins
 * what the tournament record holds with what the player's database record adds, and dashes fill in
 * when that record can't be read. A simulation takes its count from the simulation settings and
 * prints made-up lines with the same columns.
 */
#include "reports/roster_list.h"

#include "base/numbers.h"
#include "core/levels.h"
#include "core/names.h"
#include "reports/letterhead.h"
#include "reports/page_text.h"
#include "reports/tour_titles.h"
#include "setup/fees.h"
#include "setup/ratings.h"

namespace reports {
namespace {

// The columns come from padding alone, so a changed width in `PlayerLine` must be repeated here
// and in `SimulatedLine`.
constexpr auto ColumnHeading = "Pos/Draw Alias      Full name         WS   Lvl Tour & Gain  BP  Fee_due  "
                               "Calcutta auction & owner       Split";
constexpr double ListLeft = 400;

/// What the list says of a player. Dashes stand for what only his record in the database could tell.
struct Profile {
    QString Alias;
    QString Name = Dashes(19);
    QString Rating;
    QString Past = "--- -------";
};

/// How many tournaments he has played, and what he won in them.
QString PastOf(const PlayerRecord& player) {
    // History entries count from 1, and the first unused one ends the count. With entries 1 to 3
    // used, `played` ends at 3 and `gain` holds their three prizes.
    int played = 0;
    double gain = 0;
    while (played < HistoryLength && player.History[played + 1].Used)
        gain += player.History[++played].Prize;
    return AlignRight(QString::number(played), 3) + MoneyColumn(gain);
}

Profile ProfileOf(const AppState& state, int position) {
    const TourRecord& tour = state.mytour;
    const int rating = tour.RosterRating[position];
    // These values come from the tournament itself and stand when the player's record can't be
    // read.
    Profile profile{.Alias = tour.RosterAlias[position].Trimmed(),
                    .Rating = rating == NoRating ? "N/A" : QString::number(rating)};
    const std::optional<PlayerRecord> player = state.players.Read(state.PlayerIdAt(position));
    if (!player)
        return profile;
    profile.Alias = player->Alias.Trimmed();
    profile.Name = player->FullName.Trimmed().left(20);
    profile.Past = PastOf(*player);
    // While the tournament is open, the level in the player's record replaces the rating kept in
    // the roster. Once it is closed the roster's rating stays, so later changes to the player
    // don't alter the list.
    if (!tour.Closed)
        profile.Rating = player->IsRated() ? player->Level.Trimmed() : "N/A";
    return profile;
}

QString AuctionColumns(const TourRecord& tour, int position) {
    const double bid = tour.RosterCalcuttaAmount[position];
    const QString owner = bid > 0 ? tour.RosterCalcuttaOwner[position].Trimmed() : Dashes(24);
    // The split is told only for a positive bid in a tournament with a Calcutta; otherwise dashes
    // stand here. Each choice is three characters wide.
    const char* split = bid <= 0 || !tour.HasCalcutta() ? " --" : tour.RosterCalcuttaSplit[position] ? "Yes" : " No";
    return MoneyColumn(bid) + " " + AlignLeft(owner, 25) + split;
}

QString PlayerLine(const AppState& state, int position) {
    const TourRecord& tour = state.mytour;
    const Profile profile = ProfileOf(state, position);
    const bool manual = tour.LineUpMode == LineUpMode::Manually;
    // A draw number is shown only when the line-up is made by hand.
    const QString draw = manual ? TwoDigits(tour.RosterNumbers(TourRecord::LineUpNumber, position)) : "--";
    const QString level = LevelName(setup::Ispro(state, position).Level);
    return TwoDigits(position) + " / " + draw + " " + AlignLeft(profile.Alias, 8) + " " + AlignLeft(profile.Name, 20) +
           " " + AlignLeft(level, 3) + " " + AlignRight(profile.Rating, 4) + " " + profile.Past + "  " +
           TwoDigits(tour.RosterTickets[position]) + MoneyColumn(setup::BalanceOwing(state, position)) + " " +
           AuctionColumns(tour, position);
}

QString SimulatedLine(int position) {
    const QString name = FirstName(position);
    return TwoDigits(position) + " / 00 " + AlignLeft(name, 8) + " " + AlignLeft(name + " (Alias)", 20) +
           " --- --- --- -------  --" + MoneyColumn(0) + " " + MoneyColumn(0) + " " + Dashes(25) + " --";
}

void PrintTitles(PrintTarget& target, const AppState& state) {
    constexpr double Top = 1600;
    if (state.IsSimulation())
        return PrintSimulationLine(target, Top);
    const QString title = state.DatabaseSupport ? "Roster list" : "(No database / Pro Level N/A)";
    PF(target, title, Centered, 12, Bold, Top);
    PrintTourLines(target, state.mytour, Top, RoomBeside(target, title));
}

} // namespace

void PrintRosterList(PrintTarget& target, const AppState& state) {
    PrintHeader(target, state);
    PrintTitles(target, state);

    // Padding with blanks lines up only in a face of fixed width.
    target.Font.Family = Face::Courier;
    PF(target, ColumnHeading, ListLeft, 8, Regular, 2100);
    const int count = state.IsSimulation() ? state.simulation->Players : RosterCount(state.mytour);
    for (int position = 1; position <= count; ++position) {
        const QString line = state.IsSimulation() ? SimulatedLine(position) : PlayerLine(state, position);
        // Position 1 stands at 2400, one step below the heading at 2100 and its gap; position 10
        // stands at 4200.
        PF(target, line, ListLeft, 8, Regular, 2200 + 200 * position);
    }
}

} // namespace reports
