/*
 * Offers the drives and tournament files to choose from, and reads a chosen file into a pair of
 * records. Reading gives nothing on failure, and the reason is worked out separately from the
 * path.
 */
#include "stats/tour_folder.h"

#include "base/files.h"
#include "tournament/tour_file.h"
#include "tournament/upgrades.h"

#include <QDir>
#include <QStorageInfo>

namespace stats {

QStringList Drives() {
    QStringList drives{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (QFileInfo(volume.rootPath()).isDir())
            drives << volume.rootPath();
    }
    drives << QDir::homePath();
    // The first of equal paths is kept, so the root stays in front.
    drives.removeDuplicates();
    return drives;
}

std::optional<QString> ChangeDrive(Prompts& prompts, const QStringList& drives, int index) {
    constexpr int Fallback = 1;
    // Retry tests the same drive again. Giving up on drive 3 moves on to drive 1, and giving up
    // there, or having no second drive, ends with nothing.
    while (!QFileInfo(drives[index]).isDir()) {
        if (prompts.Ask("Drive is not available.", Buttons::RetryCancel, "Brenvolt", Severity::Critical) ==
            Answer::Retry)
            continue;
        if (index == Fallback || drives.size() <= Fallback)
            return std::nullopt;
        index = Fallback;
    }
    if (QFileInfo(drives[index]).isReadable())
        return drives[index];
    prompts.Tell("Unknow error. Permission denied", {}, Severity::Exclamation);
    return std::nullopt;
}

QStringList TourFilesIn(const QString& folder) {
    const QDir directory(folder, "*.tor", QDir::Name | QDir::IgnoreCase, QDir::Files);
    QStringList paths = directory.entryList();
    for (QString& path : paths)
        path = directory.filePath(path);
    return paths;
}

std::optional<WholeTour> ReadWholeTour(const QString& path) {
    // A missing file has size 0 and is turned away here too.
    if (QFileInfo(path).size() < qint64{RecordSize<TourRecord>})
        return std::nullopt;
    const tournament::TourFile file = tournament::ReadTourFile(path);
    if (!file.Tour)
        return std::nullopt;
    // Both records start equal; the two calls below change only Tour.
    WholeTour whole{.Tour = *file.Tour, .Stored = *file.Tour, .WrongLength = file.WrongLength};
    tournament::Upgrade(whole.Tour);
    tournament::Normalize(whole.Tour);
    return whole;
}

QString WhyNoTour(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (ReadFile(path, 1).Error)
        return shown + " cannot be read.";
    return shown + " is not a tournament file, or is damaged.";
}

} // namespace stats
