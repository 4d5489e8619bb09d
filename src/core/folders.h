#pragma once

#include <QString>

/// Where the program and its data lie. Every folder ends in a separator.
struct Folders {
    Folders(const QString& programFolder, const QString& appDataFolder);

    QString ProgramFolder;
    QString AppDataFolder;
    QString DataRoot;
    QString DataFolder;
    QString BannerFolder;
    QString BackupFolder;
    QString HtmlFolder;
    /// Where early releases kept the data; only the first start looks there.
    QString OldDataFolder;

    QString SettingsPath() const;
    QString HallPath() const;
    QString PlayerPath() const;
};

/// Makes the data folders, with one for `year` and for each of the next three. True when every one of them is new,
/// which is how the first start after installation is known.
bool MakeDataFolders(const Folders& folders, int year);
