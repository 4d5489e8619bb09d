#pragma once

#include "players/editing.h"
#include "players/roster.h"
#include "support/test_hall.h"

inline players::PlayerForm FormFor(const QString& alias, std::optional<players::Sex> sex, bool team = false) {
    players::PlayerForm form{.Texts = {}, .Sex = sex, .Team = team};
    form.Texts[players::PlayerForm::Alias] = alias;
    return form;
}

/// Gives the new record's Id#.
inline int AddRecord(TestHall& hall, const QString& alias, players::Sex sex, bool team = false) {
    return players::SavePlayer(hall.state, players::NewRecord, {}, FormFor(alias, sex, team)).value();
}

inline QStringList RosterOf(TestHall& hall) {
    QStringList aliases;
    for (const int position : RosterPositions(hall.Tour()))
        aliases << hall.Tour().RosterAlias[position].Trimmed();
    return aliases;
}

/// A hall whose tournament is set up and saved, and so ready for registrations.
struct ReadyHall : TestHall {
    explicit ReadyHall(EliminationFormat format = EliminationFormat::Double) {
        SetUpEvent(format);
        SaveAs();
    }
};
