#include "players/editing.h"

#include "bracket/live_bracket.h"
#include "core/names.h"
#include "players/eligibility.h"
#include "players/roster.h"
#include "players/teams.h"
#include "setup/break_draw.h"
#include "setup/prize_fund.h"
#include "tournament/aliases.h"

namespace players {
namespace {

bool SameAlias(const QString& one, const QString& other) {
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

bool AliasInUse(const PlayerFile& file, const QString& alias, int ownId) {
    bool found = false;
    const bool complete = file.ForEach([&](int id, const PlayerRecord& player) {
        found = found || (id != ownId && SameAlias(player.Alias.Trimmed(), alias));
    });
    if (!complete)
        throw UnreadablePlayerFile();
    return found;
}

QString WhyNotAlias(const AppState& state, int id, const PlayerRecord& stored, const QString& alias) {
    const PlayerFile& file = state.players;
    if (alias.isEmpty())
        return "You must enter an Alias.";
    if (alias == stored.Alias.Trimmed())
        return {};
    if (stored.AliasChanged)
        return "An Alias can be modified only once.";
    if (SameAlias(alias, bracket::ByeName) || SameAlias(alias, bracket::NotPlayedName))
        return alias + " is a reserved word and cannot be used as an Alias.";
    // A paste can bring in what no key types, such as a tab; a tournament would refuse it when it is opened.
    if (!tournament::CanBeAlias(alias))
        return "An Alias can hold only characters that print.";
    // The roster line of a lost player holds his alias, though the file no longer does.
    if (AliasInUse(file, alias, id) || AliasOnRoster(state, alias, id))
        return "Alias " + alias + " is already in use.";
    return {};
}

/// A new sex or team mark must suit the open tournament, the teams he plays in and, for a team, its members.
QString WhyNotKind(const AppState& state, int id, const PlayerRecord& player) {
    if (PositionOf(state, id) && !state.mytour.Closed) {
        if (QString refusal = WhyNotAdmitted(state.mytour, player); !refusal.isEmpty())
            return refusal;
    }
    const auto leaveFirst = [](const PlayerRecord& member, const PlayerRecord& team) {
        return "Remove " + member.Alias.Trimmed() + " from " + NameOf(team) + " before making this change.";
    };
    for (const int memberId : MembersOf(player)) {
        const std::optional<PlayerRecord> member = state.players.Read(memberId);
        if (member && !FitsTeam(*member, player))
            return leaveFirst(*member, player);
    }
    for (const int teamId : TeamsOf(state.players, id)) {
        if (const PlayerRecord team = ReadPlayer(state.players, teamId); !FitsTeam(player, team))
            return leaveFirst(player, team);
    }
    return {};
}

PlayerRecord BlankPlayer() {
    PlayerRecord player;
    PlayerForm unwritten;
    unwritten.Texts.fill("?");
    ApplyEdits(unwritten, {}, player);
    player.Active = true;
    return player;
}

PlayerRecord StoredRecord(const PlayerFile& file, int id) {
    return id == NewRecord ? BlankPlayer() : ReadPlayer(file, id);
}

/// The alias of the open tournament's line that is kept apart from the record at `id`, if there is one.
std::optional<QString> LineKeptApartFrom(const AppState& state, int id) {
    if (!state.DatabaseSupport)
        return std::nullopt;
    const TourRecord& tour = state.mytour;
    for (const int position : RosterPositions(tour)) {
        if (tour.RosterPlayerId[position] == id && state.PlayerIdAt(position) == 0)
            return tour.RosterAlias[position].Trimmed();
    }
    return std::nullopt;
}

void UpdateRosterRow(AppState& state, int position, const PlayerRecord& player) {
    TourRecord& tour = state.mytour;
    tournament::RenamePlayers(tour, {{tour.RosterAlias[position].Trimmed(), player.Alias.Trimmed()}});
    if (setup::BreakWinnerPosition(tour) == position)
        tour.BreakWinner = setup::BreakWinnerChoices(tour)[position];
    if (!tour.Closed)
        tour.RosterSex[position] = RosterSexOf(player);
    // Until the draw a new rating may change his fee, and so the bar's match.
    if (tour.IsDrawn())
        emit state.TourChanged();
    else
        setup::ReclassifyRoster(state);
}

} // namespace

std::optional<Refusal> CheckEdits(const AppState& state, int id, const PlayerForm& shown, const PlayerForm& edited) {
    const PlayerRecord stored = StoredRecord(state.players, id);
    PlayerRecord player = stored;
    ApplyEdits(shown, edited, player);

    if (const QString why = WhyNotAlias(state, id, stored, player.Alias.Trimmed()); !why.isEmpty())
        return Refusal{why, PlayerForm::Alias};
    if (!SexOf(player))
        return Refusal{"You must select the sex.", std::nullopt};
    if (!ValidateEmail(player.Email.Trimmed()))
        return Refusal{WrongEmailFormat, PlayerForm::Email};
    if (id != NewRecord && (SexOf(player) != SexOf(stored) || player.IsTeam() != stored.IsTeam())) {
        if (const QString why = WhyNotKind(state, id, player); !why.isEmpty())
            return Refusal{why, std::nullopt};
    }
    return std::nullopt;
}

std::optional<int> SavePlayer(AppState& state, int id, const PlayerForm& shown, const PlayerForm& edited) {
    PlayerRecord saved = BlankPlayer();
    if (id == NewRecord) {
        ApplyEdits(shown, edited, saved);
        return state.AppendPlayer(saved);
    }
    if (const std::optional<QString> line = LineKeptApartFrom(state, id)) {
        PlayerRecord renamed = StoredRecord(state.players, id);
        const QString before = renamed.Alias.Trimmed();
        ApplyEdits(shown, edited, renamed);
        if (const QString after = renamed.Alias.Trimmed(); after != before) {
            state.prompts.Tell("The open tournament keeps its roster line " + *line +
                               " apart from this record, which is not that player's.  " + before + " becomes " + after +
                               " in the player database only: the tournament goes on with " + *line +
                               ", still apart from this record.");
        }
    }
    const bool written = state.ChangePlayer(id, [&](PlayerRecord& player) {
        const QString formerAlias = player.Alias.Trimmed();
        ApplyEdits(shown, edited, player);
        if (player.Alias.Trimmed() != formerAlias)
            player.AliasChanged = true;
        saved = player;
    });
    if (!written)
        return std::nullopt;
    if (const std::optional<int> position = PositionOf(state, id))
        UpdateRosterRow(state, *position, saved);
    return id;
}

bool DeletePlayer(AppState& state, int id) {
    const QString alias = ReadPlayer(state.players, id).Alias.Trimmed();
    if (PositionOf(state, id) && !state.mytour.Closed) {
        state.prompts.Tell(alias + " is registered in the open tournament and cannot be deleted.");
        return false;
    }
    if (!state.prompts.Confirm("Delete " + alias + " from the player database?"))
        return false;
    for (const int teamId : TeamsOf(state.players, id)) {
        if (!RemoveMember(state, teamId, id))
            return false;
    }
    const bool deleted = state.ChangePlayer(id, [](PlayerRecord& player) {
        player.Active = false;
        player.FullName = "Removed by manager";
    });
    if (deleted && state.LateEntryId == id) {
        state.LateEntryId = 0;
        emit state.TourChanged();
    }
    return deleted;
}

} // namespace players
