#include "players/editing.h"

#include "base/text.h"
#include "bracket/live_bracket.h"
#include "core/names.h"
#include "players/eligibility.h"
#include "players/roster.h"
#include "players/teams.h"
#include "setup/break_draw.h"
#include "setup/prize_fund.h"
#include "tournament/aliases.h"
#include "tournament/held_ids.h"

#include <QDir>
#include <QFileInfo>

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

/// A file's path with its links and dots resolved, so that two names of one file compare equal.
QString Resolved(const QString& path) {
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

/// The file at `path` is the open tournament's, whose roster and decisions are the ones in hand, not the file's.
bool IsOpenTournamentsFile(const AppState& state, const QString& path) {
    return !state.TourPath.isEmpty() && Resolved(path).compare(Resolved(state.TourPath), Qt::CaseInsensitive) == 0;
}

/// Why `alias` can't be given to the record at `id` while a roster line of the open tournament, or of any other
/// tournament of the database, shows it for another player, or such a tournament can't be read to tell: each opening
/// of it would refuse the rename as a clash, and keep his line apart from his own record for good.
QString WhyNotOnRosters(const AppState& state, const QString& alias, int id, const PlayerRecord& stored) {
    const QString inUse = "Alias " + alias + " is already in use.";
    if (AliasOnRoster(state, alias, id))
        return inUse;
    tournament::RostersFound files = tournament::RostersShowing(state.folders, state.players.DatabaseId(), alias, id,
                                                                id == NewRecord ? QString() : stored.Alias.Trimmed());
    const auto open = [&](const QString& file) { return IsOpenTournamentsFile(state, file); };
    files.Showing.removeIf(open);
    files.Unread.removeIf(open);
    if (!files.Showing.isEmpty())
        return inUse;
    // A newcomer's Id# is on no roster, so only a rename can clash with a line of a file that can't be read: a
    // newcomer is not kept waiting for it.
    if (!files.Unread.isEmpty() && id != NewRecord)
        return "Alias " + alias + " can't be checked against the roster of " +
               QDir::toNativeSeparators(files.Unread.front()) +
               ", which could not be read.  Please try again once it can be read, or moved out of its folder.";
    return {};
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
    if (AliasInUse(file, alias, id))
        return "Alias " + alias + " is already in use.";
    return WhyNotOnRosters(state, alias, id, stored);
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

/// The lines kept apart from the record at `id`: the open tournament's, as it decided them, and those of every other
/// tournament of the database in the data folders, as their files hold them.
std::vector<tournament::LineKeptApart> LinesKeptApartFrom(const AppState& state, int id) {
    std::vector<tournament::LineKeptApart> lines;
    const TourRecord& tour = state.mytour;
    if (state.DatabaseSupport) {
        for (const int position : RosterPositions(tour)) {
            if (tour.RosterPlayerId[position] == id && state.LineKeptApart(position))
                lines.push_back({state.TourPath, tour.TourName.Trimmed(), tour.RosterAlias[position].Trimmed()});
        }
    }
    // The open tournament's file may not hold what it decided yet, or may still hold what it has since undone.
    for (tournament::LineKeptApart& line :
         tournament::LinesKeptApartFrom(state.folders, state.players.DatabaseId(), id)) {
        if (!IsOpenTournamentsFile(state, line.TourPath))
            lines.push_back(std::move(line));
    }
    return lines;
}

/// The open tournament's line at Id# `id` whose record could not be read to decide whether it is his.
std::optional<int> UndecidedLineAt(const AppState& state, int id) {
    const TourRecord& tour = state.mytour;
    for (const int position : RosterPositions(tour)) {
        if (tour.RosterPlayerId[position] == id && state.LineUndecided(position))
            return position;
    }
    return std::nullopt;
}

/// What the operator is told of a rename of a record that the open tournament has not yet decided to be its line's.
QString RenameOfAnUndecidedRecord(const AppState& state, int position, const QString& before, const QString& after) {
    const QString alias = state.mytour.RosterAlias[position].Trimmed();
    return "The open tournament has not yet decided whether this record is the player of its roster line " + alias +
           ": the player database could not be read to decide it when the tournament was opened.  " + before +
           " becomes " + after + " in the player database only, until the close of the tournament decides it.";
}

/// What the operator is told of a rename of a record that tournaments keep lines apart from.
QString RenameOfAStranger(const AppState& state, const std::vector<tournament::LineKeptApart>& lines,
                          const QString& before, const QString& after) {
    const QString only = before + " becomes " + after + " in the player database only: ";
    if (lines.size() == 1 && lines.front().TourPath == state.TourPath) {
        return "The open tournament keeps its roster line " + lines.front().Alias +
               " apart from this record, which is not that player's.  " + only + "the tournament goes on with " +
               lines.front().Alias + ", still apart from this record.";
    }
    if (lines.size() == 1) {
        const tournament::LineKeptApart& line = lines.front();
        return "The tournament " + line.TourName + " keeps its roster line " + line.Alias +
               " apart from this record, which is not that player's.  " + only + line.TourName + " goes on with " +
               line.Alias + ", still apart from this record.";
    }
    QStringList tournaments, named;
    for (const tournament::LineKeptApart& line : lines) {
        tournaments << line.TourName;
        named << line.Alias + " in " + line.TourName;
    }
    return "The tournaments " + Listed(tournaments) +
           " keep a roster line apart from this record, which is not that player's: " + Listed(named) + ".  " + only +
           "they go on with those lines, still apart from this record.";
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
    PlayerRecord renamed = StoredRecord(state.players, id);
    const QString before = renamed.Alias.Trimmed();
    ApplyEdits(shown, edited, renamed);
    if (const QString after = renamed.Alias.Trimmed(); after != before) {
        if (const auto lines = LinesKeptApartFrom(state, id); !lines.empty())
            state.prompts.Tell(RenameOfAStranger(state, lines, before, after));
        if (const std::optional<int> position = UndecidedLineAt(state, id))
            state.prompts.Tell(RenameOfAnUndecidedRecord(state, *position, before, after));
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
