#include "base/unconfirmed_writes.h"

#include <QFileInfo>

namespace {

/// The folder whose flush the disk confirms or not: the one that holds the file that a link leads to.
QString FolderOf(const QString& path) {
    return QFileInfo(LinkedFile(path)).absolutePath();
}

} // namespace

bool UnconfirmedWrites::Tells(const QString& path, bool unconfirmed) {
    const QString folder = FolderOf(path);
    if (!unconfirmed) {
        told_.remove(folder);
        return false;
    }
    if (told_.contains(folder))
        return false;
    told_.insert(folder);
    return true;
}

QStringList UnconfirmedWrites::Named(const QStringList& unconfirmed) {
    QStringList named;
    QStringList folders;
    for (const QString& path : unconfirmed) {
        const QString folder = FolderOf(path);
        if (folders.contains(folder) || Tells(path, true)) {
            folders << folder;
            named << path;
        }
    }
    return named;
}
