#include "tournament/start_up.h"

#include "base/files.h"
#include "core/hall_defaults.h"
#include "core/kept_files.h"
#include "tournament/held_ids.h"
#include "tournament/loading.h"

#include <QDir>
#include <QFileInfo>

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
    // An empty or torn file holds nobody to bring over; copied, it would be told as damaged.
    if (PlayerFile oldPlayers; QFile::exists(oldPlayerPath) && oldPlayers.Open(oldPlayerPath) && oldPlayers.Count() > 0)
        std::ignore = oldPlayers.CopyTo(folders.PlayerPath());
    CopyRecord<SettingsRecord>(FileIn(folders.ProgramFolder, "Settings.rnd"), folders.SettingsPath());
    CopyRecord<HallRecord>(FileIn(folders.OldDataFolder, "LocHall.hal"), folders.HallPath());

    const QDir oldData(folders.OldDataFolder);
    CopyTournaments(oldData, folders.DataFolder);
    for (const QString& subfolder : oldData.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        CopyTournaments(oldData.filePath(subfolder), folders.DataFolder + subfolder + u'/');
}

/// A file cut inside its first record, or empty, holds no player and no database identity that the program could go
/// by, but the operator may have a way to mend it: it is kept before a new database takes its place. Kept nowhere, it
/// stays as it is and no player can be added, so that nothing is lost without a word.
void SetTornFileAside(AppState& state) {
    const QString torn = TornPlayerFile(state.players) + ", so it holds no player.";
    const QString blocked = " so no player can be added until it is mended or taken away.";
    // A file that could not be taken away is found again at every start: the copy made then is named, not made again.
    const std::optional<QString> kept = KeepBeside(state.players.Path());
    if (!kept)
        return state.prompts.Tell(torn + "  No copy of it could be made, so it is left as it is, and" + blocked, {},
                                  Severity::Exclamation);
    const QString copy = "  It is kept as " + QDir::toNativeSeparators(*kept);
    if (!state.players.StartAfresh())
        return state.prompts.Tell(torn + copy + ", but the file itself could not be taken away," + blocked, {},
                                  Severity::Exclamation);
    state.prompts.Tell(torn + copy + ", and a new player database starts with the next player added.", {},
                       Severity::Exclamation);
}

QString Ids(int from, int to) {
    return from == to ? QString("Id# %1").arg(from) : QString("Id#s %1 to %2").arg(from).arg(to);
}

/// What a repair of the count did, and what proved the Id#s that it kept from newcomers.
QString Repaired(const PlayerFile& before, int heldElsewhere, int count) {
    const int whole = before.Count();
    const int stated = before.StatedCount().value_or(whole);
    QStringList told;
    if (count > whole) {
        QStringList proofs;
        if (before.Tail() > 0 && stated > whole)
            proofs << QString("the record of Id# %1 is cut part-way").arg(whole + 1);
        if (heldElsewhere > whole)
            proofs << "the tournaments in the data folders hold " + (heldElsewhere == whole + 1
                                                                         ? QString("Id# %1").arg(heldElsewhere)
                                                                         : QString("Id#s up to %1").arg(heldElsewhere));
        const int added = count - whole;
        told << QString("Since %1, %2 added for %3, so that no new player is given the Id# of a lost one.")
                    .arg(proofs.join(" and "))
                    .arg(added == 1 ? QString("1 empty record was") : QString("%1 empty records were").arg(added))
                    .arg(Ids(whole + 1, count));
    }
    if (stated > count) {
        told << QString("Nothing shows that %1 %2 ever given, so the count is put right to %3.")
                    .arg(Ids(count + 1, stated))
                    .arg(stated == count + 1 ? "was" : "were")
                    .arg(count);
    } else if (stated < whole) {
        told << QString("The count is put right to the %1 records, so that no new player is written over one of them.")
                    .arg(whole);
    }
    if (before.Tail() > 0 && count == whole)
        told << QString("That part of a record, which no count includes, is taken away.");
    return told.join("  ");
}

