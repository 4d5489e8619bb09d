#include "tournament/aliases.h"

namespace tournament {

void RenamePlayers(TourRecord& tour, const QHash<QString, QString>& changes) {
    const auto rename = [&](auto& names) {
        for (auto& name : names) {
            if (!name.IsBlank() && changes.contains(name.Trimmed()))
                name = changes[name.Trimmed()];
        }
    };
    rename(tour.RosterAlias);
    rename(tour.SlotName);
    rename(tour.TablePlayer1);
    rename(tour.TablePlayer2);
}

} // namespace tournament
