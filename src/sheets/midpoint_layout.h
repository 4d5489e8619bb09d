#pragma once

// The layout that centres each box on the pair that feeds it. The winners' side grows from the middle of the page to
// the right, the losers' side to the left.

#include "sheets/drawing.h"

#include <array>

namespace sheets {

/// Offsets are from a box's top left corner.
struct MidpointStyle {
    TwipsSize Box;
    /// The left edge of each winners' round, the winners' champion and the last column; a 32-player sheet leaves the
    /// first out with a 0.
    std::array<int, 8> WinnersColumns;
    /// The left edge of each losers' round; a 32-player sheet leaves the first two out.
    std::array<int, 10> LosersColumns;
    /// What the heights of the first round and of the finals are counted from.
    int Top;
    int LosersChampionDepth;
    /// How much narrower the boxes of the first drop-ins are drawn.
    int DropInTrim = 0;
    TwipsPoint NameOffset;
    int LabelDepth;
    /// Up to the fourth round, and after it.
    std::array<int, 2> WinnersLabelOffsets;
    /// Beside the first drop-ins, and beside the later ones.
    std::array<int, 2> LosersLabelOffsets;
};

inline constexpr MidpointStyle LetterTour64{
    .Box = {765, 150},
    .WinnersColumns = {6680, 7445, 8030, 8630, 9230, 9830, 10430, 11030},
    .LosersColumns = {5915, 5150, 4550, 3950, 3350, 2750, 2150, 1550, 950, 350},
    .Top = 1400,
    .LosersChampionDepth = 9820,
    .DropInTrim = 45,
    .NameOffset = {30, 15},
    .LabelDepth = 15,
    .WinnersLabelOffsets = {-225, -195},
    .LosersLabelOffsets = {795, 795},
};

inline constexpr MidpointStyle LetterTour32{
    .Box = {840, 225},
    .WinnersColumns = {0, 6410, 7250, 7985, 8720, 9455, 10190, 10925},
    .LosersColumns = {0, 0, 5570, 4835, 4100, 3365, 2630, 1895, 1160, 545},
    .Top = 1400,
    .LosersChampionDepth = 9782,
    .NameOffset = {30, 15},
    .LabelDepth = 45,
    .WinnersLabelOffsets = {-225, -195},
    .LosersLabelOffsets = {855, 855},
};

inline constexpr MidpointStyle TabloidTour32{
    .Box = {1110, 270},
    .WinnersColumns = {0, 9345, 10455, 11580, 12705, 13830, 14955, 16080},
    .LosersColumns = {0, 0, 8235, 7110, 5985, 4860, 3735, 2610, 1485, 360},
    .Top = 2700,
    .LosersChampionDepth = 9880,
    .DropInTrim = 60,
    .NameOffset = {60, 15},
    .LabelDepth = 45,
    .WinnersLabelOffsets = {-390, -390},
    .LosersLabelOffsets = {1110, 1200},
};

inline constexpr MidpointStyle LetterChart32{
    .Box = {1080, 270},
    .WinnersColumns = {0, 8155, 9235, 10180, 11125, 12070, 13015, 13960},
    .LosersColumns = {0, 0, 7075, 5980, 5035, 4090, 3145, 2200, 1255, 460},
    .Top = 1350,
    .LosersChampionDepth = 9880,
    .DropInTrim = 60,
    .NameOffset = {60, 45},
    .LabelDepth = 45,
    .WinnersLabelOffsets = {-195, -195},
    .LosersLabelOffsets = {1095, 1095},
};

/// The style must be one for the form's size.
Drawing LayOut(const MidpointStyle& style, const SheetForm& form);

} // namespace sheets
