/*
 * Places, shrinks and wraps text on a print target, measuring it in the target's current font. PF
 * places one line, and PrintFitted picks a size and leaves the placing to PF. The wrapping
 * functions share Wrapped, which cuts lines off the front of a text at the breaks FirstBreak
 * finds.
 */
#include "reports/page_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace reports {
namespace {

struct LineBreak {
    qsizetype Printed;
    qsizetype Consumed;
};

/// Nothing when all of `text` goes on one line.
std::optional<LineBreak> FirstBreak(const PrintTarget& target, const QString& text, double width) {
    qsizetype blank = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return LineBreak{i, i + 1};
        if (text[i] == u' ')
            blank = i;
        // If "ab c" is too wide in "ab cd", the break is at the blank, 2, and " cd" is carried on.
        // Without a blank the word is cut before the character that overflows, but at least one
        // character is taken, or Wrapped would loop for ever.
        if (target.TextWidth(text.left(i + 1)) > width) {
            // The blank carried over from the last break is no place for another.
            const qsizetype end = blank > 0 ? blank : std::max<qsizetype>(i, 1);
            return LineBreak{end, end};
        }
    }
    return std::nullopt;
}

QStringList Wrapped(const PrintTarget& target, QString text, double width) {
    QStringList lines;
    while (const auto lineBreak = FirstBreak(target, text, width)) {
        lines << text.left(lineBreak->Printed);
        text.remove(0, lineBreak->Consumed);
    }
    // The rest is added even when empty, so an empty text still counts as one line.
    return lines << text;
}

} // namespace

void PF(PrintTarget& target, const QString& text, Placement placement, double points, Weight weight, double y) {
    target.Font.Points = points;
    target.Font.Bold = weight;
    // Size and weight must be set by now, as the width depends on them. Centered on a width of
    // 12240 anchors at 6120, and a text 2000 wide starts at 5120.
    const double anchor = placement.X + placement.PageShare * target.Width();
    target.Print(text, {anchor - placement.TextShare * target.TextWidth(text), y});
}

void PrintFitted(PrintTarget& target, const QString& text, Placement placement, double points, Weight weight, double y,
                 double room) {
    target.Font.Points = points;
    target.Font.Bold = weight;
    const double width = target.TextWidth(text);
    // Rounded down to a twentieth of a point, so rounding can't push the text past the room. 14
    // points, 5000 wide in a room of 4000, becomes 11.2, and the next line lowers it by 28 twips
    // to keep it centred on the full-size line.
    const double fitting = width > room ? std::floor(points * TwipsPerPoint * room / width) / TwipsPerPoint : points;
    PF(target, text, placement, fitting, weight, y + (points - fitting) * TwipsPerPoint / 2);
    target.Font.Points = points;
}

double PageRoom(const PrintTarget& target) {
    constexpr int Edge = 300;
    return target.Width() - 2 * Edge;
}

double RoomBeside(const PrintTarget& target, const QString& text) {
    constexpr int Gap = 150;
    // Negative when the centred text reaches past the margin.
    return (target.Width() - target.TextWidth(text)) / 2 - LeftMargin.X - Gap;
}

double PrintWrapped(PrintTarget& target, const QString& text, PagePoint at, double width, double step) {
    for (const QString& line : Wrapped(target, text, width)) {
        target.Print(line, at);
        at.Y += step;
    }
    return at.Y;
}

void PrintWrappedAbove(PrintTarget& target, const QString& text, PagePoint at, double width, double step,
                       double bottom) {
    constexpr double Reduction = 0.95;
    constexpr double SmallestPoints = 6;
    const double points = target.Font.Points;
    const auto reducedStep = [&] { return step * target.Font.Points / points; };
    const auto fits = [&](const QString& form) {
        return at.Y + static_cast<double>(Wrapped(target, form, width).size()) * reducedStep() <= bottom;
    };

    QString shown = text;
    // Both rounds start again from the original text and full size. The second is reached when the
    // first has shrunk to the limit without fitting; if that fails too, the text is printed past
    // the bottom. The limit is tested before reducing, so 9 points can end at about 5.97.
    for (const char* lineEnd : {"\n", " "}) {
        if (fits(shown))
            break;
        shown = QString(text).replace(QRegularExpression("[\r\n]+"), lineEnd);
        target.Font.Points = points;
        while (!fits(shown) && target.Font.Points > SmallestPoints)
            target.Font.Points *= Reduction;
    }
    PrintWrapped(target, shown, at, width, reducedStep());
    target.Font.Points = points;
}

} // namespace reports
