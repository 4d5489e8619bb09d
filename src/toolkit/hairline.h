#pragma once

class QColor;
class QPainter;
class QRect;

namespace toolkit {

/// Fills a level or upright rectangle that is one pixel thick. At a display scale such as 1.5, where plain filling
/// makes some lines twice as heavy as their neighbours, all come out alike.
void FillHairline(QPainter& painter, const QRect& line, const QColor& color);

} // namespace toolkit
