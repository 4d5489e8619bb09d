/*
 * Paints a summary of the tournament on a card of fixed size, with a strip of switch boxes at its
 * foot for a mixed knock-out. Refresh decides whether the strip shows and schedules a repaint;
 * paintEvent then draws the game's picture and the text lines straight from the records, so no
 * copy of them is kept. The switch boxes are a section of their own and refresh themselves.
 */
#include "setup/ui/summary_card.h"

#include "setup/elimination.h"
#include "setup/event_texts.h"
#include "setup/summary.h"
#include "setup/ui/switch_boxes.h"
#include "toolkit/art.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"

#include <QPainter>

namespace setup {

using namespace toolkit;

namespace {

constexpr TwipsSize CardSize{3480, 4365};
constexpr Color StripColor{0xCCAFA6};
constexpr int Margin = 3;

/// Centres a line, and narrows its letters if it would be wider than `room`.
void PaintLine(QPainter& painter, const CardLine& line, int middle, int room) {
    painter.save();
    painter.setFont(ToQFont(line.Type));
    const QFontMetricsF metrics(painter.font());
    const qreal width = metrics.horizontalAdvance(line.Text);
    // The origin moves to the middle of the line, so the scaling draws both ends inward evenly. A
    // text 300 wide in a room of 240 is scaled by 0.8 and runs from -120 to 120 instead of -150 to
    // 150.
    painter.translate(middle, Margin + ToPixels(line.Top));
    if (width > room)
        painter.scale(room / width, 1);
    painter.setPen(ToQColor(line.Type.Bold ? DarkFelt : Charcoal));
    // drawText places the baseline, so the ascent is added to make `Top` the upper edge of the
    // letters.
    painter.drawText(QPoint(qRound(-width / 2), qRound(metrics.ascent())), line.Text);
    painter.restore();
}

} // namespace

SummaryCard::SummaryCard(AppState& state, QWidget* parent)
    : Section("picLock", state, parent), switchStrip_(Make<QWidget>("fraKnock", this)) {
    setFixedSize(ToQSize(CardSize));

    auto* switches = new SwitchBoxes("chkSwitch1", state, switchStrip_);
    for (int round = 0; const SwitchRound& point : SwitchRounds) {
        switches->Box(round++)->setToolTip(QString("%1 / Switching to single KO at %2 players (%3 each side)")
                                               .arg(point.Name)
                                               .arg(point.Players)
                                               .arg(point.Players / 2));
    }
    auto* strip = new QHBoxLayout(switchStrip_);
    strip->setContentsMargins(Margin, 1, Margin, 1);
    strip->addWidget(Caption("Mixed knock-out:"));
    strip->addWidget(switches);
    SetBackColor(switchStrip_, StripColor);

    DropMargins();
    // The stretch pushes the strip to the bottom edge, leaving the area above it to paintEvent.
    Rows()->addStretch();
    Rows()->addWidget(switchStrip_);
}

void SummaryCard::Refresh() {
    switchStrip_->setVisible(CardShowsSwitch(tour_));
    // The painted lines depend on the record as well, so a repaint is needed even when the strip
    // does not change.
    update();
}

void SummaryCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QRect ball;
    if (const QString art = GameArt(tour_); !art.isEmpty()) {
        ball = QRect({Margin, Margin}, Art(art).size());
        PaintArt(painter, ball, art);
    }
    for (const CardLine& line : SummaryLines(state_.myhall, tour_)) {
        // Lines that start beside the picture keep clear of it on both sides, which leaves them
        // centred on the card. A picture 40 pixels square has its right edge at 42, so `side` is
        // 45; without one the height is 0 and `side` is the margin.
        const int side = Margin + (ToPixels(line.Top) < ball.height() ? ball.right() : 0);
        PaintLine(painter, line, width() / 2, width() - 2 * side);
    }
}

} // namespace setup
