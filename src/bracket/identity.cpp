/*
 * Looks up roster aliases and positions in the player database and gives back names, levels and
 * numeric ratings. An alias leads to a position, the position to a player ID, and the ID to a
 * record. Where that path breaks off, an empty optional reaches the public functions, which fall
 * back on the alias or give nothing.
 */
#include "bracket/identity.h"

#include "base/numbers.h"
#include "core/names.h"
#include "setup/ratings.h"

#include <algorithm>

namespace bracket {
namespace {

std::optional<PlayerRecord> RecordAt(const AppState& state, std::optional<int> position) {
    if (!position || !HasPlayerRecords(state))
        return std::nullopt;
    return state.players.Read(state.PlayerIdAt(*position));
}

} // namespace

QString GetMainID(const AppState& state, const QString& alias, WithLevel withLevel) {
    const std::optional<int> position = PositionOfAlias(state.mytour, alias);
    // Without player records an unknown alias is no error; it goes on to the alias text below.
    if (HasPlayerRecords(state) && !position)
        return "Data Error";

    const QString byAlias = TrimBlanks(alias) + " (Alias)";
    const std::optional<PlayerRecord> player = RecordAt(state, position);
    if (!player)
        return withLevel == WithLevel::Yes ? byAlias + " / Lvl: N/A" : byAlias;

    QString name = player->FullName.IsBlank() ? byAlias : player->FullName.Trimmed();
    if (player->IsTeam())
        name = BTN(name);
    if (withLevel == WithLevel::No)
        return name;
    // `position` has a value here, since RecordAt gives no record without one.
    return name + " / Lvl: " + (player->IsRated() ? player->Level.Trimmed() : "N/A") + " (" +
           LevelName(setup::Ispro(state, *position).Level) + ")";
}

std::optional<double> RatingOf(const AppState& state, const QString& alias) {
    const std::optional<PlayerRecord> player = RecordAt(state, PositionOfAlias(state.mytour, alias));
    if (!player || !player->IsRated())
        return std::nullopt;
    const QString rating = player->Level.Trimmed();
    // The text must equal a listed choice exactly, so trimming comes first.
    if (std::ranges::count(setup::RatingList(state.myhall), rating, &setup::RatingChoice::Rating) == 0)
        return std::nullopt;
    return LeadingNumber(rating);
}

QString GetWheelId(const AppState& state, int position) {
    const std::optional<PlayerRecord> player = RecordAt(state, position);
    return (player ? player->Alias : state.mytour.RosterAlias[position]).Trimmed();
}

} // namespace bracket
