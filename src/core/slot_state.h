#pragma once

#include "base/color.h"

#include <QString>

#include <array>
#include <cstdint>

/// The state of a bracket slot, by the code that the tournament file holds.
enum class SlotState : std::int16_t {
    NotInUse = 1,
    PlayerBye = 2,
    MatchToCome = 3,
    InProgress = 4,
    Waiting = 5,
    Finished = 6,
    ByePosition = 7,
};

/// The states in the order of their colour roles, which is not that of their codes.
inline constexpr std::array SlotRoles{SlotState::PlayerBye,  SlotState::MatchToCome, SlotState::InProgress,
                                      SlotState::Waiting,    SlotState::Finished,    SlotState::NotInUse,
                                      SlotState::ByePosition};

/// One colour per role.
using SlotColors = std::array<Color, SlotRoles.size()>;

/// An unknown code takes the role of "Not in use".
int RoleOf(SlotState state);
QString CaptionOf(SlotState state);
