/*
 * Records what a report draws as marks in page lists instead of drawing at once. Each drawing call
 * builds a mark from the current font, pen or fill and hands it to `Put`, which opens a page when
 * none is open.
 */
#include "reports/print_target.h"

#include <algorithm>

namespace reports {

void PrintTarget::Print(const QString& text) {
    constexpr double Leading = 1.15;
    // A field that was never written holds NULs where a written one holds blanks.
    const QString shown = QString(text).replace(QChar::Null, u' ');
    if (!shown.isEmpty())
        Put(TextMark{shown, Current, TextWidth(shown), Font, ForeColor});
    // X goes back to 0 and Y down one line: 8 points give 8 * 20 * 1.15 = 184 twips. Empty text
    // moves down too.
    Current = {0, Current.Y + Font.Points * TwipsPerPoint * Leading};
}

void PrintTarget::Print(const QString& text, PagePoint at) {
    Current = at;
    Print(text);
}

void PrintTarget::Line(PagePoint from, PagePoint to, std::optional<Color> ink) {
    Put(LineMark{from, to, PenOf(ink)});
    Current = to;
}

void PrintTarget::Box(PagePoint corner, PagePoint opposite, std::optional<Color> ink) {
    const auto [left, right] = std::minmax(corner.X, opposite.X);
    const auto [top, bottom] = std::minmax(corner.Y, opposite.Y);
    Put(BoxMark{{left, top}, {right, bottom}, PenOf(ink), Fill});
    Current = opposite;
}

void PrintTarget::PaintArt(const QString& name, const TwipsRect& place) {
    Put(PictureMark{PictureMark::Art, name, place});
}

void PrintTarget::PaintFile(const QString& path, const TwipsRect& place) {
    Put(PictureMark{PictureMark::File, path, place});
}

void PrintTarget::NewPage() {
    pageOpen_ = false;
    Current = {};
}

void PrintTarget::Put(Mark mark) {
    // The first mark after `NewPage` adds the page, so two calls in a row still make one break.
    if (!std::exchange(pageOpen_, true))
        pages_.emplace_back();
    pages_.back().push_back(std::move(mark));
}

} // namespace reports
