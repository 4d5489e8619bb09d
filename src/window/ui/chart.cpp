/*
 * Shows the bracket and turns mouse and drag events into signals about slots and marks. Refresh
 * derives the layout, marks and labels from the state whenever the tournament or the settings
 * change, and both painting and hit-testing work from these stored results. A blinking slot
 * repaints only its own rectangle.
 */
#include "window/ui/chart.h"

#include "toolkit/art.h"
#include "toolkit/drags.h"
#include "toolkit/placing.h"
#include "window/ui/chart_painter.h"

#include <QDropEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace window {

using namespace toolkit;

namespace {

/// The middle of the pixel, which lies within whatever is painted on it.
TwipsPoint PointOf(QPointF position) {
    const TwipsPoint corner = ToTwipsPoint(position.toPoint());
    return {corner.X + TwipsPerPixel / 2, corner.Y + TwipsPerPixel / 2};
}

} // namespace

Chart::Chart(AppState& state, const Blinker& blinker, QWidget* parent)
    : QWidget(parent), state_(state), blinker_(blinker), layout_(LayOutChart(FormOf(state, false))) {
    setObjectName("PicMain");
    // Qt then doesn't clear the background first, so paintEvent has to cover the widget itself;
    // the background picture does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events would arrive only while a button is held, and the cursor would
    // not change over the marks.
    setMouseTracking(true);
    setAcceptDrops(true);
    connect(&state, &AppState::TourChanged, this, &Chart::Refresh);
    connect(&state, &AppState::SettingsChanged, this, &Chart::Refresh);
    connect(&blinker, &Blinker::Flipped, this, &Chart::RepaintSlot);
    Refresh();
}

void Chart::SetSqueezed(bool squeezed) {
    // std::exchange stores the new value and returns the old one, so a call that changes nothing
    // costs no refresh.
    if (std::exchange(squeezed_, squeezed) != squeezed)
        Refresh();
}

void Chart::SetRacesShown(bool shown) {
    if (std::exchange(racesShown_, shown) != shown)
        update();
}

void Chart::Refresh() {
    // The layout depends on the form alone and is kept while that stays the same. The marks are
    // placed by the layout, so they are worked out after it.
    if (const ChartForm form = FormOf(state_, squeezed_); form != layout_.Form)
        layout_ = LayOutChart(form);
    marks_ = MarksOf(state_, layout_);
    loserLabels_ = LoserLabelsOf(state_);
    update();
}

void Chart::RepaintSlot(int slot) {
    // A slot that the current layout leaves out has no rectangle and needs no repaint.
    if (layout_.Slots[slot])
        update(ToQRect(*layout_.Slots[slot]));
}

// The pointer leads into marks_ and is good only until the next Refresh replaces that list.
// Searching from the end lets the later of two overlapping marks win, and trophies are skipped so
// that a press reaches the slot beneath.
const ChartMark* Chart::MarkAt(QPointF position) const {
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark)
        if (mark->Is != ChartMark::Trophy && mark->Place.Contains(PointOf(position)))
            return &*mark;
    return nullptr;
}

std::optional<int> Chart::SlotAt(QPointF position) const {
    return layout_.SlotAt(PointOf(position));
}

bool Chart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const ChartMark* mark = MarkAt(help->pos()); mark && mark->Is == ChartMark::Rack)
        QToolTip::showText(
            help->globalPos(),
            QString("Drag to a free %1.  Hot %1 icon is a priority suggestion.").arg(state_.presentation.TableNoun),
            this, ToQRect(mark->Place));
    // Tool tip events end here even where there is nothing to show.
    return true;
}

void Chart::paintEvent(QPaintEvent* event) {
    const Scheme& scheme = SchemeOf(state_.mysettings);
    QPainter painter(this);
    painter.drawPixmap(0, 0, Art(scheme.Art, {}, devicePixelRatioF()));
    PaintChart(painter, event->rect(), {state_, layout_, marks_, loserLabels_, blinker_, racesShown_});
}

void Chart::mousePressEvent(QMouseEvent* event) {
    if (const ChartMark* mark = MarkAt(event->position())) {
        if (mark->Is == ChartMark::Rack)
            emit RackPressed(mark->Slot);
        else
            state_.prompts.Tell(Explanation(mark->Is));
    } else if (const auto slot = SlotAt(event->position())) {
        emit SlotPressed(*slot, event->button());
    }
}

void Chart::mouseMoveEvent(QMouseEvent* event) {
    if (const ChartMark* mark = MarkAt(event->position()))
        setCursor(mark->Is == ChartMark::Rack ? Qt::OpenHandCursor : Qt::PointingHandCursor);
    else
        unsetCursor();
}

void Chart::dragEnterEvent(QDragEnterEvent* event) {
    if (DraggedSlot(event->mimeData(), Dragged::Rack) || DraggedSlot(event->mimeData(), Dragged::Player))
        event->acceptProposedAction();
}

void Chart::dragMoveEvent(QDragMoveEvent* event) {
    // Decided anew at each move, so a drop is offered only over a slot.
    event->setAccepted(SlotAt(event->position()).has_value());
}

void Chart::dropEvent(QDropEvent* event) {
    const auto target = SlotAt(event->position());
    if (!target)
        return;
    event->acceptProposedAction();
    // A dragged player goes by its source and target slots. Otherwise it is a rack, which counts
    // as dropped only when no mark lies under the pointer.
    if (const auto from = DraggedSlot(event->mimeData(), Dragged::Player))
        emit PlayerDropped(*from, *target);
    else if (!MarkAt(event->position()))
        emit RackDropped();
}

} // namespace window
