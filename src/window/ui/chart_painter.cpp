/*
 * Paints the chart in fixed layers, from race lines and connectors through letters, labels and
 * slots to the marks, so that a later layer covers an earlier one. The painter object lives for
 * one call and holds references into the scene, which must stay unchanged meanwhile. Each layer
 * tests its rectangles against the requested area and skips what does not touch it. Font and pen
 * carry over from one layer to the next, so each layer that writes text sets its own first.
 */
#include "window/ui/chart_painter.h"

#include "bracket/slots.h"
#include "toolkit/art.h"
#include "toolkit/hairline.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"

#include <QPainter>

namespace window {

using namespace toolkit;

namespace {

constexpr Color LetterStroke{0x00C0C0};

QFont SizedFont(Face face, int pixels, bool bold) {
    QFont font = ToQFont({.Family = face, .Bold = bold});
    font.setPixelSize(pixels);
    return font;
}

/// Black, but for the darkest grounds.
QColor InkOn(const QColor& ground) {
    // The weights add up to 100, so the result runs from 0 to 255. Pure red gives 30 * 255 / 100 =
    // 76 and takes light ink, while pure green gives 150 and takes black.
    const int brightness = (30 * ground.red() + 59 * ground.green() + 11 * ground.blue()) / 100;
    return brightness < 100 ? QColor(0xD8, 0xD8, 0xD8) : QColor(Qt::black);
}

class ChartPainter {
public:
    ChartPainter(QPainter& painter, const QRect& area, const ChartScene& scene)
        : painter_(painter), area_(area), scene_(scene), tour_(scene.State.mytour), layout_(scene.Layout),
          scheme_(SchemeOf(scene.State.mysettings)), large_(layout_.Form.Bracket64) {}

    void Paint() {
        PaintRaceLines();
        for (const ChartLine& line : layout_.Connectors)
            Stroke(line, scheme_.Lines);
        PaintLetters();
        if (!layout_.Form.Squeezed)
            PaintLoserLabels();
        PaintSlots();
        for (const ChartMark& mark : scene_.Marks)
            if (const QRect place = ToQRect(mark.Place); place.intersects(area_))
                PaintArt(painter_, place, mark.Art);
    }

private:
    /// Every line of the chart is level or upright, and so is a thin rectangle.
    void Stroke(const ChartLine& line, Color color) {
        const QPoint from = ToQPoint(line.From);
        const QPoint to = ToQPoint(line.To);
        // The ends may come in either order. The thin side comes out of the subtraction as 0 and
        // is raised to 1: a level line from x 10 to x 50 becomes 40 by 1 pixels.
        const QRect stroke(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(1, qAbs(to.x() - from.x())),
                           std::max(1, qAbs(to.y() - from.y())));
        if (stroke.intersects(area_))
            FillHairline(painter_, stroke, ToQColor(color));
    }

    void PaintRaceLines() {
        if (tour_.Racing() != RaceMode::ByRound || !scene_.State.mysettings.ShowRaceLines)
            return;
        // Slots are numbered from 1. A slot without a place in this layout is never asked for its
        // race line, and one that has a place may still have no line.
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (const auto line = layout_.Slots[slot] ? layout_.RaceLine(slot) : std::nullopt)
                Stroke(*line, RaceColors[bracket::RoundOfPosition(slot)]);
    }

    void PaintLetters() {
        constexpr QSize Room{22, 9};
        painter_.setFont(SizedFont(Face::Sans, 9, false));
        for (const DropInLetter& letter : layout_.Letters) {
            const bool loserSide = letter.Slot > 128;
            if (loserSide) {
                // The stroke runs 60 units to the left of the letter, at 45 below its top. It lies
                // outside the letter's room, so it relies on the area test in Stroke and comes
                // before the test of the room.
                const int y = letter.At.Y + 45;
                Stroke({{letter.At.X - 60, y}, {letter.At.X, y}}, LetterStroke);
            }
            if (const QRect room(ToQPoint(letter.At), Room); room.intersects(area_)) {
                painter_.setPen(ToQColor(loserSide ? scheme_.LoserLetters : scheme_.WinnerLetters));
                // This form of drawText takes the baseline, not the top, hence the 7 pixels down
                // into a room of 9.
                painter_.drawText(room.left() + 1, room.top() + 7, bracket::DropInLabel(letter.Number, large_));
            }
        }
    }

