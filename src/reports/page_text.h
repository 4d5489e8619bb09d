#pragma once

#include "reports/print_target.h"

namespace reports {

/// Where a line of text goes across the page. A plain number is the x of its left end.
struct Placement {
    constexpr Placement(double x, double textShare = 0, double pageShare = 0)
        : X(x), TextShare(textShare), PageShare(pageShare) {}

    double X;
    /// How much of the text lies left of the anchor.
    double TextShare;
    /// How much of the page's width is added to `X`.
    double PageShare;
};

constexpr Placement LeftMargin{500};
constexpr Placement Centered{0, 0.5, 0.5};
constexpr Placement RightMargin{-600, 1, 1};

constexpr Placement CenteredOn(double x) {
    return {x, 0.5};
}

constexpr Placement EndingAt(double x) {
    return {x, 1};
}

enum Weight : bool { Regular, Bold };

/// Prints one line with its top at `y`. Size and weight stay set; face and slant are the target's.
void PF(PrintTarget& target, const QString& text, Placement placement, double points, Weight weight, double y);

/// The same, in smaller type if the text would be wider than `room`.
void PrintFitted(PrintTarget& target, const QString& text, Placement placement, double points, Weight weight, double y,
                 double room);

/// The width that a centred line may take.
double PageRoom(const PrintTarget& target);

/// The width between the left margin and `text`, when that is centred in the current font.
double RoomBeside(const PrintTarget& target, const QString& text);

/// Breaks at blanks, and at every CR and every LF. Gives the y below the last line.
double PrintWrapped(PrintTarget& target, const QString& text, PagePoint at, double width, double step);

/// The same for typed text that must end above `bottom`. One that is too long loses its empty lines, then is set
/// smaller, and as a last resort runs on without its line ends.
void PrintWrappedAbove(PrintTarget& target, const QString& text, PagePoint at, double width, double step,
                       double bottom);

/// `count` hyphens.
inline QString Dashes(int count) {
    return {count, u'-'};
}

} // namespace reports
