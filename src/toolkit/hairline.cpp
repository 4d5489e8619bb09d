/*
 * Fills a line whose thickness is a whole number of device pixels.
 */
#include "toolkit/hairline.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace toolkit {

void FillHairline(QPainter& painter, const QRect& line, const QColor& color) {
    const qreal scale = painter.device()->devicePixelRatioF();
    // At 1.5 this is 1 / 1.5, one device pixel; at 2, two.
    const qreal thickness = std::max(1.0, std::floor(scale)) / scale;
    const QSizeF size = line.height() == 1 ? QSizeF(line.width(), thickness) : QSizeF(thickness, line.height());
    painter.fillRect(QRectF(line.topLeft(), size), color);
}

} // namespace toolkit
