#include "core/deployment.h"

#include "base/files.h"

#include <QDir>
#include <QSettings>

Deployment::Deployment(const QString& programFolder) : path_(FileIn(programFolder, "kordavex.ini")) {}

QString Deployment::Value(const QString& key) const {
    // Read, a pipe or a device in the file's place would keep the program waiting for its other end.
    if (!IsOrdinaryFile(path_))
        return {};
    return QSettings(path_, QSettings::IniFormat).value(key).toString().trimmed();
}

std::optional<QString> Deployment::Require(const QString& key, Prompts& prompts) const {
    if (const QString value = Value(key); !value.isEmpty())
        return value;
    prompts.Tell("This command needs the setting " + key + " of the file " + QDir::toNativeSeparators(path_) + ".");
    return std::nullopt;
}
