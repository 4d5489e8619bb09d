#pragma once

#include "base/color.h"
#include "base/twips.h"
#include "base/typeface.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// What a report has drawn, in twips from the top left corner of the page.

namespace reports {

struct PagePoint {
    double X = 0;
    double Y = 0;

    bool operator==(const PagePoint&) const = default;
};

enum class LineStyle { Solid, Dashed, Dotted };

struct Pen {
    Color Ink = Black;
    int Width = 1;
    LineStyle Style = LineStyle::Solid;
};

struct TextMark {
    QString Text;
    /// Its top left corner.
    PagePoint At;
    double Width = 0;
    Typeface Font;
    Color Ink;
};

struct LineMark {
    PagePoint From;
    PagePoint To;
    Pen Stroke;
};

struct BoxMark {
    PagePoint TopLeft;
    PagePoint BottomRight;
    Pen Stroke;
    std::optional<Color> Fill;
};

struct PictureMark {
    enum Origin { Art, File };

    Origin From = Art;
    /// The name of a piece of art, or a path.
    QString Source;
    TwipsRect Place;
};

using Mark = std::variant<TextMark, LineMark, BoxMark, PictureMark>;

/// Later marks cover earlier ones.
using Page = std::vector<Mark>;

} // namespace reports
