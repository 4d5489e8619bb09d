#include "support/odd_files.h"
#include "support/test_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/start_up.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>

#include <filesystem>
#include <map>

TEST(StartUp, FirstStartMakesTheFoldersAndTheHallAndPreferencesFiles) {
    TestMachine machine;
    tournament::OpenData(machine.state);

    const Folders& folders = machine.state.folders;
    EXPECT_THAT(QDir(folders.DataRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                UnorderedElementsAre("Banner", "Data", "HTML", "PreDrawBackup", "Settings.rnd"));
    EXPECT_THAT(QDir(folders.DataFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                UnorderedElementsAre("LocHall.hal", "Tourney2010", "Tourney2011", "Tourney2012", "Tourney2013"));
    EXPECT_EQ(BytesOf(folders.SettingsPath()), EncodeRecord(DefaultSettings(1024)));
    EXPECT_THAT(BytesOf(folders.HallPath()), SizeIs(8088));
    // The player database is made with its first player: a file of no bytes would be a damaged one.
    EXPECT_EQ(machine.state.players.Count(), 0);
    EXPECT_FALSE(HasIdentity(machine.state.myhall));
    EXPECT_EQ(machine.state.mytour.FileTitle.Trimmed(), "Untitled.tor");
    EXPECT_EQ(machine.state.mytour.DatabaseId.Raw(), "DBNOTSET");
    EXPECT_THAT(machine.prompts.Shown, IsEmpty());
}

TEST(StartUp, OnlyTheFirstStartBringsOverAnEarlyReleasesData) {
    TestHall old;
    old.Register({"Ann", "Bob"});
    const QByteArray cup = BytesOf(old.SaveAs());

    TestMachine machine;
    const QString oldData = machine.state.folders.OldDataFolder;
    WriteBytes(oldData + "PLAYER.PLR", BytesOf(old.state.players.Path()));
    WriteBytes(oldData + "lochall.hal", BytesOf(old.state.folders.HallPath()));
    for (const QString name : {"Final.Tor", "notes.txt", "Tourney2009/a.tor", "Tourney2009/deeper/b.tor"})
        WriteBytes(oldData + name, cup);
    tournament::OpenData(machine.state);

    EXPECT_EQ(machine.state.players.Count(), 2);
    EXPECT_EQ(machine.state.myhall.HallName.Trimmed(), "The Corner Pocket");
    EXPECT_EQ(BytesOf(machine.DataPath("Final.Tor")), cup);
    EXPECT_EQ(BytesOf(machine.DataPath("Tourney2009/a.tor")), cup);
    EXPECT_FALSE(QFile::exists(machine.DataPath("notes.txt")));
    EXPECT_FALSE(QFile::exists(machine.DataPath("Tourney2009/deeper")));

    QFile::remove(machine.DataPath("Final.Tor"));
    tournament::OpenData(machine.state);
    EXPECT_FALSE(QFile::exists(machine.DataPath("Final.Tor")));
}

TEST(StartUp, AnEarlyReleasesEmptyFilesAreNoDamageAtTheFirstStart) {
    TestMachine machine;
    WriteBytes(machine.state.folders.ProgramFolder + "Settings.rnd", {});
    WriteBytes(machine.state.folders.OldDataFolder + "LocHall.hal", {});
    WriteBytes(machine.state.folders.OldDataFolder + "Player.plr", {});

    tournament::OpenData(machine.state);

    EXPECT_THAT(machine.prompts.Shown, IsEmpty());
    PlayerRecord ann;
    ann.Active = true;
    ann.Alias = "Ann";
    EXPECT_EQ(machine.state.AppendPlayer(ann), 1);
    EXPECT_EQ(BytesOf(machine.state.folders.SettingsPath()), EncodeRecord(DefaultSettings(1024)));
    EXPECT_EQ(machine.state.myhall.PrizePercent, 100);
}

TEST(StartUp, ShortFilesGetTheDefaultsAndANarrowScreenNoSqueezing) {
    TestHall hall;
    WriteBytes(hall.state.folders.HallPath(), "x");
    hall.state.ScreenWidthPx = 1023;

    tournament::OpenData(hall.state);

    EXPECT_EQ(hall.state.myhall.PrizePercent, 100);
    EXPECT_FALSE(DecodeRecord<SettingsRecord>(BytesOf(hall.state.folders.SettingsPath())).SqueezeBrackets);
}

TEST(StartUp, UnreadableFilesAreReportedOnceAndNotWritten) {
    using enum std::filesystem::file_type;
    for (const auto kind : {directory, fifo, symlink}) {
        SCOPED_TRACE(kind == directory ? "folders" : kind == fifo ? "pipes" : "link loops");
        TestHall hall;
        const QStringList paths{hall.state.folders.SettingsPath(), hall.state.folders.HallPath()};
        // A folder in the file's place can't be read even by root, and an attempt to write it would be told. A pipe
        // would keep whoever opens it waiting. Two links that point at each other lead to no file at all.
        std::vector<std::unique_ptr<Pipe>> held;
        for (const QString& path : paths) {
            QFile::remove(path);
            if (kind == fifo) {
                held.push_back(std::make_unique<Pipe>(path));
            } else if (kind == directory) {
                QDir().mkdir(path);
            } else {
                QFile::link(path + ".loop", path);
                QFile::link(path, path + ".loop");
            }
        }
        QElapsedTimer started;
        started.start();

        tournament::OpenData(hall.state);
        // The hall window reads the file again as it opens.
        hall.state.LoadHall();

        EXPECT_LT(started.elapsed(), PipePatience.count() / 2);
        EXPECT_THAT(hall.TakeErrors(), ElementsAre(Mentions("Settings.rnd"), Mentions("LocHall.hal")));
        EXPECT_THAT(hall.prompts.Shown, IsEmpty());
        EXPECT_TRUE(hall.state.mysettings.AutoSave);
        EXPECT_EQ(hall.state.myhall.PrizePercent, 100);

        // A change of preferences or of the hall is not saved over what stands there, and says so.
        EXPECT_FALSE(hall.state.SaveSettings());
        EXPECT_FALSE(hall.state.SaveHall());
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(BeginsWith("Not able to save Settings"), BeginsWith("Not able to save Hall")));
        for (const QString& path : paths) {
            const auto type = std::filesystem::symlink_status(QFileInfo(path).filesystemFilePath()).type();
            EXPECT_EQ(type, kind);
        }
        for (const QString& folder : {hall.state.folders.DataRoot, hall.state.folders.DataFolder})
            EXPECT_THAT(QDir(folder).entryList({"*-kept-*"}), IsEmpty());
    }
}

// The start writes back the hall profile and the preferences, and the exit what failed to save: where the files already
// hold what they would write, nothing is written, and nothing told. A change that can't be saved is told, and told
// again by the exit, which tries it once more.
TEST(StartUp, ReadOnlyFilesSayNothingUntilSomethingChangesAndAreStillUsed) {
    const struct {
        const char* What;
        std::function<QStringList(const Folders&)> ReadOnly;
        /// What is not able to be saved: at the change, then at the exit.
        QStringList Told;
    } cases[] = {
        {"hall profile", [](const Folders& folders) { return QStringList{folders.HallPath()}; }, {"Hall", "Hall"}},
        {"preferences",
         [](const Folders& folders) { return QStringList{folders.SettingsPath()}; },
         {"Settings", "Settings"}},
        {"data folder", [](const Folders& folders) { return QStringList{folders.DataFolder}; }, {"Hall", "Hall"}},
        {"whole disk", {}, {"Settings", "Hall", "Hall", "Settings"}},
    };
    // An earlier release's hall profile that its upgrade changes in nothing but the release mark is no change.
    for (const auto& [what, readOnly, told] : cases)
        for (const QByteArray& mark : {QByteArray(), QByteArray(".T")}) {
            SCOPED_TRACE(what);
            SCOPED_TRACE(mark.isEmpty() ? "this release's hall profile" : "an earlier release's");
            TestHall hall;
            const QString hallPath = hall.state.folders.HallPath();
            if (!mark.isEmpty())
                WriteBytes(hallPath, BytesOf(hallPath).replace(8029, 2, mark));
            const QByteArray hallBefore = BytesOf(hallPath);
            if (readOnly)
                hall.MakeReadOnly(readOnly(hall.state.folders));
            else
                hall.BreakDisk();

            tournament::OpenData(hall.state);
            // The hall window reads the profile as it opens, and saves it as it closes.
            hall.state.LoadHall();
            hall.state.SaveHall();
            hall.state.SaveUnsaved();
            EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
            EXPECT_TRUE(HasIdentity(hall.state.myhall));

            hall.state.mysettings.BannerSeconds = 9;
            hall.state.SaveSettings();
            hall.state.myhall.Fax = "555-0100";
            hall.state.SaveHall();
            hall.state.SaveUnsaved();
            QStringList failed;
            for (const QString& text : hall.prompts.TakeTexts())
                failed << text.section(',', 0, 0).remove("Not able to save ");
            EXPECT_EQ(failed, told);
            EXPECT_EQ(BytesOf(hallPath) == hallBefore, told.contains("Hall"));
        }
}

namespace {

void Touch(const QString& path, int secondsAgo) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

} // namespace

TEST(StartUp, TakesAwayTheTemporariesOfKilledSavesAndNoCopyOfTheOperators) {
    TestHall hall;
    const Folders& folders = hall.state.folders;
    const QString root = folders.DataRoot;
    const QByteArray tour(RecordSize<TourRecord>, 'T');
    for (const QString name :
         {"Data/cup.tor", "Data/Tourney2013/spring.TOR", "Data/old events/fall.tor", "PreDrawBackup/BUcup.tor"})
        WriteBytes(root + name, tour);
    WriteBytes(root + "Data/notes.txt", "notes");
    QDir().mkpath(folders.AppDataFolder + "kordavex");
    WriteBytes(folders.AppDataFolder + "kordavex/Player.plr", "");
    for (QDirIterator file(root, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        Touch(file.next(), 60);

    // Whatever a killed save had written of it, or of a file that it was making anew.
    const QByteArray newer(RecordSize<TourRecord>, 'N');
    const std::map<QString, QByteArray> leftovers{
        {root + "Data/cup.tor.kordavex-save-dhHsJj", newer},
        {root + "Data/Tourney2013/spring.TOR.kordavex-save-YHRgE2", newer.left(1000)},
        {root + "Data/old events/fall.tor.kordavex-save-QUxWvb", ""},
        {root + "Data/new.tor.kordavex-save-aBcdef", newer},
        {root + "PreDrawBackup/BUcup.tor.kordavex-save-aBcdef", newer},
        {root + "HTML/Stats.html.kordavex-save-Zz9Zz9", "<html>"},
        {root + "Settings.rnd.kordavex-save-PoiUyt", QByteArray(RecordSize<SettingsRecord>, 'S')},
        {root + "Data/LocHall.hal.kordavex-save-ZZzZZZ", QByteArray(RecordSize<HallRecord>, 'H')},
        {root + "Data/Player.plr.kordavex-save-KjHgFd", QByteArray(3 * RecordSize<PlayerRecord>, 'P')},
        {folders.AppDataFolder + "kordavex/Player.plr.kordavex-save-000001", "P"},
        {folders.ProgramFolder + "KVV2.kvw.kordavex-save-abcdef", QByteArray(80, 'K')}};
    // The names that the operator gives his copies mean nothing to the program, nor do their sizes or their ages.
    const std::map<QString, QByteArray> theOperators{
        {"Data/Player.plr.BackUp", QByteArray(3 * RecordSize<PlayerRecord>, 'P')},
        {"Data/LocHall.hal.MyCopy", BytesOf(folders.HallPath())},
        {"Settings.rnd.OldOne", QByteArray(RecordSize<SettingsRecord>, 'S')},
        {"Data/cup.tor.CopyOf", tour},
        {"Data/cup.tor.Sqlycx", newer},
        {"Data/cup.tor.backup", newer},
        {"Data/cup.tor.dhHsJj", newer},
        {"Data/Tourney2013/spring.TOR.YHRgEp", newer},
        {"PreDrawBackup/BUcup.tor.aBcdef", newer},
        {"Data/LocHall.hal.ZZzZZZ", QByteArray(RecordSize<HallRecord>, 'H')},
        {"Data/gone.tor.AbCdEf", tour},
        {"Data/notes.txt.AbCdEf", tour},
        {"Data/cup.tor.FRIDAY", newer},
        {"Data/cup.tor.kordavex-save-dhHsJ", newer},
        {"Data/cup.tor.kordavex-save-dhHsJj.old", newer}};
    for (const auto& [path, bytes] : leftovers)
        WriteBytes(path, bytes);
    for (const auto& [name, bytes] : theOperators)
        WriteBytes(root + name, bytes);
    Touch(root + "Data/cup.tor.kordavex-save-dhHsJj", 120);

    tournament::OpenData(hall.state);

    for (const auto& [path, bytes] : leftovers)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const auto& [name, bytes] : theOperators)
        EXPECT_EQ(BytesOf(root + name), bytes) << name.toStdString();
    EXPECT_EQ(BytesOf(root + "Data/cup.tor"), tour);
}

TEST(StartUp, TheOperatorsCopiesSurviveTwentyStartsAndSaves) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    const QString cup = hall.SaveAs();
    const QString root = hall.state.folders.DataRoot;
    // Each a copy of its file as it stands, made after its last save.
    std::map<QString, QByteArray> copies;
    for (const QString name : {"Data/Player.plr.BackUp", "Data/LocHall.hal.MyCopy", "Settings.rnd.OldOne",
                               "Data/cup.tor.CopyOf", "Data/cup.tor.Sqlycx", "Data/cup.tor.backup"})
        copies[name] = BytesOf(root + name.left(name.lastIndexOf(u'.')));
    for (const auto& [name, bytes] : copies) {
        WriteBytes(root + name, bytes);
        Touch(root + name, -3600);
    }

    for (int round = 1; round <= 20; ++round) {
        tournament::OpenData(hall.state);
        ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
        hall.Tour().EntryFee = round;
        ASSERT_TRUE(tournament::SaveTour(hall.state));
    }

    for (const auto& [name, bytes] : copies)
        EXPECT_EQ(BytesOf(root + name), bytes) << name.toStdString();
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(cup)).EntryFee, 20);
    EXPECT_THAT(hall.prompts.Shown, IsEmpty());
}
