/*
 * Converts between twips and pixels, and moves or sizes widgets by the results.
 */
#include "toolkit/placing.h"

#include <QScreen>
#include <QWidget>

namespace toolkit {

QPoint ToQPoint(TwipsPoint point) {
    return {ToPixels(point.X), ToPixels(point.Y)};
}

QSize ToQSize(TwipsSize size) {
    return {ToPixels(size.Width), ToPixels(size.Height)};
}

QRect ToQRect(const TwipsRect& rect) {
    // The second corner of a QRect is the last pixel inside it, hence the step back by one: edges
    // at pixels 10 and 30 cover pixels 10 to 29, and a neighbour may start at 30.
    return {ToQPoint({rect.Left, rect.Top}), ToQPoint({rect.Right(), rect.Bottom()}) - QPoint(1, 1)};
}

TwipsPoint ToTwipsPoint(QPoint point) {
    return {ToTwips(point.x()), ToTwips(point.y())};
}

void Place(QWidget* widget, const TwipsRect& rect) {
    widget->setGeometry(ToQRect(rect));
}

void Place(QWidget* widget, TwipsPoint topLeft) {
    widget->move(ToQPoint(topLeft));
}

void PlaceOnScreen(QWidget* window, ScreenSpot spot) {
    const QRect screen = window->screen()->availableGeometry();
    // A window larger than the screen gets no spare room rather than a negative amount, so its top
    // left corner stays in view.
    const QSize spare = (screen.size() - window->size()).expandedTo({0, 0});
    const int above = spot == ScreenSpot::Top ? 0 : spare.height() / (spot == ScreenSpot::Middle ? 2 : 3);
    window->move(screen.topLeft() + QPoint(spare.width() / 2, above));
}

} // namespace toolkit
