#pragma once

#include "reports/page.h"

namespace reports {

constexpr Color BoxGrey = Rgb(235, 235, 235);

/// What only the window system can tell a report.
class Metrics {
public:
    virtual ~Metrics() = default;

    /// In twips, and the same on screen and on paper.
    virtual double TextWidth(const QString& text, const Typeface& font) const = 0;
    /// Nothing when the file holds no picture.
    virtual std::optional<TwipsSize> PictureSize(const QString& path) const = 0;
};

/// The surface that every report draws on, in twips. It records the pages, which then go to the preview, to a
/// printer or to a test. Font, pen, fill and position last from one call to the next.
class PrintTarget {
public:
    PrintTarget(TwipsSize size, const Metrics& metrics) : size_(size), metrics_(&metrics) {}

    Typeface Font{Face::Courier, 8};
    Color ForeColor = Black;
    /// What boxes are filled with; nothing leaves them open.
    std::optional<Color> Fill = BoxGrey;
    int DrawWidth = 1;
    LineStyle DrawStyle = LineStyle::Solid;
    /// The top left corner of the next text.
    PagePoint Current;

    TwipsSize Size() const { return size_; }
    double Width() const { return size_.Width; }
    double Height() const { return size_.Height; }
    double TextWidth(const QString& text) const { return metrics_->TextWidth(text, Font); }
    std::optional<TwipsSize> PictureSize(const QString& path) const { return metrics_->PictureSize(path); }

    /// Both move to the start of the next line.
    void Print(const QString& text);
    void Print(const QString& text, PagePoint at);

    /// Lines and outlines take `ForeColor` unless they are given a colour.
    void Line(PagePoint from, PagePoint to, std::optional<Color> ink = {});
    void Box(PagePoint corner, PagePoint opposite, std::optional<Color> ink = {});

    void PaintArt(const QString& name, const TwipsRect& place);
    void PaintFile(const QString& path, const TwipsRect& place);

    /// The next page comes into being with its first mark, so no page is ever blank.
    void NewPage();

    const std::vector<Page>& Pages() const { return pages_; }

private:
    void Put(Mark mark);
    Pen PenOf(std::optional<Color> ink) const { return {ink.value_or(ForeColor), DrawWidth, DrawStyle}; }

    TwipsSize size_;
    const Metrics* metrics_;
    std::vector<Page> pages_;
    bool pageOpen_ = false;
};

} // namespace reports
