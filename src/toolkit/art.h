#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;

// The program's pictures, named after their files in resources/art/ without the ".svg".

namespace toolkit {

/// A picture at `size` logical pixels (its own size when none is given). Rendered once, then cached.
QPixmap Art(const QString& name, QSize size = {}, qreal pixelRatio = 1);

/// Fills `target` with a picture, sharp at the painter's display scale.
void PaintArt(QPainter& painter, const QRect& target, const QString& name);

QIcon ArtIcon(const QString& name);

} // namespace toolkit