    void PaintLoserLabels() {
        painter_.setFont(SizedFont(Face::Sans, 9, false));
        painter_.setPen(ToQColor(scheme_.LoserLabels));
        for (const auto& [slot, label] : scene_.LoserLabels) {
            const auto side = slot == 125 || slot == 253 ? Qt::AlignRight : Qt::AlignLeft;
            if (const QRect room = ToQRect(layout_.LoserLabelRoom(slot)); room.intersects(area_))
                painter_.drawText(room, side | Qt::AlignVCenter | Qt::TextDontClip, label);
        }
    }

    void PaintSlots() {
        // The font is set once for all slots, and PaintSlot measures names with whatever font the
        // painter holds, so this must come before the loop.
        painter_.setFont(large_ ? SizedFont(Face::Terminal, 9, true) : SizedFont(Face::Serif, 13, false));
        const SlotColors colors = StatusColors(scene_.State.mysettings);
        for (int slot = 1; slot <= SlotCount; ++slot) {
            // A blinking slot in its dark phase is left out altogether, so what lies beneath shows
            // through.
            if (!layout_.Slots[slot] || scene_.Blinking.IsDark(slot))
                continue;
            const QRect face = FaceOf(slot);
            if (!face.intersects(area_))
                continue;
            if (scene_.RacesShown) {
                const int round = bracket::RoundOfPosition(slot);
                PaintSlot(face, RaceColors[round], QString("Race->%1").arg(tour_.RaceTable[round]));
            } else {
                const int dropIn = bracket::DropInIndex(slot);
                // Index 0 or less means that the slot has no entry in KnockOutShown, so it must be
                // ruled out before the lookup. Where the flag is set the name is left out, but the
                // ground is still painted.
                const bool underMark = dropIn > 0 && tour_.KnockOutShown[dropIn];
                PaintSlot(face, colors[RoleOf(tour_.SlotState[slot])], underMark ? "" : tour_.NameAt(slot));
            }
        }
    }

    /// The two slots of a first-round pair share the rows in which they overlap, so that both names can be read.
    QRect FaceOf(int slot) const {
        // The slot must have a place in the layout, which PaintSlots has checked before it calls.
        const QRect face = ToQRect(*layout_.Slots[slot]);
        if (slot > 64)
            return face;
        // The odd slot gives up its bottom row and the even one its top row: of slots 1 and 2, the
        // first ends one pixel higher and the second begins one lower.
        return slot % 2 ? face.adjusted(0, 0, 0, -1) : face.adjusted(0, 1, 0, 0);
    }

    void PaintSlot(const QRect& face, Color color, const QString& name) {
        const QColor ground = ToQColor(color);
        painter_.fillRect(face, ground);
        painter_.fillRect(face.left(), face.bottom(), face.width(), 1, ground.darker(160));
        if (name.isEmpty())
            return;

        painter_.setPen(InkOn(ground));
        // With small type the baseline is 1 pixel above the bottom row, otherwise 3, and a face
        // under 10 pixels high lowers it by one. A 9-pixel face with its bottom at 20 and the
        // larger type gives 20 - 3 + 1 = 18.
        const int baseline = face.bottom() - (large_ ? 1 : 3) + (face.height() < 10 ? 1 : 0);
        const int room = face.width() - 2;
        const int width = painter_.fontMetrics().horizontalAdvance(name);
        if (width <= room) {
            // Adding 1 before halving sends an odd spare pixel to the left: a name of 37 in a face
            // of 42 starts 3 pixels in.
            painter_.drawText(face.left() + (face.width() - width + 1) / 2, baseline, name);
            return;
        }
        // A name of wide letters is narrowed, not cut.
        painter_.save();
        // The origin moves to the start of the baseline first, so that the scaling leaves that
        // point where it is. Only the width shrinks: a name of 50 in a room of 40 is drawn at 0.8.
        // Without the restore, the slots that follow would be moved and narrowed too.
        painter_.translate(face.left() + 1, baseline);
        painter_.scale(static_cast<double>(room) / width, 1);
        painter_.drawText(0, 0, name);
        painter_.restore();
    }

    QPainter& painter_;
    QRect area_;
    const ChartScene& scene_;
    const TourRecord& tour_;
    const ChartLayout& layout_;
    const Scheme& scheme_;
    bool large_;
};

} // namespace

void PaintChart(QPainter& painter, const QRect& area, const ChartScene& scene) {
    ChartPainter(painter, area, scene).Paint();
}

} // namespace window
