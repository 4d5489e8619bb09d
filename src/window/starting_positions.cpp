/*
 * Lets the operator exchange two players by dragging one name onto another in the starting
 * line-up. MayPickUp runs when the drag begins and checks the dragged player;
 * SwapStartingPositions runs at the drop and checks only the target, so it relies on the first
 * call having been made. The exchange goes by name, not by slot, and covers the chart and the
 * tables alike.
 */
#include "window/starting_positions.h"

#include "bracket/live_bracket.h"
#include "play/tables.h"
#include "tournament/saving.h"

namespace window {
namespace {

bool IsStartingSlot(const AppState& state, int slot) {
    // With the large bracket 64 is the last starting slot, otherwise 96.
    return slot <= (state.Bracket64() ? 64 : 96);
}

bool IsNobody(const Text<8>& name) {
    return name.IsBlank() || name.Trimmed() == bracket::ByeName;
}

/// True, after telling the operator, when the player has completed a match.
bool RefuseIfPlayed(AppState& state, const QString& alias) {
    const TourRecord& tour = state.mytour;
    for (int slot = 1; slot < SlotCount; ++slot) {
        // A slot passed with a bye is in state PlayerBye, not Finished, and so doesn't bar the
        // player.
        if (!bracket::IsFinalSlot(slot) && tour.SlotState[slot] == SlotState::Finished && tour.NameAt(slot) == alias) {
            state.prompts.Tell(alias + " has already completed a match, cannot be switched.");
            return true;
        }
    }
    return false;
}

/// Empty when neither is seated, or both at the same table.
QString SeatsNote(const AppState& state, const QString& dragged, const QString& target) {
    const auto first = play::TableOf(state.mytour, dragged);
    const auto second = play::TableOf(state.mytour, target);
    const auto named = [&](int table) { return QString("%1 # %2").arg(state.presentation.TableNoun).arg(table + 1); };
    // Two empty results are equal as well, which covers the case where neither is seated.
    if (first == second)
        return {};
    if (first && second)
        return "Note that a player swap will also occur at " + named(*first) + " and " + named(*second);
    return "Note that a swap will also occur at " + named(first ? *first : *second);
}

// Replaces each occurrence in one pass. Each entry is judged by its old value, so no placeholder
// is needed: Ann, Bob, Ann becomes Bob, Ann, Bob.
void Exchange(auto& names, const QString& one, const QString& other) {
    for (Text<8>& name : names)
        if (const QString alias = name.Trimmed(); alias == one || alias == other)
            name = alias == one ? other : one;
}

} // namespace

bool MayPickUp(AppState& state, int slot) {
    if (IsNobody(state.mytour.SlotName[slot]))
        return false;
    if (IsStartingSlot(state, slot))
        return !RefuseIfPlayed(state, state.mytour.NameAt(slot));
    state.prompts.Tell(
        "To declare winner/defeated please right click.  You may switch a player's starting position (if "
        "no subsequent matchs are complete) by dragging its name from the starting line-up (1st level) "
        "over another player.  You may also 'Right click' a name at any level for more game options...");
    return false;
}

void SwapStartingPositions(AppState& state, int from, int to) {
    TourRecord& tour = state.mytour;
    const QString dragged = tour.NameAt(from);
    const QString target = tour.NameAt(to);
    if (from == to || RefuseIfPlayed(state, target))
        return;
    if (IsNobody(tour.SlotName[to]) || !IsStartingSlot(state, to)) {
        state.prompts.Tell(
            "Swapping positions can only occur in the center bracket-column, and between valid players.");
        return;
    }

    // Worked out before the exchange, while the tables still hold the old names. It only informs;
    // the swap goes ahead regardless.
    if (const QString note = SeatsNote(state, dragged, target); !note.isEmpty())
        state.prompts.Tell(note);
    Exchange(tour.SlotName, dragged, target);
    Exchange(tour.TablePlayer1, dragged, target);
    Exchange(tour.TablePlayer2, dragged, target);
    emit state.TourChanged();
    tournament::AutoSave(state);
}

} // namespace window
