/*
 * Decides whether a tournament takes a player or a team, and how the roster marks the sex.
 */
#include "players/eligibility.h"

#include "players/player_form.h"

namespace players {

QString WhyNotAdmitted(const TourRecord& tour, const PlayerRecord& player) {
    const auto notOpenTo = [](const QString& who) { return "This tournament is not open to " + who + "."; };
    // Testing for "not female" instead of "male" also refuses mixed teams and records that name no
    // sex; those need both doors open.
    if (!tour.OpenToMen && SexOf(player) != Sex::Female)
        return notOpenTo("men");
    if (!tour.OpenToWomen && SexOf(player) != Sex::Male)
        return notOpenTo("women");
    if (player.IsTeam() != bool(tour.TeamEvent))
        return notOpenTo(player.IsTeam() ? "teams" : "individual players");
    return {};
}

SexCode RosterSexOf(const PlayerRecord& player) {
    if (player.IsTeam())
        return SexCode::Team;
    return player.Female ? SexCode::Female : SexCode::Male;
}

} // namespace players
