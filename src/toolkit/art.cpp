/*
 * Renders SVG resources into pixmaps for a given size and display scale; painting and icons both
 * draw on this one function, and so on the same entries in Qt's application-wide pixmap cache.
 */
#include "toolkit/art.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace toolkit {

QPixmap Art(const QString& name, QSize size, qreal pixelRatio) {
    const QString key = QString("art:%1:%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(pixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    QSvgRenderer drawing(":/art/" + name + ".svg");
    picture = QPixmap((size.isValid() ? size : drawing.defaultSize()) * pixelRatio);
    // An empty size, such as a widget of zero width, ends here uncached, since a painter can't
    // open a null pixmap.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        drawing.render(&painter);
    }
    picture.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(key, picture);
    return picture;
}

void PaintArt(QPainter& painter, const QRect& target, const QString& name) {
    painter.drawPixmap(target.topLeft(), Art(name, target.size(), painter.device()->devicePixelRatioF()));
}

QIcon ArtIcon(const QString& name) {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(Art(name, {side, side}));
    return icon;
}

} // namespace toolkit
