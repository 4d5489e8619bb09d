#include "base/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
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

/// What a replacement adds to its file's name for the temporary that it writes: nobody else names a file so, and
/// the program writes it in small letters only.
constexpr QLatin1StringView SaveMark(".kordavex-save-");
/// The letters and digits after the mark, drawn at random, so that replacements of one file never share a temporary.
constexpr int TagLength = 6;

bool IsTagCharacter(QChar c) {
    return c.unicode() < 128 && c.isLetterOrNumber();
}

/// What stands for the end of a name that is cut to fit: a tilde and eight hexadecimal digits of the whole name.
constexpr qsizetype DigestLength = 9;

/// The letters and digits after the mark, and the mark, in a temporary's name.
constexpr qsizetype TemporaryEnding = SaveMark.size() + TagLength;

/// The length of what stands before the mark in the name of a temporary; 0 for a name that is no temporary.
qsizetype TargetLengthIn(QStringView name) {
    const qsizetype target = name.size() - TagLength - SaveMark.size();
    if (target <= 0 || !name.sliced(target, SaveMark.size()).startsWith(SaveMark, Qt::CaseSensitive) ||
        !std::ranges::all_of(name.last(TagLength), IsTagCharacter))
        return 0;
    return target;
}

/// Takes away one temporary, but only a plain file: a folder or a link that carries the mark is nobody's leftover.
void RemoveLeftover(const QFileInfo& file) {
    if (file.isFile() && !file.isSymbolicLink())
        QFile::remove(file.filePath());
}

QString RandomTag() {
    static constexpr QLatin1StringView Characters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString tag;
    for (int i = 0; i < TagLength; ++i)
        tag += Characters[QRandomGenerator::global()->bounded(int(Characters.size()))];
    return tag;
}

/// Opens a new temporary beside `target` for writing. It is made by this call alone: a file that happens to have the
/// name that was drawn is neither opened nor changed, and another name is drawn.
bool OpenTemporary(QFile& temporary, const QString& target, QFile::Permissions permissions) {
    const QFileInfo file(target);
    const QString stem = file.dir().filePath(NameToFit(file.absolutePath(), file.fileName(), TemporaryEnding));
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary.setFileName(stem + SaveMark + RandomTag());
        if (temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions))
            return true;
        if (const QFileInfo taken(temporary.fileName()); !taken.exists() && !taken.isSymLink())
            return false;
    }
    return false;
}

/// Why `path` names something that can't be read or replaced as a file, as the operator is told it.
std::optional<QString> NoFileAt(const QString& path) {
    const std::optional<NotAFile> what = NotAFileAt(path);
    return what ? std::optional(Described(*what)) : std::nullopt;
}

} // namespace

std::optional<NotAFile> NotAFileAt(const QString& path) {
    std::error_code error;
    const auto type = std::filesystem::status(QFileInfo(path).filesystemFilePath(), error).type();
    using enum std::filesystem::file_type;
    if (type == none && error == std::errc::too_many_symbolic_link_levels)
        return NotAFile::LinkLoop;
    if (error || type == regular || type == not_found)
        return std::nullopt;
    return type == directory ? NotAFile::Folder : NotAFile::PipeOrDevice;
}

QString Described(NotAFile what) {
    switch (what) {
    case NotAFile::Folder:
        return "a folder has that name";
    case NotAFile::PipeOrDevice:
        return "it is no ordinary file, but a pipe or a device";
    case NotAFile::LinkLoop:
        return "it is a link that leads round in a loop to no file";
    }
    return {};
}

