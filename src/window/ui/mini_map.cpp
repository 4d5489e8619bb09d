/*
 * Turns the dragging of a marker along a rail into a distance for the chart. Both dragging and
 * Rewind go through MoveMarker, so the marker and the emitted distance always change together.
 */
#include "window/ui/mini_map.h"

#include "toolkit/controls.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"

#include <QMouseEvent>

namespace window {

using namespace toolkit;

namespace {

// Both distances are in twips. The marker's full run of 2000 stands for 3800 of the chart, so a
// marker at 1000 emits 1900.
constexpr int MarkerTravel = 2000;
constexpr int ChartTravel = 3800;

} // namespace

MiniMap::MiniMap(QWidget* parent) : QWidget(parent), marker_(Make<Picture>("Image15", this, "map-marker")) {
    setObjectName("picScroll");
    SetBackColor(this, Black);
    resize(ToQSize({3150, 990}));
    auto* rail = new QWidget(this);
    SetBackColor(rail, Felt);
    Place(rail, {480, 480, MarkerTravel, 45});
    rail->lower();
    Place(marker_, {0, 0, 975, 1005});
    marker_->setCursor(Qt::SizeHorCursor);
    // The filter sits on the marker, so the positions it sees are relative to the marker and not
    // to the strip.
    marker_->installEventFilter(this);
}

void MiniMap::Rewind() {
    MoveMarker(0);
}

bool MiniMap::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int x = mouse->position().toPoint().x();
    // The grip is the point where the marker was taken hold of. With the marker at 20, a grip of 5
    // and the pointer at 12, the new left edge is 27 pixels. A move that would leave the rail is
    // ignored, so the marker stays at its last valid place.
    if (event->type() == QEvent::MouseButtonPress)
        grip_ = x;
    else if (const int left = ToTwips(marker_->x() + x - grip_); mouse->buttons() && left >= 0 && left <= MarkerTravel)
        MoveMarker(left);
    return true;
}

void MiniMap::MoveMarker(int left) {
    marker_->move(ToPixels(left), 0);
    // Multiplying first keeps the precision that integer division would lose.
    emit Moved(left * ChartTravel / MarkerTravel);
}

} // namespace window
