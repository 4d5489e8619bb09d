/*
 * Holds the two colour sets of the chart and picks one from the settings, so that painting code
 * asks SchemeOf for its colours and need not test the background itself.
 */
#pragma once

#include "core/color_presets.h"

namespace window {

/// The colours of the chart on its dark or its light background.
struct Scheme {
    // The name of the background picture, which Chart::paintEvent hands to Art.
    const char* Art;
    Color Ground;
    Color Lines;
    Color LoserLetters;
    Color WinnerLetters;
    Color LoserLabels;
    Color BoxGround;
    Color BoxText;
    Color Headline;
};

constexpr Scheme DarkScheme{.Art = "chart-dark",
                            .Ground = Black,
                            .Lines = LightBackColor,
                            .LoserLetters = {0xC0C000},
                            .WinnerLetters = {0x00C0C0},
                            .LoserLabels = {0xC0C0C0},
                            .BoxGround = Black,
                            .BoxText = {0x15D54F},
                            .Headline = {0x4AA1C9}};

// Both kinds of letters share one colour here, whereas the dark scheme tells them apart.
// Designated initialisers must follow the order of the fields in Scheme.
constexpr Scheme LightScheme{.Art = "chart-light",
                             .Ground = LightBackColor,
                             .Lines = Black,
                             .LoserLetters = {0x004000},
                             .WinnerLetters = {0x004000},
                             .LoserLabels = {0x404040},
                             .BoxGround = {0xE6E6E6},
                             .BoxText = {0x004000},
                             .Headline = {0x2F4312}};

inline bool IsDark(const SettingsRecord& settings) {
    // Any value but 0 counts as dark.
    return settings.Background != 0;
}

inline const Scheme& SchemeOf(const SettingsRecord& settings) {
    return IsDark(settings) ? DarkScheme : LightScheme;
}

} // namespace window
