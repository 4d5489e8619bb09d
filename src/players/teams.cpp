/*
 * Keeps team membership, which is stored in the team's own player record as a list of member ids.
 * Changes read the team, build a new list with `MembersOf` and write it back whole through
 * `StoreMembers`. The reverse question, which teams a player is in, has no index and is answered
 * by going through the player file.
 */
#include "players/teams.h"

#include "players/player_form.h"

#include <algorithm>

namespace players {
namespace {

bool HasMember(const PlayerRecord& team, int playerId) {
    // Slot 0 is skipped, as the ids start at 1. Free slots hold 0, so `playerId` must be a real
    // id.
    return std::count(team.MemberIds.begin() + 1, team.MemberIds.end(), playerId) > 0;
}

bool StoreMembers(AppState& state, int teamId, const std::vector<int>& members) {
    return state.ChangePlayer(teamId, [&](PlayerRecord& team) {
        // Clearing first leaves no old id behind a shorter list: 4, 9, 6 without 9 becomes 4, 6,
        // 0. The caller sees to it that the list fits; `AddMember` does so by refusing a full
        // team.
        team.MemberIds = {};
        std::ranges::copy(members, team.MemberIds.begin() + 1);
        team.MemberCount = static_cast<std::int16_t>(members.size());
    });
}

/// Empty when he may join.
QString WhyNotMember(const PlayerRecord& team, const PlayerRecord& player, int playerId) {
    const QString alias = player.Alias.Trimmed();
    if (player.IsTeam() || !player.Active)
        return "Select an individual player in the listing to add to the team.";
    // Asked before the size, so that a member of a full team is told that he already belongs to
    // it.
    if (HasMember(team, playerId))
        return alias + " is already a member of this team.";
    if (std::ssize(MembersOf(team)) >= MaxTeamMembers)
        return QString("A team cannot have more than %1 members.").arg(MaxTeamMembers);
    if (!FitsTeam(player, team))
        return alias + " cannot join a " + (SexOf(team) == Sex::Female ? "women's" : "men's") + " team.";
    return {};
}

} // namespace

PlayerRecord ReadPlayer(const PlayerFile& file, int id) {
    if (const std::optional<PlayerRecord> player = file.Read(id))
        return *player;
    throw Failure(Failure::BadRecordNumber, QString("Player %1 cannot be read").arg(id));
}

std::vector<int> MembersOf(const PlayerRecord& team) {
    std::vector<int> members;
    // Goes by the ids and not by `MemberCount`, and passes over empty slots wherever they are.
    std::copy_if(team.MemberIds.begin() + 1, team.MemberIds.end(), std::back_inserter(members),
                 [](int id) { return id > 0; });
    return members;
}

std::vector<int> TeamsOf(const PlayerFile& file, int playerId) {
    std::vector<int> teams;
    const bool complete = file.ForEach([&](int id, const PlayerRecord& team) {
        if (team.Active && team.IsTeam() && HasMember(team, playerId))
            teams.push_back(id);
    });
    // A scan that broke off could have missed teams, so it throws instead of returning a partial
    // list.
    if (!complete)
        throw UnreadablePlayerFile();
    return teams;
}

bool FitsTeam(const PlayerRecord& player, const PlayerRecord& team) {
    return !player.IsTeam() && (SexOf(team) == Sex::Mixed || SexOf(team) == SexOf(player));
}

bool AddMember(AppState& state, int teamId, int playerId) {
    const PlayerRecord team = ReadPlayer(state.players, teamId);
    // An unreadable player is judged as a blank record, whereas an unreadable team has already
    // thrown in `ReadPlayer`.
    const QString refusal = WhyNotMember(team, state.players.Read(playerId).value_or(PlayerRecord{}), playerId);
    if (!refusal.isEmpty()) {
        state.prompts.Tell(refusal);
        return false;
    }
    std::vector<int> members = MembersOf(team);
    members.push_back(playerId);
    return StoreMembers(state, teamId, members);
}

bool RemoveMember(AppState& state, int teamId, int playerId) {
    std::vector<int> members = MembersOf(ReadPlayer(state.players, teamId));
    std::erase(members, playerId);
    return StoreMembers(state, teamId, members);
}

} // namespace players
