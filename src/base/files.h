#pragma once

#include "base/failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QFileDevice;

struct FileContents {
    QByteArray Bytes;
    /// `Failure::FileNotFound` when there is no such file.
    std::optional<Failure> Error;

    bool IsUnreadable() const { return Error && Error->Number != Failure::FileNotFound; }
};

/// At most the first `limit` bytes of a file.
FileContents ReadFile(const QString& path, qint64 limit);

enum class Readers { Anyone, OwnerOnly };

/// Replaces a file atomically: after a failure or a crash it still holds what it held, and once this returns the new
/// contents and the name survive a power cut. Nothing means success. The failure is `Failure::FileAccess` when the
/// file could not even be opened; any failure means that nothing was saved, and is told as such.
[[nodiscard]] std::optional<Failure> ReplaceFile(const QString& path, const QByteArray& bytes,
                                                 Readers readers = Readers::Anyone);

/// Removes what a replacement of `path` that was killed before its last step left beside it: a copy named after it
/// with a dot and six random letters, holding whole records of `recordSize` bytes, and written after `path` itself
/// was. A copy that the operator made and named with a word, or made before the file's last save, stays.
void RemoveLeftoversOf(const QString& path, qint64 recordSize);

/// Makes sure that what was written to an open file has reached the disk.
[[nodiscard]] bool FlushToDisk(QFileDevice& file);

/// The path of `name` in `folder` (which ends in a separator), spelt as an existing file spells it in any case.
QString FileIn(const QString& folder, const QString& name);

/// What the operator is told after a failed write; `what` is "Hall", "Tournament" and the like.
QString NotAbleToSave(const QString& what, const QString& path);