QString LinkedFile(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 10 && file.isSymbolicLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

bool IsOrdinaryFile(const QString& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(QFileInfo(path).filesystemFilePath(), error);
}

FileContents ReadFile(const QString& path, qint64 limit) {
    QFile file(path);
    if (const std::optional<QString> why = NoFileAt(path))
        return {.Error = Failure(Failure::FileAccess, QDir::toNativeSeparators(path) + ": " + *why)};
    if (!file.open(QIODevice::ReadOnly))
        return {.Error = FailureOf(file, file.exists() ? Failure::FileAccess : Failure::FileNotFound)};
    const QByteArray bytes = file.read(std::min(limit, file.size()));
    if (file.error() != QFileDevice::NoError)
        return {.Error = FailureOf(file, Failure::InputOutput)};
    return {.Bytes = bytes};
}

Replacement ReplaceFile(const QString& path, const QByteArray& bytes, Readers readers) {
    const QString target = LinkedFile(path);
    const QFileInfo existing(target);
    const auto failure = [&](Failure::Code code, const QString& why) {
        return Replacement{.Failed = Failure(code, QDir::toNativeSeparators(target) + ": " + why)};
    };
    // Opened to be written, a pipe would keep the program waiting for a reader.
    if (const std::optional<QString> why = NoFileAt(target))
        return failure(Failure::FileAccess, *why);
    // A file that may not be written stays as it is, though its folder would let it be replaced. Opening it to add
    // to it changes nothing, and asks the system itself, under the identity that this program runs as.
    if (QFile file(target); existing.exists() && !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return failure(Failure::FileAccess, file.errorString());

    // A secret is closed to other users before a byte of it is written. Elsewhere than on Windows, so is a file that
    // is to take the permission bits of the one it replaces, until it has them; on Windows a new file takes the
    // access of its folder, as the file it replaces did, unless it is given an access of its own.
    constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
#ifdef Q_OS_WIN
    const bool closed = readers == Readers::OwnerOnly;
#else
    const bool closed = readers == Readers::OwnerOnly || existing.exists();
#endif
    QFile temporary;
    if (!OpenTemporary(temporary, target,
                       closed
                           ? OwnerOnly
                           : OwnerOnly | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther))
        return failure(Failure::FileAccess, temporary.errorString());
    const auto discard = [&](const QString& why) {
        temporary.close();
        QFile::remove(temporary.fileName());
        return failure(Failure::InputOutput, why);
    };
    std::error_code error;
    // As the file had them; where they can't be learnt or given, the new file stays its owner's alone.
    if (const auto former = std::filesystem::status(existing.filesystemFilePath(), error);
        readers == Readers::Anyone && existing.exists() && !error)
        std::filesystem::permissions(QFileInfo(temporary).filesystemFilePath(),
                                     former.permissions() & std::filesystem::perms::all, error);
    if (temporary.write(bytes) != bytes.size() || !FlushToDisk(temporary))
        return discard(temporary.errorString());
    temporary.close();
#ifdef Q_OS_WIN
    // Windows flushes no folder: the new name reaches the disk before the call returns, or the call fails.
    if (!::MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(temporary.fileName()).utf16()),
                       reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(target).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return discard(qt_error_string(static_cast<int>(::GetLastError())));
#else
    std::filesystem::rename(QFileInfo(temporary).filesystemFilePath(), existing.filesystemFilePath(), error);
    if (error)
        return discard(QString::fromLocal8Bit(error.message()));
#endif
    return {.Unconfirmed = FlushFolderOf(target)};
}

void RemoveLeftoversOf(const QString& path) {
    RemoveLeftoversOf(QStringList{path});
}

void RemoveLeftoversOf(const QStringList& paths) {
    // What the temporaries of the files of each folder begin with, in any letter case.
    QHash<QString, QSet<QString>> stemsByFolder;
    for (const QString& path : paths) {
        const QFileInfo target(LinkedFile(path));
        const QString folder = target.absolutePath();
        stemsByFolder[folder].insert(NameToFit(folder, target.fileName(), TemporaryEnding).toCaseFolded());
    }
    for (const auto& [folder, stems] : stemsByFolder.asKeyValueRange()) {
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*" + SaveMark + "*"}, QDir::Files | QDir::Hidden)) {
            if (const qsizetype length = TargetLengthIn(file.fileName());
                length > 0 && stems.contains(file.fileName().first(length).toCaseFolded()))
                RemoveLeftover(file);
        }
    }
}

void RemoveLeftoversIn(const QString& folder, Subfolders subfolders) {
    for (QDirIterator file(folder, {"*" + SaveMark + "*"}, QDir::Files | QDir::Hidden,
                           subfolders == Subfolders::Included ? QDirIterator::Subdirectories
                                                              : QDirIterator::NoIteratorFlags);
         file.hasNext();) {
        file.next();
        if (TargetLengthIn(file.fileName()) > 0)
            RemoveLeftover(file.fileInfo());
    }
}

Removal RemoveFile(const QString& path) {
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return {};
    if (QFile file(path); !file.remove())
        return {.Failed = FailureOf(file, Failure::FileAccess)};
    return {.Unconfirmed = FlushFolderOf(path)};
}

bool MayReplace(const QString& path) {
    const QFileInfo file(LinkedFile(path));
    QFile target(file.filePath());
    return QFileInfo(file.absolutePath()).isWritable() && !NoFileAt(file.filePath()) &&
           (!file.exists() || target.open(QIODevice::WriteOnly | QIODevice::Append));
}

bool FlushToDisk(QFileDevice& file) {
#ifdef Q_OS_WIN
    return file.flush() && _commit(file.handle()) == 0;
#else
    return file.flush() && fsync(file.handle()) == 0;
#endif
}

qsizetype FileNameLength(const QString& name) {
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

qsizetype FileNameLimit(const QString& folder) {
    constexpr qsizetype Usual = 255;
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return Usual;
#else
    // A folder that can't be asked, or doesn't say, holds what most file systems hold.
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : Usual;
#endif
}

QString NameToFit(const QString& folder, const QString& name, qsizetype endingLength) {
    const qsizetype room = FileNameLimit(folder) - endingLength;
    if (FileNameLength(name) <= room)
        return name;
    const QByteArray digest = QCryptographicHash::hash(name.toCaseFolded().toUtf8(), QCryptographicHash::Sha1);
    qsizetype kept = name.size();
    while (kept > 0 && FileNameLength(name.first(kept)) > room - DigestLength)
        --kept;
    if (kept > 0 && name[kept - 1].isHighSurrogate())
        --kept;
    return name.first(kept) + u'~' + QString::fromLatin1(digest.toHex().first(DigestLength - 1));
}

std::optional<QString> NameTooLong(const QString& folder, const QString& name) {
#ifdef Q_OS_WIN
    const QString units = "characters";
#else
    const QString units = "bytes";
#endif
    const qsizetype length = FileNameLength(name);
    const qsizetype limit = FileNameLimit(folder);
    if (length <= limit)
        return std::nullopt;
    // The name itself, as long as that, would run off any message box; the dialog shows it again.
    return "This name is " + QString::number(length) + " " + units + " long, and its folder holds names of at most " +
           QString::number(limit) + ".  Please pick a shorter name.";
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

QString SpeltAsOnDisk(const QString& path) {
    if (QFileInfo::exists(path))
        return path;
    const QFileInfo file(path);
    const QString found = FileIn(file.absolutePath() + u'/', file.fileName());
    return QFileInfo::exists(found) ? found : path;
}

QString NotAbleToSave(const QString& what, const QString& path) {
    return "Not able to save " + what + ", please verify that the file " + QDir::toNativeSeparators(path) +
           " is not read-only and retry.";
}

QString SavedUnconfirmed(const QString& what, const QString& path) {
    return SavedUnconfirmed(what, QStringList{path});
}

QString SavedUnconfirmed(const QString& what, const QStringList& paths) {
    QStringList shown;
    for (const QString& path : paths)
        shown << QDir::toNativeSeparators(path);
    const QString files = shown.size() == 1
                              ? "the file " + shown.front()
                              : "the files " + shown.first(shown.size() - 1).join(", ") + " and " + shown.back();
    return "Saved " + what + ", but the disk did not confirm that " + files +
           " reached it: a power cut now may undo the save.  Please verify the disk.";
}
