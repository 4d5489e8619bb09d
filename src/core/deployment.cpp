#include "core/deployment.h"

#include "base/files.h"

#include <QDir>

namespace {

/// The file as shipped is under a kilobyte; one far larger is damage, which is not read, let alone held whole.
constexpr qint64 LargestFile = 64 << 10;

/// The values of an INI file by "Group/Key": a line "[Group]" opens a group, "Key=Value" gives a value, and a line
/// that begins with ";" or "#" is a comment. Spaces round a key or a value mean nothing, nor quotes round a value.
QHash<QString, QString> ValuesIn(const QByteArray& bytes) {
    QHash<QString, QString> values;
    QString group;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    for (const QString& whole : text.split(u'\n')) {
        const QString line = whole.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.sliced(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        QString value = line.sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.sliced(1, value.size() - 2);
        const QString key = line.first(equals).trimmed();
        values.insert(group.isEmpty() ? key : group + u'/' + key, value);
    }
    return values;
}

} // namespace

Deployment::Deployment(const QString& programFolder) : path_(FileIn(programFolder, "kordavex.ini")) {
    // A pipe, a device or a folder in the file's place is refused without being opened, so nobody waits on it.
    const FileContents contents = ReadFile(path_, LargestFile + 1);
    const QString goesOn = "  The program goes on without it, and a command that needs one of its settings says so.";
    if (contents.IsUnreadable()) {
        refusal_ = "The settings of this installation can't be read: " + contents.Error->Description + "." + goesOn;
    } else if (contents.Bytes.size() > LargestFile) {
        refusal_ = "The file " + QDir::toNativeSeparators(path_) +
                   " is far larger than the settings of an installation can be, so it is not read." + goesOn;
    } else {
        values_ = ValuesIn(contents.Bytes);
    }
}

QString Deployment::Value(const QString& key) const {
    return values_.value(key);
}

std::optional<QString> Deployment::Require(const QString& key, Prompts& prompts) const {
    if (const QString value = Value(key); !value.isEmpty())
        return value;
    prompts.Tell("This command needs the setting " + key + " of the file " + QDir::toNativeSeparators(path_) + ".");
    return std::nullopt;
}
