#pragma once

#include "base/files.h"

#include <QSet>
#include <QString>
#include <QStringList>

/// Which folders the operator has been told hold a write that landed but that the disk did not confirm. A folder whose
/// disk never confirms would otherwise raise a box at every save, until the boxes are clicked away unread, and with
/// them a later one that says a save failed. Each folder is told of once, and again only after a write there has been
/// confirmed since. Failed writes are told every time, by their callers, and change nothing here.
class UnconfirmedWrites {
public:
    /// Whether the operator is to be told that the disk did not confirm the write of `path`, which landed;
    /// `unconfirmed` is whether it did not. A write that it confirmed is never told, and lets the next doubt in its
    /// folder be told.
    bool Tells(const QString& path, bool unconfirmed);
    /// The same of a replacement; false for one that failed.
    bool Tells(const QString& path, const Replacement& written) {
        return !written.Failed && Tells(path, written.Unconfirmed.has_value());
    }
    /// Of the files that one command wrote and the disk did not confirm, those that its one message names: the files
    /// of each folder that had not been told of before it.
    QStringList Named(const QStringList& unconfirmed);

private:
    QSet<QString> told_;
};
