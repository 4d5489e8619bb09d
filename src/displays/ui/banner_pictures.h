#pragma once

#include "core/settings.h"

#include <QPixmap>

#include <array>

namespace displays {

/// The picture of each banner slot, held in memory so that the rotation never reads a file.
using BannerPictures = std::array<QPixmap, BannerSlotCount + 1>;

/// Reads a banner's picture; false when the file is missing, holds no picture or is no ordinary file.
bool LoadBanner(QPixmap& picture, const QString& path);

/// Marks every slot whose picture can't be loaded; the marks reach the file with its next save.
BannerPictures PreloadBanners(SettingsRecord& settings);

/// Paints a slot into the banner box whose top left corner is the painter's origin.
void PaintBanner(QPainter& painter, const SettingsRecord& settings, const BannerPictures& pictures, int slot);

/// Where the slot's picture goes in the box, in twips.
QRectF BannerPlace(const SettingsRecord& settings, const BannerPictures& pictures, int slot);

} // namespace displays
