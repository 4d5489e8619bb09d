#include "tournament/start_up.h"

#include "base/files.h"
#include "core/hall_defaults.h"
#include "core/kept_files.h"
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

/// A file cut inside its first record holds no player and no database identity that the program could go by, but the
/// operator may have a way to mend it: it is kept before a new database takes its place. Kept nowhere, it stays as it
/// is and no player can be added, so that nothing is lost without a word.
void SetTornFileAside(AppState& state) {
    const QString torn = "The player database " + QDir::toNativeSeparators(state.players.Path()) +
                         " is cut short inside its first record, so it holds no player.";
    const QString blocked = " so no player can be added until it is mended or taken away.";
    // A file that could not be emptied is found again at every start: the copy made then is named, not made again.
    const std::optional<QString> kept = KeepBeside(state.players.Path());
    if (!kept)
        return state.prompts.Tell(torn + "  No copy of it could be made, so it is left as it is, and" + blocked, {},
                                  Severity::Exclamation);
    const QString copy = "  It is kept as " + QDir::toNativeSeparators(*kept);
    if (!state.players.StartAfresh())
        return state.prompts.Tell(torn + copy + ", but the file itself could not be emptied," + blocked, {},
                                  Severity::Exclamation);
    state.prompts.Tell(torn + copy + ", and a new player database starts with the next player added.", {},
                       Severity::Exclamation);
}

/// A count above the records has given Id#s that the file lost: they are filled with empty records, so that no new
/// player takes one. The file as it was is kept first, since the fill writes over what is left of a record cut in two
/// and the count is one field that damage may have changed too. Once filled, the next start has nothing to tell.
void FillLostIds(AppState& state) {
    const QString lacks = MiscountedPlayerFile(state.players);
    const int whole = state.players.Count();
    const PlayerFile::Fill fill = state.players.FillLostIds();
    if (!fill.Copy)
        return state.prompts.Tell(lacks +
                                      QString("  No copy of it could be made, so it is left as it is: the program "
                                              "goes by the %1 records, and adds no player until a copy can be kept.")
                                          .arg(whole),
                                  {}, Severity::Exclamation);
    if (!fill.Filled)
        return state.prompts.Tell(
            lacks + "  The file as it was is kept as " + QDir::toNativeSeparators(*fill.Copy) +
                QString(", but the empty records for the missing Id#s could not be written, so the program goes by the "
                        "%1 records and adds no player until they can be.")
                    .arg(whole) +
                (fill.PutBack ? QString() : QString("  The file itself could not be put back as it was.")),
            {}, Severity::Exclamation);
    const QString added =
        fill.Added == 1 ? QString("1 empty record was") : QString("%1 empty records were").arg(fill.Added);
    state.prompts.Tell(lacks + "  " + added +
                           " added for the missing Id#s, so that no new player is given the Id# of a "
                           "lost one.  The file as it was is kept as " +
                           QDir::toNativeSeparators(*fill.Copy) + ".",
                       {}, Severity::Exclamation);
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
    const bool opened = state.players.Open(state.folders.PlayerPath());
    if (opened && state.players.IsTorn())
        SetTornFileAside(state);
    if (opened && state.players.IsCutShort()) {
        FillLostIds(state);
    } else if (opened && state.players.StatedCount()) {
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
