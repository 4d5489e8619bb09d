#pragma once

#include "base/twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace toolkit {

QPoint ToQPoint(TwipsPoint point);
QSize ToQSize(TwipsSize size);
/// Edges are rounded, not sizes, so rectangles that touch in twips touch on screen.
QRect ToQRect(const TwipsRect& rect);
TwipsPoint ToTwipsPoint(QPoint point);

void Place(QWidget* widget, const TwipsRect& rect);
void Place(QWidget* widget, TwipsPoint topLeft);

enum class ScreenSpot { Middle, UpperThird, Top };

/// Centres a window across its screen, leaving a half, a third or none of the free height above it.
void PlaceOnScreen(QWidget* window, ScreenSpot spot = ScreenSpot::Middle);

} // namespace toolkit