/// No count can give an Id# beyond its records, so the file takes no new player. It is kept aside for whoever can
/// mend it; where the copy takes its place, a new database starts.
void SetOversizedFileAside(AppState& state) {
    const QString damaged = OversizedPlayerFile(state.players);
    const QString path = state.players.Path();
    const std::optional<QString> kept = KeepBeside(path);
    const QString unchanged = " so the program reads no further than its count can go, and adds no player until it is "
                              "mended or taken away.";
    if (!kept)
        return state.prompts.Tell(damaged + "  No copy of it could be made, so it is left as it is," + unchanged, {},
                                  Severity::Exclamation);
    const QString copy = "  It is kept as " + QDir::toNativeSeparators(*kept);
    if (QFileInfo::exists(path))
        return state.prompts.Tell(damaged + copy + ", and the file itself is left as it is," + unchanged, {},
                                  Severity::Exclamation);
    std::ignore = state.players.Open(path);
    state.prompts.Tell(damaged + copy + ", and a new player database starts with the next player added.", {},
                       Severity::Exclamation);
}

/// A save killed at the wrong moment leaves its temporary beside its file for ever, unless it is taken away. The data
/// root holds every file that the program replaces but the database's copy and the web keys beside the program.
void RemoveLeftovers(const Folders& folders) {
    RemoveLeftoversIn(folders.DataRoot, Subfolders::Included);
    RemoveLeftoversIn(folders.AppDataFolder + "kordavex/");
    RemoveLeftoversIn(folders.ProgramFolder);
}

} // namespace

/// A count that differs from the records, or part of a record after the last, is put right only by what the files
/// prove: Id#s that a record cut part-way or the tournaments show to have been given are filled with empty records,
/// so that no new player takes one, and any other count is made the number of records. The file as it was is kept
/// first, since the count is one field that damage or an earlier release may have written. Once put right, the next
/// start has nothing to tell.
void RepairPlayerCount(AppState& state) {
    const QString wrong = MiscountedPlayerFile(state.players);
    const PlayerFile before = state.players;
    const int held = HighestIdHeld(state.folders, before.DatabaseId());
    const PlayerFile::Repair repair = state.players.RepairCount(held);
    const QString whole = QString("the program goes by the %1 records").arg(before.Count());
    if (!repair.Copy)
        return state.prompts.Tell(wrong + "  No copy of it could be made, so it is left as it is: " + whole +
                                      ", and adds no player until a copy can be kept.",
                                  {}, Severity::Exclamation);
    const QString copy = QDir::toNativeSeparators(*repair.Copy);
    if (!repair.Count)
        return state.prompts.Tell(
            wrong + "  The file as it was is kept as " + copy + ", but it could not be put right, so " + whole +
                " and adds no player until it can be." +
                (repair.PutBack ? QString() : QString("  The file itself could not be put back as it was.")),
            {}, Severity::Exclamation);
    state.prompts.Tell(wrong + "  " + Repaired(before, held, *repair.Count) + "  The file as it was is kept as " +
                           copy + ".",
                       {}, Severity::Exclamation);
}

void OpenData(AppState& state) {
    if (const std::optional<QString>& refusal = state.deployment.Refusal())
        state.prompts.Tell(*refusal, {}, Severity::Exclamation);
    if (MakeDataFolders(state.folders, state.clock.Now().date().year()))
        MigrateOldData(state.folders);
    RemoveLeftovers(state.folders);
    if (!state.players.Open(state.folders.PlayerPath())) {
        // Neither read nor written: whatever is in its place stays as it is.
        state.prompts.Tell(NoPlayerFile(state.players), {}, Severity::Exclamation);
    } else if (state.players.IsTorn()) {
        SetTornFileAside(state);
    } else if (state.players.IsOversized()) {
        SetOversizedFileAside(state);
    } else if (state.players.NeedsRepair()) {
        RepairPlayerCount(state);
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
