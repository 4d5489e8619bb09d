/*
 * Derives every folder and file path from the program folder and the application data folder, and
 * makes the data folders on disk.
 */
#include "core/folders.h"

#include "base/files.h"

#include <QDir>

namespace {

QString WithSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

// Members are initialised in the order of their declaration, so `AppDataFolder` must stay declared
// before `DataRoot`, and `DataRoot` before the folders built on it.
Folders::Folders(const QString& programFolder, const QString& appDataFolder)
    : ProgramFolder(WithSeparator(programFolder)), AppDataFolder(WithSeparator(appDataFolder)),
      DataRoot(AppDataFolder + "kordavex23/"), DataFolder(DataRoot + "Data/"), BannerFolder(DataRoot + "Banner/"),
      BackupFolder(DataRoot + "PreDrawBackup/"), HtmlFolder(DataRoot + "HTML/"),
      OldDataFolder(FileIn(ProgramFolder, "Data") + u'/') {}

QString Folders::SettingsPath() const {
    return FileIn(DataRoot, "Settings.rnd");
}

QString Folders::HallPath() const {
    return FileIn(DataFolder, "LocHall.hal");
}

QString Folders::PlayerPath() const {
    return FileIn(DataFolder, "Player.plr");
}

bool MakeDataFolders(const Folders& folders, int year) {
    QStringList wanted{folders.DataRoot, folders.DataFolder, folders.BannerFolder, folders.BackupFolder,
                       folders.HtmlFolder};
    // For 2024 this adds Tourney2024 to Tourney2027.
    for (int ahead = 0; ahead <= 3; ++ahead)
        wanted << folders.DataFolder + "Tourney" + QString::number(year + ahead);

    // `mkdir` makes a single level, so the parent has to exist first; for the same reason
    // `DataRoot` leads the list.
    QDir().mkpath(folders.AppDataFolder);
    bool allNew = true;
    // `mkdir` returns false for a folder that exists. The `&=` still calls it for every folder,
    // where `&&` would stop at the first old one and leave the rest unmade.
    for (const QString& folder : wanted)
        allNew &= QDir().mkdir(folder);
    return allNew;
}
