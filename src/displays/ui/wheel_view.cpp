/*
 * Paints a wheel that it neither owns nor changes. The constructor keeps a reference, so the Wheel
 * must outlive the widget, and its owner must ask for a repaint after changing it. paintEvent
 * moves the origin to the centre, and slices, pegs and numbers are then placed by the wheel's own
 * angles.
 */
#include "displays/ui/wheel_view.h"

#include "toolkit/art.h"
#include "toolkit/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace displays {

using namespace toolkit;

namespace {

constexpr int Radius = 225;
constexpr int HubRadius = 20;
constexpr int PegRadius = 4;
constexpr Color Outline{0x0000FF};

/// From the centre of the wheel.
QPointF Polar(double angle, double distance) {
    // fromPolar counts counterclockwise with y growing downwards, as arcTo does, so Polar(90, 225)
    // is (0, -225), the top of the rim.
    return QLineF::fromPolar(distance, angle).p2();
}

} // namespace

WheelView::WheelView(const Wheel& wheel, QWidget* parent) : QWidget(parent), wheel_(wheel) {
    setObjectName("picWindow");
    setFont(ToQFont({.Points = 12, .Bold = true}));
}

QRect WheelView::WheelArea() const {
    // 225 + 4 + 2 = 231: the pegs stand on the rim and stick out by their own radius, and 2 more
    // leaves room for their outline. The halved width and height must match the origin set in
    // paintEvent.
    constexpr int Reach = Radius + PegRadius + 2;
    return {width() / 2 - Reach, height() / 2 - Reach, 2 * Reach, 2 * Reach};
}

Color WheelView::SegmentColor(int index) {
    constexpr std::array Palette{0xCAF4DF, 0xA3EDC8, 0x7DE6B1, 0x55DD99, 0x27C576, 0x25B86F, 0x1F9A5C, 0xECFBF3};
    return {Palette[index % Palette.size()]};
}

void WheelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintArt(painter, rect(), "wheel-background");
    // SegmentAngle divides by the number of candidates, so an empty wheel must stop here.
    if (wheel_.Candidates().empty())
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QPoint(width() / 2, height() / 2));
    PaintSegments(painter);
    PaintNumbers(painter);

    painter.setPen(Qt::white);
    // A pattern brush leaves its gaps unpainted, so the black disc has to go down first.
    for (const QBrush& brush : {QBrush(Qt::black), QBrush(ToQColor({0x808000}), Qt::DiagCrossPattern)}) {
        painter.setBrush(brush);
        painter.drawEllipse(QPoint(), HubRadius, HubRadius);
    }
    PaintArt(painter, {-10, -Radius - 14, 20, 20}, "wheel-pointer");
}

void WheelView::PaintSegments(QPainter& painter) const {
    const int count = static_cast<int>(wheel_.Candidates().size());
    painter.setPen(ToQColor(Outline));
    for (int index = 0; index < count; ++index) {
        QPainterPath slice;
        // The path starts at the origin, so arcTo first draws the edge out to the rim, and closing
        // it draws the edge back.
        slice.arcTo(-Radius, -Radius, 2 * Radius, 2 * Radius, wheel_.StartAngle(index), wheel_.SegmentAngle());
        slice.closeSubpath();
        painter.setBrush(ToQColor(SegmentColor(index)));
        painter.drawPath(slice);
    }
    // Pegs sit on the borders between slices. In the first loop the next slice would cover half of
    // a peg.
    for (int index = 0; index < count; ++index) {
        painter.setBrush(ToQColor(SegmentColor((index + 2) % count)));
        painter.drawEllipse(Polar(wheel_.StartAngle(index), Radius), PegRadius, PegRadius);
    }
}

void WheelView::PaintNumbers(QPainter& painter) const {
    // With a full field a segment is barely as wide as two digits.
    constexpr std::size_t CrowdedWheel = 48;
    if (wheel_.Candidates().size() > CrowdedWheel)
        painter.setFont(ToQFont({.Points = 9.75, .Bold = true}));
    painter.setPen(Qt::black);
    for (int index = 0; const int position : wheel_.Candidates()) {
        QRectF box(0, 0, 40, 20);
        box.moveCenter(Polar(wheel_.StartAngle(index++) + wheel_.SegmentAngle() / 2, Radius - 20));
        painter.drawText(box, Qt::AlignCenter, QString::number(position));
    }
}

} // namespace displays
