#pragma once

#include "base/typeface.h"

class QWidget;

// Nine sections and the payout table share one narrow column, so their controls are smaller than the house style's.

namespace setup {

constexpr Typeface SectionType{.Points = 7.5};
constexpr Typeface HeadingType{.Points = 7.5, .Bold = true};
/// In pixels.
constexpr int RowHeight = 16;
constexpr int HelpMarkSize = 13;

/// Makes a control one row high, with small marks and narrow margins.
void MakeCompact(QWidget* control);

} // namespace setup
