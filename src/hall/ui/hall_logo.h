#pragma once

#include "core/hall_record.h"

#include <QImage>

namespace hall {

/// The box that shows a logo, in pixels.
constexpr QSize LogoBoxSize{260, 60};

/// Null when the file is missing, holds no picture or is no ordinary file.
QImage LoadLogo(const QString& path);

/// The hall's own logo. Null when it has none or that can't be read, and the built-in one takes its place.
QImage LoadHallLogo(const HallRecord& hall);

bool FitsLogoBox(QSize picture);

/// Where a picture goes within the box: in the middle at its own size if it fits, else stretched over all of it.
QRect LogoPlace(QSize picture);

/// The same on the main window, where a picture that fits sits 15 twips, one pixel, right of the middle.
QRect MainLogoPlace(QSize picture);

} // namespace hall
