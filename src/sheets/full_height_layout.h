#pragma once

// The 64-player layout that fills a page 11 inches high. Its heights are fixed, and a connector belongs to the box
// that it leads to.

#include "sheets/drawing.h"

#include <array>

namespace sheets {

/// Offsets are from a box's top left corner.
struct FullHeightStyle {
    /// The left edge of each winners' round, the winners' champion and the last column.
    std::array<int, 8> WinnersColumns;
    std::array<int, 10> LosersColumns;
    /// Of the first slot.
    int Top;
    /// Of names and labels.
    int TextDepth;
    /// For labels of two characters, and of three.
    std::array<int, 2> WinnersLabelOffsets;
    int LosersLabelOffset;
    /// The line from a box to its label.
    int Tick;
    /// Of the line between the two boxes of the losers' final.
    int LosersFinalOffset;
};

inline constexpr FullHeightStyle TabloidTour64{
    .WinnersColumns = {10000, 10945, 11875, 12805, 13735, 14665, 15595, 16525},
    .LosersColumns = {9055, 8125, 7195, 6265, 5335, 4405, 3475, 2545, 1615, 685},
    .Top = 1500,
    .TextDepth = 15,
    .WinnersLabelOffsets = {-405, -405},
    .LosersLabelOffset = 1035,
    .Tick = 105,
    .LosersFinalOffset = 0,
};

inline constexpr FullHeightStyle LetterChart64{
    .WinnersColumns = {6600, 7545, 8165, 8785, 9345, 9905, 10465, 11085},
    .LosersColumns = {5655, 5035, 4415, 3795, 3235, 2675, 2115, 1555, 935, 375},
    .Top = 1400,
    .TextDepth = 0,
    .WinnersLabelOffsets = {-270, -360},
    .LosersLabelOffset = 1005,
    .Tick = 75,
    .LosersFinalOffset = 310,
};

/// Draws all 255 slots, the second final's too, whether or not it is played.
Drawing LayOut(const FullHeightStyle& style, const SheetForm& form);

} // namespace sheets
