/*
 * Decides whether a record may join the open tournament, and puts it on the roster. `MayRegister`
 * first looks for a flat refusal from `WhyNotRegistered`, then lets the operator overrule each of
 * the `Warnings`, and last makes room. `AppendToRoster` checks nothing itself, so its callers must
 * have done so before. It ends with `RecordLevel`, which copies the player's level and rating into
 * the tournament.
 */
#include "players/registration.h"

#include "base/money.h"
#include "base/numbers.h"
#include "players/eligibility.h"
#include "players/roster.h"
#include "players/teams.h"
#include "setup/prize_fund.h"
#include "setup/ratings.h"
#include "setup/validation.h"

namespace players {
namespace {

/// What speaks against a registration that the operator may still want.
QStringList Warnings(const AppState& state, const PlayerRecord& player) {
    const TourRecord& tour = state.mytour;
    const QString alias = player.Alias.Trimmed();
    const bool pro = setup::Classify(state, player).Pro;
    QStringList warnings;
    if (pro && !tour.OpenToPro)
        warnings << alias + " is rated as a Pro, and this tournament is not open to Pros.";
    if (!pro && !tour.OpenToAmateur)
        warnings << alias + " is rated as an Amateur, and this tournament is not open to Amateurs.";
    // Only teams are measured. A team of 3 in a tournament for teams of 4 is warned about, and so
    // is a team of 5.
    if (const auto members = std::ssize(MembersOf(player)); player.IsTeam() && members != tour.PlayersPerTeam) {
        warnings << alias + QString(" has %1 %2, and this tournament is for teams of %3.")
                                .arg(members)
                                .arg(members == 1 ? "member" : "members")
                                .arg(tour.PlayersPerTeam);
    }
    // A table number of 0 counts as no table, just as `NoHandicapTable` does.
    const bool usesTable =
        tour.Handicap == HandicapMode::Handicapped && tour.HandicapTable > 0 && tour.HandicapTable != NoHandicapTable;
    if (usesTable && !player.IsRated())
        warnings << alias + " is not rated, and this tournament uses a handicap table.";
    return warnings;
}

// With 16 registered and a maximum of 16 the operator is asked for 17. The new maximum is set
// before anyone is added, and it stays even if the registration is then not carried through.
bool MakeRoom(AppState& state) {
    const int count = RosterCount(state.mytour);
    if (count < state.mytour.MaxEntries)
        return true;
    if (!state.prompts.Confirm("Maximum entries reached.  Increase maximum to " + QString::number(count + 1) + "?"))
        return false;
    state.mytour.MaxEntries = static_cast<std::int16_t>(count + 1);
    emit state.TourChanged();
    return true;
}

} // namespace

QString WhyNotRegistered(const AppState& state, int id) {
    const PlayerRecord player = ReadPlayer(state.players, id);
    // Catches the plain duplicate first, so that the message about a line kept apart is left for
    // the other lines with this Id#.
    if (PositionOf(state, id))
        return player.Alias.Trimmed() + " is already registered.";
    // A line kept apart from the record at its Id# keeps that Id#, which names its break-pool tickets.
    if (const std::optional<int> line = PositionOfId(state.mytour, id)) {
        const QString kept = state.mytour.RosterAlias[*line].Trimmed();
        const QString why = state.LineUndecided(*line)
                                ? ", for whom the player database could not be read when this tournament was opened"
                                : ", whose record the player database no longer holds";
        return "Id# " + FormatNumber(id, u"0000") + " stands on the roster for " + kept + why + ", so " +
               player.Alias.Trimmed() + " cannot be registered in this tournament.";
    }
    // A player whose record is lost keeps his alias on the roster; two lines of one alias could not be told apart.
    if (AliasOnRoster(state, player.Alias.Trimmed(), id))
        return "Alias " + player.Alias.Trimmed() + " is already registered.";
    // This limit is fixed, unlike `MaxEntries`, which `MakeRoom` can raise.
    if (RosterCount(state.mytour) >= MaxPlayers)
        return QString("A tournament cannot have more than %1 players.").arg(MaxPlayers);
    // The last check, so an empty answer here means that nothing stands against the registration.
    return WhyNotAdmitted(state.mytour, player);
}

bool MayRegister(AppState& state, int id) {
    if (!setup::ValidTour(state))
        return false;
    if (const QString refusal = WhyNotRegistered(state, id); !refusal.isEmpty()) {
        state.prompts.Tell(refusal);
        return false;
    }
    // The warnings are put one at a time, and the first one declined ends the registration.
    for (const QString& warning : Warnings(state, ReadPlayer(state.players, id))) {
        if (!state.prompts.Confirm(warning + "  Register anyway?"))
            return false;
    }
    // Comes last so that the maximum is not raised for a player who has been refused or declined.
    return MakeRoom(state);
}

void AppendToRoster(AppState& state, int id) {
    const PlayerRecord player = ReadPlayer(state.players, id);
    TourRecord& tour = state.mytour;
    const int position = RosterCount(tour) + 1;
    // Must come before the fields are filled, and rids the position of what an earlier holder left
    // there.
    ClearPosition(tour, position);
    // The roster keeps the Id# in 16 bits, so it must not exceed 32767.
    tour.RosterPlayerId[position] = static_cast<std::int16_t>(id);
    tour.RosterAlias[position] = player.Alias.Trimmed();
    tour.RosterSex[position] = RosterSexOf(player);
    state.Binding.Bind(id, tour.RosterAlias[position].Trimmed());
    // Looks the player up by `PlayerIdAt`, so it is called only when the line has been filled and
    // bound.
    RecordLevel(state, position);
}

void RecordLevel(AppState& state, int position) {
    TourRecord& tour = state.mytour;
    // A player kept apart from the record at his Id# keeps the level he was registered with.
    const std::optional<PlayerRecord> player = state.players.Read(state.PlayerIdAt(position));
    // When no record can be read, the level and rating on the roster stay as they are.
    if (!player)
        return;
    tour.RosterLevel[position] = setup::Classify(state, *player).RosterLevel();
    // The roster holds whole ratings, so the number in the level is rounded.
    tour.RosterRating[position] =
        static_cast<std::int16_t>(player->IsRated() ? RoundToInt(LeadingNumber(player->Level.Trimmed())) : NoRating);
}

bool RegisterPlayer(AppState& state, int id) {
    // After the draw this refuses without a message. Late entries don't come this way:
    // `RegisterLateEntry` calls `AppendToRoster` itself.
    if (state.mytour.IsDrawn() || !MayRegister(state, id))
        return false;
    AppendToRoster(state, id);
    state.PlaySoundRes(SoundId::Click);
    // Runs after the append, so that it works on a roster that includes the new player.
    setup::TourStat(state);
    return true;
}

} // namespace players
