#pragma once

#include "base/prompts.h"
#include "tournament/tour_record.h"

#include <QStringList>

#include <optional>

// Finding and reading the tournament files that are to be compiled.

namespace stats {

/// The mounted volumes, then the home folder.
QStringList Drives();

/// The folder to show when drive number `index` is chosen. A drive that is not there can be tried again; giving up
/// falls back on the second drive.
std::optional<QString> ChangeDrive(Prompts& prompts, const QStringList& drives, int index);

/// The paths of a folder's "*.tor" files, by name.
QStringList TourFilesIn(const QString& folder);

/// A tournament's file, read once for all that is done with it.
struct WholeTour {
    /// Brought up to date and within range.
    TourRecord Tour;
    /// As the file holds it: what is put back into the file goes into this, so that nothing else of it changes.
    TourRecord Stored;
    /// The file is longer than a tournament's.
    bool WrongLength = false;
};

/// Nothing for a file that is unreadable, cut short or no tournament.
std::optional<WholeTour> ReadWholeTour(const QString& path);
/// What to tell the operator when `ReadWholeTour` of `path` gave nothing.
QString WhyNoTour(const QString& path);

} // namespace stats
