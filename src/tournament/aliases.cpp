/*
 * Changes players' aliases throughout a tournament record, and decides which texts may serve as an
 * alias.
 */
#include "tournament/aliases.h"

#include "core/player_record.h"

#include <algorithm>

namespace tournament {

void RenamePlayers(TourRecord& tour, const QHash<QString, QString>& changes) {
    const auto rename = [&](auto& names) {
        for (auto& name : names) {
            // The lookup uses the trimmed name, so the keys of `changes` must be trimmed too.
            // Blank places and names without an entry stay as they are.
            if (!name.IsBlank() && changes.contains(name.Trimmed()))
                name = changes[name.Trimmed()];
        }
    };
    rename(tour.RosterAlias);
    rename(tour.SlotName);
    rename(tour.TablePlayer1);
    rename(tour.TablePlayer2);
}

bool CanBeAlias(const QString& alias) {
    const QString trimmed = TrimBlanks(alias);
    const auto reserved = [&](const char* word) { return trimmed.compare(word, Qt::CaseInsensitive) == 0; };
    // Length and reserved words are judged after trimming, and case is ignored: " bye " is
    // refused, while "Byer" passes.
    return !trimmed.isEmpty() && trimmed.size() <= decltype(PlayerRecord::Alias)::Capacity && !reserved("Bye") &&
           !reserved("N/A") && FirstOutsideCodePage(trimmed).isEmpty() &&
           std::ranges::all_of(trimmed, [](QChar character) { return character.isPrint(); });
}

} // namespace tournament
