#pragma once

#include "base/failure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QFileDevice;

struct FileContents {
    QByteArray Bytes;
    /// `Failure::FileNotFound` when there is no such file.
    std::optional<Failure> Error;

    bool IsUnreadable() const { return Error && Error->Number != Failure::FileNotFound; }
};

/// What stands at a path in the place of a file. Only an ordinary file, or a link to one, is read or replaced: a pipe
/// or a device would keep the reader waiting, in the open, for a writer that may never come, and a link that leads
/// round in a loop leads to no file, and stays the operator's to mend.
enum class NotAFile { Folder, PipeOrDevice, LinkLoop };
/// Nothing for an ordinary file, for nothing at all, and for what can't be looked at, which opening it tells of.
std::optional<NotAFile> NotAFileAt(const QString& path);
/// What the operator is told of it: "a folder has that name" and the like.
QString Described(NotAFile what);

/// The file that `path` names: where it is a link, the file that the link points to, through links to links. Replacing
/// or keeping aside the file at a link changes that file, and the link stays the operator's.
QString LinkedFile(const QString& path);

/// Whether `path` names an ordinary file, or a link to one.
bool IsOrdinaryFile(const QString& path);

/// At most the first `limit` bytes of a file. Anything but an ordinary file is refused as `Failure::FileAccess`.
FileContents ReadFile(const QString& path, qint64 limit);

enum class Readers { Anyone, OwnerOnly };

/// What a replacement came to.
struct Replacement {
    /// Why the file still holds what it held: nothing was saved, and that is told as such. `Failure::FileAccess` when
    /// the file could not even be opened, or is read-only.
    std::optional<Failure> Failed;
    /// Why the disk did not confirm the folder's flush, though the new contents are at the file's name and are what
    /// every reader finds there: the write counts as done, and the operator is told that a power cut may undo it.
    std::optional<Failure> Unconfirmed;
};

/// Replaces a file atomically: after a failure or a crash it still holds what it held, and once this returns without
/// either failure the new contents and the name survive a power cut.
/// The new contents go to a temporary beside the file, named after it with ".kordavex-save-" and six letters or
/// digits, which takes the file's name at the end. Where the folder holds no name that long, the file's name is cut to
/// fit before the mark (`NameToFit`): any file that a name fits can be replaced. A failure takes the temporary away; a
/// kill leaves it behind. An existing file keeps its permissions unless `readers` asks for the owner alone.
[[nodiscard]] Replacement ReplaceFile(const QString& path, const QByteArray& bytes, Readers readers = Readers::Anyone);

/// Removes the temporaries that replacements of `path` left beside it when they were killed, whole or half-written.
/// Only names that a replacement gives are taken: every other file stays, whatever its name, size or age.
void RemoveLeftoversOf(const QString& path);
/// The same for each of `paths`, looking through each of their folders once, however many of its files they name.
void RemoveLeftoversOf(const QStringList& paths);

enum class Subfolders { Skipped, Included };

/// Removes every temporary that a killed replacement left in `folder`, and below it when asked; nothing else.
void RemoveLeftoversIn(const QString& folder, Subfolders subfolders = Subfolders::Skipped);

/// What a removal came to.
struct Removal {
    /// Why the file is still at its name.
    std::optional<Failure> Failed;
    /// Why the disk did not confirm the folder's flush, though the file is gone from its name and no reader finds it:
    /// it counts as removed, and the operator is told that a power cut may bring it back.
    std::optional<Failure> Unconfirmed;
};

/// Takes a file away for good: once this returns without either failure, a power cut doesn't bring it back. Nothing
/// to do when there is none.
[[nodiscard]] Removal RemoveFile(const QString& path);

/// Whether `ReplaceFile` could replace the file, asked without changing it: a file that may not be written, or a folder
/// that takes no new file, keeps it as it is.
bool MayReplace(const QString& path);

/// Makes sure that what was written to an open file has reached the disk.
[[nodiscard]] bool FlushToDisk(QFileDevice& file);

/// The length of a file's name as the file system counts it: in bytes, or on Windows in UTF-16 units.
qsizetype FileNameLength(const QString& name);
/// The longest name, in the units of `FileNameLength`, that `folder` holds.
qsizetype FileNameLimit(const QString& folder);
/// The beginning of a name in `folder` that an ending of `endingLength` completes, such as a mark or a number that the
/// program adds to a file's name: `name` itself where the folder holds both, else as much of its beginning as leaves
/// room, then a tilde and eight hexadecimal digits drawn from the whole of `name` in any letter case, so that two long
/// names that begin alike still end apart.
QString NameToFit(const QString& folder, const QString& name, qsizetype endingLength);
/// What the operator is told of a file's name that `folder` can't hold, with its length; nothing when it fits.
/// The message leaves out the name, which is too long for it.
std::optional<QString> NameTooLong(const QString& folder, const QString& name);

/// The path of `name` in `folder` (which ends in a separator), spelt as an existing file spells it in any case.
QString FileIn(const QString& folder, const QString& name);
/// `path` spelt as an existing file in its folder spells it in any case; `path` itself when there is none.
QString SpeltAsOnDisk(const QString& path);

/// What the operator is told after a failed write; `what` is "Hall", "Tournament" and the like.
QString NotAbleToSave(const QString& what, const QString& path);
/// What the operator is told after a write that landed but that the disk did not confirm (`Replacement::Unconfirmed`),
/// of one file or of several that one command wrote.
QString SavedUnconfirmed(const QString& what, const QString& path);
QString SavedUnconfirmed(const QString& what, const QStringList& paths);
