/*
 * Reads logo pictures from disk and works out where they go in the fixed logo box. A null image
 * stands for every kind of failure.
 */
#include "hall/ui/hall_logo.h"

#include "base/files.h"

#include <QImageReader>

namespace hall {

QImage LoadLogo(const QString& path) {
    // The reader would wait in the open for the writer of a pipe.
    if (!IsOrdinaryFile(path))
        return {};
    QImageReader reader(path);
    // The content decides the format, so a picture with the wrong extension still loads.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage LoadHallLogo(const HallRecord& hall) {
    return hall.LogoPath.IsBlank() ? QImage() : LoadLogo(hall.LogoPath.Trimmed());
}

bool FitsLogoBox(QSize picture) {
    // `boundedTo` takes the smaller width and height, so equality means neither side is too large.
    return picture.boundedTo(LogoBoxSize) == picture;
}

QRect LogoPlace(QSize picture) {
    if (!FitsLogoBox(picture))
        return {QPoint(), LogoBoxSize};
    // A 200 x 40 picture leaves 60 x 20 spare and starts at (30, 10).
    const QSize spare = LogoBoxSize - picture;
    return {QPoint(spare.width() / 2, spare.height() / 2), picture};
}

QRect MainLogoPlace(QSize picture) {
    const QRect place = LogoPlace(picture);
    return FitsLogoBox(picture) ? place.translated(1, 0) : place;
}

} // namespace hall
