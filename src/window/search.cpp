/*
 * Supplies the player search with the names to offer and with the slots where a typed text occurs.
 */
#include "window/search.h"

namespace window {

QStringList SearchableAliases(const AppState& state) {
    QStringList aliases;
    // Before the draw the count is 0 and the list comes out empty.
    const int count = state.mytour.IsDrawn() ? state.EntryCount() : 0;
    for (int position = 1; position <= count; ++position)
        aliases << state.mytour.RosterAlias[position].Trimmed();
    return aliases;
}

std::vector<int> SlotsMatching(const AppState& state, const QString& text) {
    constexpr std::size_t Most = 30;
    const QString key = text.trimmed();
    const bool large = state.Bracket64();
    std::vector<int> found;
    for (int slot = 1; slot <= SlotCount && found.size() < Most; ++slot) {
        // On the smaller chart slots 65 to 128 and those from 193 up count: 64 and 192 are passed
        // over, 128 and 193 are searched.
        const bool onChart = large || (slot > 64 && slot <= 128) || slot > 192;
        if (onChart && state.mytour.NameAt(slot).contains(key, Qt::CaseInsensitive))
            found.push_back(slot);
    }
    return found;
}

} // namespace window
