#pragma once

#include "tournament/app_state.h"

#include <vector>

namespace players {

/// The record of an Id# that a list or the roster holds. Throws a `Failure` when it can't be read.
PlayerRecord ReadPlayer(const PlayerFile& file, int id);

/// The Id#s of a team's members, in the order in which they joined.
std::vector<int> MembersOf(const PlayerRecord& team);

/// The Id#s of the listed teams that a player belongs to.
std::vector<int> TeamsOf(const PlayerFile& file, int playerId);

/// An individual of the team's sex, or of either when the team is mixed.
bool FitsTeam(const PlayerRecord& player, const PlayerRecord& team);

/// These tell the operator why when they return false.
bool AddMember(AppState& state, int teamId, int playerId);
bool RemoveMember(AppState& state, int teamId, int playerId);

} // namespace players
