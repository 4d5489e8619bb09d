#pragma once

#include <QString>

enum class Sport { Pool = 0, Darts = 12 };

/// The title, the words and the pictures of a sport. Darts is built in, but nothing selects it.
struct Presentation {
    ::Sport Sport;
    QString AppTitle;
    QString TableNounLong;
    QString TableNoun;
    QString RackNoun;

    /// The name of this sport's version of a picture: "pool-logo" for "logo".
    QString Art(const QString& picture) const { return (Sport == ::Sport::Pool ? "pool-" : "darts-") + picture; }
};

inline Presentation SetupSport(Sport sport) {
    if (sport == Sport::Darts)
        return {sport, "Sablewick", "dart board", "board", "board"};
    return {sport, "Kordavex", "pool table", "table", "rack"};
}
