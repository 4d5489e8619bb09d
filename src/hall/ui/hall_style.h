#pragma once

#include "toolkit/form.h"

// What the panels of the hall window have in common.

namespace hall {

constexpr Color WindowGrey = LightGrey;
constexpr Color HeadingGreen = Rgb(0, 64, 0);

constexpr Typeface TextFont{.Family = Face::Serif};
constexpr Typeface SmallBoldFont{.Points = 6.75, .Bold = true};

constexpr toolkit::CaptionStyle TextStyle{TextFont};
constexpr toolkit::CaptionStyle LongTextStyle{{Face::Serif, 7.5}};
constexpr toolkit::CaptionStyle HeadingStyle{{Face::Serif, 9.75, true}, HeadingGreen, Qt::AlignCenter};

} // namespace hall
