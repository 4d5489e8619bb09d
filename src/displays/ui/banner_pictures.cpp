/*
 * Loads the banner pictures and paints one slot, scaled, into the banner box. PreloadBanners fills
 * the array that PaintBanner and BannerPlace later read by slot number. BannerPlace works in
 * twips, and PaintBanner turns its result into pixels.
 */
#include "displays/ui/banner_pictures.h"

#include "base/files.h"
#include "displays/banners.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"

#include <QPainter>

namespace displays {

bool LoadBanner(QPixmap& picture, const QString& path) {
    // The reader would wait in the open for the writer of a pipe.
    return IsOrdinaryFile(path) && picture.load(path);
}

BannerPictures PreloadBanners(SettingsRecord& settings) {
    BannerPictures pictures;
    // Slots count from 1, so pictures[0] stays null.
    for (int slot = 1; slot <= BannerSlotCount; ++slot) {
        if (IsUsable(settings, slot) && !LoadBanner(pictures[slot], settings.BannerPath[slot].Trimmed()))
            MarkFailed(settings, slot);
    }
    return pictures;
}

void PaintBanner(QPainter& painter, const SettingsRecord& settings, const BannerPictures& pictures, int slot) {
    // The fill shows wherever the picture doesn't cover the box.
    painter.fillRect(QRect({}, toolkit::ToQSize(BannerBoxSize)), toolkit::ToQColor(settings.BannerBackColor[slot]));
    const QRectF place = BannerPlace(settings, pictures, slot);
    const QRect target = QRectF(place.topLeft() / TwipsPerPixel, place.size() / TwipsPerPixel).toRect();
    // At a device pixel ratio of 2, a target of 260 x 60 gets a picture of 520 x 120, which keeps
    // the detail on a dense screen.
    const QSize pixels = target.size() * painter.device()->devicePixelRatioF();
    // Scaling beforehand averages the pixels, which the painter's own scaling does not.
    painter.drawPixmap(target, pictures[slot].scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QRectF BannerPlace(const SettingsRecord& settings, const BannerPictures& pictures, int slot) {
    return FitBanner(pictures[slot].size() * TwipsPerPixel, settings.BannerKeepRatio[slot]);
}

} // namespace displays
