/*
 * Translates between a player's record and the form in which it is edited. `FormOf` fills a form,
 * and `ApplyEdits` compares that form with the edited one and writes the differences back. Both
 * reach the typed texts through `ForEachText`, which pairs each text of the record with its
 * `PlayerForm::Field`.
 */
#include "players/player_form.h"

#include "base/numbers.h"
#include "core/names.h"

namespace players {
namespace {

/// Calls `visit(field, text)` for each typed text of a record.
void ForEachText(auto& player, auto&& visit) {
    int field = 0;
    const auto each = [&](auto&... texts) { (visit(PlayerForm::Field(field++), texts), ...); };
    // This order must match `PlayerForm::Field`, because the fields are numbered by counting:
    // `Alias` is 0, `FullName` 1 and `Note` 11. A new field has to go into the same place in both
    // lists.
    each(player.Alias, player.FullName, player.Street, player.City, player.State, player.Postal, player.PhoneDay,
         player.PhoneExt, player.PhoneEvening, player.Email, player.Level, player.Note);
}

} // namespace

// Mixed is tested first, since `ApplyEdits` leaves both `Male` and `Female` unset for a mixed
// team.
std::optional<Sex> SexOf(const PlayerRecord& player) {
    if (player.IsTeam() && player.IsMixedTeam())
        return Sex::Mixed;
    if (player.Female)
        return Sex::Female;
    return player.Male ? std::optional(Sex::Male) : std::nullopt;
}

PlayerForm FormOf(const PlayerRecord& player) {
    PlayerForm form{.Texts = {}, .Sex = SexOf(player), .Team = player.IsTeam(), .EmailTour = player.EmailTour};
    ForEachText(player, [&](PlayerForm::Field field, const auto& text) { form.Texts[field] = text.Trimmed(); });
    if (!player.IsRated())
        form.Texts[PlayerForm::Level] = NotRated;
    return form;
}

// The width is taken from the record's own text, so there is no separate table to keep in step.
int FieldWidth(PlayerForm::Field field) {
    const PlayerRecord blank;
    int width = 0;
    ForEachText(blank, [&](PlayerForm::Field each, const auto& text) {
        if (each == field)
            width = text.Capacity;
    });
    return width;
}

QString Tidied(PlayerForm::Field field, const QString& typed) {
    const QString text = typed.trimmed();
    if (field == PlayerForm::Level && text.isEmpty())
        return NotRated;
    const bool isName = field == PlayerForm::FullName || field == PlayerForm::Street || field == PlayerForm::City;
    return isName ? CapIt(text) : text;
}

void ApplyEdits(const PlayerForm& shown, const PlayerForm& edited, PlayerRecord& player) {
    ForEachText(player, [&](PlayerForm::Field field, auto& text) {
        // The texts are compared as typed, before tidying, so a field that was not touched is
        // never recapitalised.
        if (edited.Texts[field] != shown.Texts[field])
            text = Tidied(field, edited.Texts[field]);
    });
    if (edited.EmailTour != shown.EmailTour)
        player.EmailTour = edited.EmailTour;
    // Sex and team mark are written together, as the flags below depend on both.
    if (edited.Sex == shown.Sex && edited.Team == shown.Team)
        return;
    player.Male = edited.Sex == Sex::Male;
    player.Female = edited.Sex == Sex::Female;
    player.TeamFlags[PlayerRecord::MixedFlag] = edited.Team && edited.Sex == Sex::Mixed;
    player.TeamFlags[PlayerRecord::TeamFlag] = edited.Team;
    // A record that stops being a team loses its members; a team that only changes its sex keeps
    // them.
    if (!edited.Team) {
        player.MemberIds = {};
        player.MemberCount = 0;
    }
}

QString NameOf(const PlayerRecord& player) {
    if (player.FullName.IsBlank())
        return player.Alias.Trimmed();
    return player.IsTeam() ? BTN(player.FullName.Trimmed()) : player.FullName.Trimmed();
}

QList<QStringList> HistoryRows(const PlayerRecord& player) {
    QList<QStringList> rows;
    // History entries are numbered from 1, with the newest at the highest index. Unused ones give
    // no row.
    for (int index = HistoryLength; index >= 1; --index) {
        const HistoryEntry& entry = player.History[index];
        if (entry.Used) {
            rows.append({entry.Date.Trimmed(), entry.Tournament.Trimmed(), entry.Place.Trimmed(),
                         entry.Prize > 0 ? FormatMoney(entry.Prize) : ""});
        }
    }
    return rows;
}

} // namespace players
