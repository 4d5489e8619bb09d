/*
 * Draws the marks of a page through QPainter, in twips. PaintPage visits the marks in their order,
 * so a later mark covers an earlier one, and overload resolution picks the Paint that fits each
 * mark's type. TwipsFont serves both the metrics and the text drawing, which keeps a measured text
 * as wide as the painted one. The painter's state carries over from mark to mark, so an overload
 * sets the pen, brush or font that it depends on.
 */
#include "reports/ui/page_painter.h"

#include "hall/ui/hall_logo.h"
#include "toolkit/theme.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace reports {
namespace {

/// One pixel to the twip and no hinting, so that a text is as wide on every device.
QFont TwipsFont(const Typeface& typeface) {
    QFont font = toolkit::ToQFont(typeface);
    // The pixel size is a whole number, hence the rounding: 8.25 points at 20 twips each give 165.
    font.setPixelSize(qRound(typeface.Points * TwipsPerPoint));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

class FontMetrics final : public Metrics {
    double TextWidth(const QString& text, const Typeface& font) const override {
        return QFontMetricsF(TwipsFont(font)).horizontalAdvance(text);
    }

    std::optional<TwipsSize> PictureSize(const QString& path) const override {
        const QImage picture = hall::LoadLogo(path);
        if (picture.isNull())
            return std::nullopt;
        return TwipsSize{ToTwips(picture.width()), ToTwips(picture.height())};
    }
};

QPointF ToQPointF(PagePoint point) {
    return {point.X, point.Y};
}

/// Lines are a pixel wide on screen, where they are not smoothed, and finer on paper.
void TakePen(QPainter& painter, const Pen& pen) {
    constexpr int PrintedWidth = 8;
    // Indexed by the numeric value of the pen's style, so the order must follow that enumeration.
    // A value past the end makes at() throw.
    constexpr std::array Styles{Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    const bool onScreen = painter.paintEngine()->type() == QPaintEngine::Raster;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toolkit::ToQColor(pen.Ink), pen.Width * (onScreen ? TwipsPerPixel : PrintedWidth),
                        Styles.at(static_cast<int>(pen.Style)), Qt::SquareCap, Qt::MiterJoin));
}

void Paint(QPainter& painter, const TextMark& text) {
    const QFont font = TwipsFont(text.Font);
    painter.setFont(font);
    painter.setPen(toolkit::ToQColor(text.Ink));
    // drawText takes the baseline, while the mark holds the top of the text. With an ascent of
    // 180, a text at 1000 gets its baseline at 1180.
    painter.drawText(QPointF(text.At.X, text.At.Y + QFontMetricsF(font).ascent()), text.Text);
}

void Paint(QPainter& painter, const LineMark& line) {
    TakePen(painter, line.Stroke);
    painter.drawLine(ToQPointF(line.From), ToQPointF(line.To));
}

void Paint(QPainter& painter, const BoxMark& box) {
    TakePen(painter, box.Stroke);
    // A default QBrush paints nothing, so an unfilled box shows what lies beneath it and does not
    // inherit the fill of the box before.
    painter.setBrush(box.Fill ? QBrush(toolkit::ToQColor(*box.Fill)) : QBrush());
    painter.drawRect(QRectF(ToQPointF(box.TopLeft), ToQPointF(box.BottomRight)));
}

void Paint(QPainter& painter, const PictureMark& picture) {
    const QRectF place(picture.Place.Left, picture.Place.Top, picture.Place.Width, picture.Place.Height);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (picture.From == PictureMark::File)
        painter.drawImage(place, hall::LoadLogo(picture.Source));
    else
        QSvgRenderer(":/art/" + picture.Source + ".svg").render(&painter, place);
}

} // namespace

const Metrics& PaintedMetrics() {
    static const FontMetrics metrics;
    return metrics;
}

void PaintPage(QPainter& painter, const Page& page) {
    for (const Mark& mark : page)
        std::visit([&](const auto& shape) { Paint(painter, shape); }, mark);
}

} // namespace reports
