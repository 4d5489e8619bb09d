#include "core/kept_files.h"

#include "base/files.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
/// Beyond this many earlier copies, something is wrong other than one damaged file.
constexpr int MostCopies = 999;

/// The name of the `number`th copy of `file`, cut to fit its folder where it must be, before the number.
QString CopyName(const QFileInfo& file, int number) {
    const QString suffix = file.suffix().isEmpty() ? QString() : "." + file.suffix();
    const QString ending = QString("-kept-%1").arg(number) + suffix;
    return file.dir().filePath(NameToFit(file.absolutePath(), file.completeBaseName(), FileNameLength(ending)) +
                               ending);
}

std::optional<QString> CopyBeside(const QFileInfo& file, const QByteArray& bytes) {
    for (int number = 1; number <= MostCopies; ++number) {
        QFile copy(CopyName(file, number));
        // A copy of these very bytes is kept already: a file told of at every start gains no other.
        if (copy.exists() && copy.size() == bytes.size()) {
            if (const FileContents kept = ReadFile(copy.fileName(), copy.size() + 1);
                !kept.Error && kept.Bytes == bytes)
                return copy.fileName();
        }
        if (copy.exists() || QFileInfo(copy.fileName()).isSymLink())
            continue;
        // NewOnly: a copy that appeared meanwhile is never written over.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
            return std::nullopt;
        if (copy.write(bytes) != bytes.size() || !FlushToDisk(copy)) {
            copy.remove();
            return std::nullopt;
        }
        return copy.fileName();
    }
    return std::nullopt;
}

std::optional<QString> RenameBeside(const QFileInfo& file) {
    for (int number = 1; number <= MostCopies; ++number) {
        const QString name = CopyName(file, number);
        if (QFileInfo(name).exists() || QFileInfo(name).isSymLink())
            continue;
        // A rename never writes over a file that took the name meanwhile.
        if (!QFile::rename(file.filePath(), name))
            return std::nullopt;
        QFile::setPermissions(name, OwnerOnly);
        return name;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> KeepBeside(const QString& path, qint64 recordSize) {
    const qint64 largestCopy = 2 * recordSize;
    const FileContents original = ReadFile(path, largestCopy + 1);
    if (original.Error)
        return std::nullopt;
    if (original.Bytes.size() <= largestCopy)
        return CopyBeside(QFileInfo(path), original.Bytes);
    return RenameBeside(QFileInfo(LinkedFile(path)));
}
