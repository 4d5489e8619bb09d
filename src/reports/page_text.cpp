#include "reports/page_text.h"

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
        if (target.TextWidth(text.left(i + 1)) > width) {
            // The blank carried over from the last break is no place for another.
            const qsizetype end = blank > 0 ? blank : std::max<qsizetype>(i, 1);
            return LineBreak{end, end};
        }
    }
    return std::nullopt;
}

} // namespace

void PF(PrintTarget& target, const QString& text, Placement placement, double points, Weight weight, double y) {
    target.Font.Points = points;
    target.Font.Bold = weight;
    const double anchor = placement.X + placement.PageShare * target.Width();
    target.Print(text, {anchor - placement.TextShare * target.TextWidth(text), y});
}

void PrintFitted(PrintTarget& target, const QString& text, Placement placement, double points, Weight weight, double y,
                 double room) {
    target.Font.Points = points;
    target.Font.Bold = weight;
    const double width = target.TextWidth(text);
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
    return (target.Width() - target.TextWidth(text)) / 2 - LeftMargin.X - Gap;
}

double PrintWrapped(PrintTarget& target, const QString& text, PagePoint at, double width, double step) {
    QString rest = text;
    while (const auto lineBreak = FirstBreak(target, rest, width)) {
        target.Print(rest.left(lineBreak->Printed), at);
        rest.remove(0, lineBreak->Consumed);
        at.Y += step;
    }
    target.Print(rest, at);
    return at.Y + step;
}

} // namespace reports
