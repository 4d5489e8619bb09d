#include "core/kept_files.h"

#include "base/files.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
/// Beyond this many earlier copies, something is wrong other than one damaged file.
constexpr int MostCopies = 999;

} // namespace

std::optional<QString> KeepBeside(const QString& path) {
    const FileContents original = ReadFile(path, std::numeric_limits<qint64>::max());
    if (original.Error)
        return std::nullopt;
    const QFileInfo info(path);
    for (int number = 1; number <= MostCopies; ++number) {
        const QString name = info.completeBaseName() + QString("-kept-%1.").arg(number) + info.suffix();
        QFile copy(info.dir().filePath(name));
        // A copy of these very bytes is kept already: a file told of at every start gains no other.
        if (copy.exists() && copy.size() == original.Bytes.size()) {
            if (const FileContents kept = ReadFile(copy.fileName(), copy.size() + 1);
                !kept.Error && kept.Bytes == original.Bytes)
                return copy.fileName();
        }
        if (copy.exists())
            continue;
        // NewOnly: a copy that appeared meanwhile is never written over.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
            return std::nullopt;
        if (copy.write(original.Bytes) != original.Bytes.size() || !FlushToDisk(copy)) {
            copy.remove();
            return std::nullopt;
        }
        return copy.fileName();
    }
    return std::nullopt;
}
