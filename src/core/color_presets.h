#pragma once

#include "core/settings.h"
#include "core/slot_state.h"

constexpr int CustomPreset = 5;

/// The chart's background in the light scheme.
constexpr Color LightBackColor{0xF0F0F0};

/// The colours of the race lines and round labels, for rounds 1 to 6.
inline constexpr std::array<Color, 7> RaceColors{
    {{}, {0x00C000}, {0x0000FF}, {0x00C0C0}, {0x3F85E4}, {0xFF0000}, {0xC7BEB6}}};

/// The colours of preset 0 to 4, or of `CustomPreset`. An unknown preset gives the first.
SlotColors PresetColors(const SettingsRecord& settings, int preset);

/// The colours in use.
SlotColors StatusColors(const SettingsRecord& settings);
Color StatusColor(const SettingsRecord& settings, SlotState state);

bool AreDistinct(const SlotColors& colors);

/// `picked`, nudged as little as needed to differ from the colour of every role but `role`.
Color MakeDistinct(Color picked, const SlotColors& colors, int role);
