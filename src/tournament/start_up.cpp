#include "tournament/start_up.h"

#include "base/files.h"
#include "core/hall_defaults.h"
#include "tournament/loading.h"

#include <QDir>
#include <QDirIterator>

namespace tournament {
namespace {

/// The first-start copy skips whatever fails, and an empty file, which holds nothing to bring over; the originals stay
/// where they are.
template <typename Record>
void CopyRecord(const QString& from, const QString& to) {
    const FileContents contents = ReadFile(from, RecordSize<Record>);
    if (!contents.Error && !contents.Bytes.isEmpty())
        std::ignore = ReplaceFile(to, contents.Bytes.leftJustified(RecordSize<Record>, '\0'));
}

void CopyTournaments(const QDir& from, const QString& to) {
    for (const QString& name : from.entryList({"*.tor"}, QDir::Files)) {
        QDir().mkpath(to);
        CopyRecord<TourRecord>(from.filePath(name), to + name);
    }
}

void MigrateOldData(const Folders& folders) {
    const QString oldPlayerPath = FileIn(folders.OldDataFolder, "Player.plr");
    if (PlayerFile oldPlayers; QFile::exists(oldPlayerPath) && oldPlayers.Open(oldPlayerPath))
        std::ignore = oldPlayers.CopyTo(folders.PlayerPath());
    CopyRecord<SettingsRecord>(FileIn(folders.ProgramFolder, "Settings.rnd"), folders.SettingsPath());
    CopyRecord<HallRecord>(FileIn(folders.OldDataFolder, "LocHall.hal"), folders.HallPath());

    const QDir oldData(folders.OldDataFolder);
    CopyTournaments(oldData, folders.DataFolder);
    for (const QString& subfolder : oldData.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        CopyTournaments(oldData.filePath(subfolder), folders.DataFolder + subfolder + u'/');
}

/// The size of a record of the files that the program replaces whole; 0 for any other file.
qint64 RecordSizeOf(const QString& name) {
    if (name.endsWith(".tor", Qt::CaseInsensitive))
        return RecordSize<TourRecord>;
    const std::pair<const char*, qint64> files[]{{"Settings.rnd", RecordSize<SettingsRecord>},
                                                 {"LocHall.hal", RecordSize<HallRecord>},
                                                 {"Player.plr", RecordSize<PlayerRecord>}};
    for (const auto& [file, size] : files) {
        if (name.compare(file, Qt::CaseInsensitive) == 0)
            return size;
    }
    return 0;
}

/// A save killed at the wrong moment leaves a copy beside its file for ever, unless it is taken away.
void RemoveLeftovers(const Folders& folders) {
    QStringList files{FileIn(folders.AppDataFolder + "kordavex/", "Player.plr")};
    for (QDirIterator file(folders.DataRoot, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        files << file.next();
    for (const QString& file : files) {
        if (const qint64 size = RecordSizeOf(QFileInfo(file).fileName()))
            RemoveLeftoversOf(file, size);
    }
}

} // namespace

void OpenData(AppState& state) {
    if (MakeDataFolders(state.folders, state.clock.Now().date().year()))
        MigrateOldData(state.folders);
    RemoveLeftovers(state.folders);
    if (state.players.Open(state.folders.PlayerPath()) && state.players.StatedCount()) {
        state.prompts.Tell(MiscountedPlayerFile(state.players), {}, Severity::Exclamation);
        // Once told, the file is put right, so that the next start says nothing; a file that can't be written is
        // told at every start.
        if (!state.players.RepairCount())
            state.prompts.Tell(NotAbleToSave("Player", state.players.Path()));
    }

    state.mysettings = DefaultSettings(state.ScreenWidthPx);
    if (state.LoadSettings(AppState::NotARecord::StartAfresh))
        state.SaveSettings();

    state.myhall = PrepareHall({}, state.deployment.Value("Sites/Publishing"));
    if (state.LoadHall(AppState::NotARecord::StartAfresh))
        state.SaveHall();

    LoadTour(state);
}

} // namespace tournament
