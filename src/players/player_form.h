#pragma once

#include "core/player_record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace players {

enum class Sex { Male, Female, Mixed };

/// Nothing for a record that names none. Only a team can be mixed.
std::optional<Sex> SexOf(const PlayerRecord& player);

/// The part of a player's record that the operator types.
struct PlayerForm {
    enum Field {
        Alias,
        FullName,
        Street,
        City,
        State,
        Postal,
        PhoneDay,
        PhoneExt,
        PhoneEvening,
        Email,
        Level,
        Note,
        FieldCount
    };

    std::array<QString, FieldCount> Texts;
    std::optional<players::Sex> Sex;
    bool Team = false;
    bool EmailTour = false;

    bool operator==(const PlayerForm&) const = default;
};

PlayerForm FormOf(const PlayerRecord& player);

/// How many characters the record holds of a field.
int FieldWidth(PlayerForm::Field field);

/// A typed text as it will be stored: trimmed, and capitalised if it is a name, a street or a city.
QString Tidied(PlayerForm::Field field, const QString& typed);

/// Writes into `player` only what differs between the two forms, so what another window wrote meanwhile is kept.
void ApplyEdits(const PlayerForm& shown, const PlayerForm& edited, PlayerRecord& player);

/// A team's display name, a player's full name, or the alias of one who has no name.
QString NameOf(const PlayerRecord& player);

/// The results that a record holds, newest first: date, tournament, place and prize.
QList<QStringList> HistoryRows(const PlayerRecord& player);

} // namespace players
