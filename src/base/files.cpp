#include "base/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

Failure FailureOf(const QFileDevice& file, Failure::Code code) {
    return {code, QDir::toNativeSeparators(file.fileName()) + ": " + file.errorString()};
}

/// The new name of a replaced file lives in its folder, which a power cut may find without it unless it is flushed too.
std::optional<Failure> FlushFolderOf(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
#else
    const QString folder = QFileInfo(path).absolutePath();
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some file systems can't flush a folder, and say so; they keep their names by other means.
    const bool flushed = handle >= 0 && (::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP);
    const int error = errno;
    if (handle >= 0)
        ::close(handle);
    if (!flushed)
        return Failure(Failure::InputOutput, QDir::toNativeSeparators(folder) + ": " + qt_error_string(error));
#endif
    return std::nullopt;
}

/// The six letters that a replacement puts after the name of its copy: each one of A to Z and a to z, drawn at
/// random. The names that people give are words: in small letters, in capitals, or a capital and then small letters
/// ("Backup", "Friday"). A random name is seldom one of those, and a copy that is refused here merely stays.
bool IsRandomSuffix(QStringView suffix) {
    constexpr int RandomLetters = 6;
    const auto isAsciiLetter = [](QChar c) { return c.unicode() < 128 && c.isLetter(); };
    if (suffix.size() != RandomLetters || !std::ranges::all_of(suffix, isAsciiLetter))
        return false;
    const auto allLower = [](QStringView letters) {
        return std::ranges::all_of(letters, [](QChar c) { return c.isLower(); });
    };
    const bool allUpper = std::ranges::all_of(suffix, [](QChar c) { return c.isUpper(); });
    return !allLower(suffix) && !allUpper && !(suffix.front().isUpper() && allLower(suffix.sliced(1)));
}

} // namespace

FileContents ReadFile(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {.Error = FailureOf(file, file.exists() ? Failure::FileAccess : Failure::FileNotFound)};
    const QByteArray bytes = file.read(std::min(limit, file.size()));
    if (file.error() != QFileDevice::NoError)
        return {.Error = FailureOf(file, Failure::InputOutput)};
    return {.Bytes = bytes};
}

std::optional<Failure> ReplaceFile(const QString& path, const QByteArray& bytes, Readers readers) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FailureOf(file, Failure::FileAccess);
    // A secret is closed to other users before a byte of it is written.
    if (readers == Readers::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return FailureOf(file, Failure::FileAccess);
    // commit() alone overlooks a failure to write out what is still buffered, or to get it onto the disk.
    if (file.write(bytes) != bytes.size() || !FlushToDisk(file) || !file.commit())
        return FailureOf(file, Failure::InputOutput);
    return FlushFolderOf(path);
}

void RemoveLeftoversOf(const QString& path, qint64 recordSize) {
    const QFileInfo target(path);
    if (!target.isFile() || recordSize <= 0)
        return;
    const QString prefix = target.fileName() + u'.';
    for (const QFileInfo& copy : target.absoluteDir().entryInfoList({prefix + "??????"}, QDir::Files | QDir::Hidden)) {
        const QString name = copy.fileName();
        if (name.startsWith(prefix) && IsRandomSuffix(QStringView(name).sliced(prefix.size())) && copy.size() > 0 &&
            copy.size() % recordSize == 0 && copy.lastModified() > target.lastModified() && copy.isReadable())
            QFile::remove(copy.filePath());
    }
}

bool FlushToDisk(QFileDevice& file) {
#ifdef Q_OS_WIN
    return file.flush() && _commit(file.handle()) == 0;
#else
    return file.flush() && fsync(file.handle()) == 0;
#endif
}

QString FileIn(const QString& folder, const QString& name) {
    if (!QFile::exists(folder + name)) {
        for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return folder + entry;
        }
    }
    return folder + name;
}

QString NotAbleToSave(const QString& what, const QString& path) {
    return "Not able to save " + what + ", please verify that the file " + QDir::toNativeSeparators(path) +
           " is not read-only and retry.";
}
