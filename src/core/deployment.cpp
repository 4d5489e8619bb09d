#include "core/deployment.h"

#include "base/files.h"

#include <QDir>
#include <QSettings>

Deployment::Deployment(const QString& programFolder) : path_(FileIn(programFolder, "kordavex.ini")) {}

QString Deployment::Value(const QString& key) const {
    return QSettings(path_, QSettings::IniFormat).value(key).toString().trimmed();
}

std::optional<QString> Deployment::Require(const QString& key, Prompts& prompts) const {
    if (const QString value = Value(key); !value.isEmpty())
        return value;
    prompts.Tell("This command needs the setting " + key + " of the file " + QDir::toNativeSeparators(path_) + ".");
    return std::nullopt;
}
