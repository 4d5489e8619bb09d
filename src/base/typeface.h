#pragma once

enum class Face {
    Sans,     ///< Arial, Tahoma and the small sans faces
    Serif,    ///< Times and the other serif faces
    Courier,  ///< fixed columns
    Terminal, ///< the names on the chart
};

/// A font, described without a window so that rules and reports can choose one.
struct Typeface {
    Face Family = Face::Sans;
    double Points = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const Typeface&) const = default;
};
