#include "tournament/start_up.h"

#include "base/files.h"
#include "core/hall_defaults.h"
#include "tournament/loading.h"

#include <QDir>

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

/// A save killed at the wrong moment leaves its temporary beside its file for ever, unless it is taken away. The data
/// root holds every file that the program replaces but the database's copy and the web keys beside the program.
void RemoveLeftovers(const Folders& folders) {
    RemoveLeftoversIn(folders.DataRoot, Subfolders::Included);
    RemoveLeftoversIn(folders.AppDataFolder + "kordavex/");
    RemoveLeftoversIn(folders.ProgramFolder);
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
