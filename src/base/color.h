/*
 * Keeps a colour in a single number, with functions to build it from its parts and read them back.
 */
#pragma once

#include <cstdint>

/// A colour as the files hold it: 0xBBGGRR, blue first.
struct Color {
    std::int32_t Bgr = 0;

    constexpr int Red() const { return Bgr & 0xFF; }
    constexpr int Green() const { return Bgr >> 8 & 0xFF; }
    constexpr int Blue() const { return Bgr >> 16 & 0xFF; }

    bool operator==(const Color&) const = default;

    constexpr void Fields(auto&& visit) { visit(Bgr); }
};

// The parts are not masked, so each must lie within 0 to 255. Rgb(1, 2, 3) gives 0x030201, from
// which Red() reads 1.
constexpr Color Rgb(int red, int green, int blue) {
    return {blue << 16 | green << 8 | red};
}

constexpr Color Black = Rgb(0, 0, 0);
constexpr Color LightGrey = Rgb(224, 224, 224);
constexpr Color White = Rgb(255, 255, 255);
