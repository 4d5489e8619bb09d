/*
 * Turns the stored preset number into a set of status colours, either a built-in row or the
 * operator's own, and helps to keep the colours of such a set apart. Every lookup goes through
 * `PresetColors`, so its fallback for a bad number holds for the colours in use as well.
 */
#include "core/color_presets.h"

#include <algorithm>

namespace {

constexpr Color Grey(int level) {
    return Rgb(level, level, level);
}

// The colours of a row stand in the order of the roles that `RoleOf` returns, so moving one gives
// it to another state.
constexpr std::array<SlotColors, CustomPreset> BuiltInPresets{{
    {Grey(128), Rgb(255, 98, 21), Rgb(255, 255, 0), Rgb(128, 255, 128), Grey(159), Grey(47), Grey(63)},
    {Grey(128), Rgb(187, 113, 135), Rgb(214, 167, 181), Rgb(228, 133, 63), Rgb(165, 165, 186), Grey(63), Grey(95)},
    {Grey(128), Rgb(0, 145, 0), Rgb(0, 255, 0), Rgb(255, 128, 128), Grey(159), Grey(47), Grey(63)},
    {Grey(128), Rgb(255, 128, 128), Rgb(255, 79, 79), Rgb(241, 133, 14), Grey(192), Grey(63), Rgb(64, 63, 63)},
    {Grey(111), Rgb(17, 136, 255), Rgb(0, 255, 255), Rgb(129, 129, 192), Grey(192), Grey(63), Grey(95)},
}};

} // namespace

SlotColors PresetColors(const SettingsRecord& settings, int preset) {
    if (preset == CustomPreset)
        return settings.CustomColors;
    // A damaged setting such as -1 or 7 would index outside the array, so it falls back to row 0.
    return BuiltInPresets[preset >= 0 && preset < CustomPreset ? preset : 0];
}

SlotColors StatusColors(const SettingsRecord& settings) {
    return PresetColors(settings, settings.ColorPreset);
}

Color StatusColor(const SettingsRecord& settings, SlotState state) {
    return StatusColors(settings)[RoleOf(state)];
}

bool AreDistinct(const SlotColors& colors) {
    return std::ranges::all_of(colors, [&](Color color) { return std::ranges::count(colors, color) == 1; });
}

// The role's own colour doesn't count as taken: if only `role` holds the colour, the test is 1 > 1
// and it is free, but if another role holds it too, 2 > 1 makes it taken. With values 100 and 101
// held by other roles, a pick of 100 becomes 102.
Color MakeDistinct(Color picked, const SlotColors& colors, int role) {
    const auto isTaken = [&](Color color) { return std::ranges::count(colors, color) > (colors[role] == color); };
    // The direction is chosen once: choosing it at every step could swing between two taken colours for ever.
    const int step = picked.Bgr > 65000 ? -1 : 1;
    while (isTaken(picked))
        picked.Bgr += step;
    return picked;
}
