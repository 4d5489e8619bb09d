#pragma once

#include "base/failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

struct FileContents {
    QByteArray Bytes;
    /// `Failure::FileNotFound` when there is no such file.
    std::optional<Failure> Error;

    bool IsUnreadable() const { return Error && Error->Number != Failure::FileNotFound; }
};

/// At most the first `limit` bytes of a file.
FileContents ReadFile(const QString& path, qint64 limit);

/// Replaces a file atomically: after a failure or a crash it still holds what it held. Nothing means success.
/// The failure is `Failure::FileAccess` when the file could not even be opened.
[[nodiscard]] std::optional<Failure> ReplaceFile(const QString& path, const QByteArray& bytes);

/// Makes sure that what was written to an open file has reached the disk.
[[nodiscard]] bool FlushToDisk(QFile& file);

/// The path of `name` in `folder` (which ends in a separator), spelt as an existing file spells it in any case.
QString FileIn(const QString& folder, const QString& name);

/// What the operator is told after a failed write; `what` is "Hall", "Tournament" and the like.
QString NotAbleToSave(const QString& what, const QString& path);
