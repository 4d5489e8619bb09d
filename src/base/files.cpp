#include "base/files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

Failure FailureOf(const QFileDevice& file, Failure::Code code) {
    return {code, QDir::toNativeSeparators(file.fileName()) + ": " + file.errorString()};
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

std::optional<Failure> ReplaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FailureOf(file, Failure::FileAccess);
    // commit() alone overlooks a failure to write out what is still buffered.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return FailureOf(file, Failure::InputOutput);
    return std::nullopt;
}

bool FlushToDisk(QFile& file) {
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
