#pragma once

#include "core/player_record.h"
#include "tournament/tour_record.h"

#include <QString>

namespace players {

/// Why the tournament does not admit a player or a team; empty when it does. A mixed team counts as men and women.
QString WhyNotAdmitted(const TourRecord& tour, const PlayerRecord& player);

/// How the roster marks him.
SexCode RosterSexOf(const PlayerRecord& player);

} // namespace players
