/*
 * Maps slot states to colour roles and captions, both by position in `SlotRoles`.
 */
#include "core/slot_state.h"

#include <algorithm>

int RoleOf(SlotState state) {
    const auto* role = std::ranges::find(SlotRoles, state);
    // Recurses only once, since `NotInUse` is in the table: code 9 gives role 5.
    return role == SlotRoles.end() ? RoleOf(SlotState::NotInUse) : static_cast<int>(role - SlotRoles.begin());
}

QString CaptionOf(SlotState state) {
    constexpr std::array Captions{"Player's Bye", "Match to come", "In progress", "Waiting",
                                  "Finished",     "Not in use",    "Bye position"};
    return Captions[RoleOf(state)];
}
