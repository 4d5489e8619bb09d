#include "support/test_hall.h"
#include "tournament/start_up.h"

#include <QDir>
#include <QDirIterator>

#include <map>

TEST(StartUp, FirstStartMakesTheFoldersAndTheThreeFiles) {
    TestMachine machine;
    tournament::OpenData(machine.state);

    const Folders& folders = machine.state.folders;
    EXPECT_THAT(QDir(folders.DataRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                UnorderedElementsAre("Banner", "Data", "HTML", "PreDrawBackup", "Settings.rnd"));
    EXPECT_THAT(
        QDir(folders.DataFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        UnorderedElementsAre("LocHall.hal", "Player.plr", "Tourney2010", "Tourney2011", "Tourney2012", "Tourney2013"));
    EXPECT_EQ(BytesOf(folders.SettingsPath()), EncodeRecord(DefaultSettings(1024)));
    EXPECT_THAT(BytesOf(folders.HallPath()), SizeIs(8088));
    EXPECT_THAT(BytesOf(folders.PlayerPath()), SizeIs(0));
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

    tournament::OpenData(machine.state);

    EXPECT_THAT(machine.prompts.Shown, IsEmpty());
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

TEST(StartUp, UnreadableFilesAreReportedAndNotWritten) {
    TestHall hall;
    // A folder in the file's place can't be read even by root, and an attempt to write it would be told.
    for (const QString& path : {hall.state.folders.SettingsPath(), hall.state.folders.HallPath()}) {
        QFile::remove(path);
        QDir().mkdir(path);
    }

    tournament::OpenData(hall.state);

    EXPECT_THAT(hall.TakeErrors(), ElementsAre(Mentions("Settings.rnd"), Mentions("LocHall.hal")));
    EXPECT_THAT(hall.prompts.Shown, IsEmpty());
    EXPECT_TRUE(hall.state.mysettings.AutoSave);
    EXPECT_EQ(hall.state.myhall.PrizePercent, 100);
}

TEST(StartUp, ReadOnlyFilesAreToldOnceEachAndStillUsed) {
    TestHall hall;
    hall.BreakDisk();

    tournament::OpenData(hall.state);

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(BeginsWith("Not able to save Settings, please verify that the file "),
                            "Not able to save Hall, please verify that the file " + hall.DataPath("LocHall.hal") +
                                " is not read-only and retry."));
    EXPECT_TRUE(HasIdentity(hall.state.myhall));
}

namespace {

void Touch(const QString& path, int secondsAgo) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

} // namespace

TEST(StartUp, TakesAwayOnlyTheCopiesThatKilledSavesLeftBesideTheirFiles) {
    TestHall hall;
    const QString root = hall.state.folders.DataRoot;
    const QByteArray tour(RecordSize<TourRecord>, 'T');
    for (const QString name :
         {"Data/cup.tor", "Data/Tourney2013/spring.TOR", "Data/old events/fall.tor", "PreDrawBackup/BUcup.tor"})
        WriteBytes(root + name, tour);
    WriteBytes(root + "Data/notes.txt", "notes");
    for (QDirIterator file(root, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        Touch(file.next(), 60);

    // A killed save leaves what it was writing, which the file beside it does not hold yet.
    const QByteArray newer(RecordSize<TourRecord>, 'N');
    const std::map<QString, QByteArray> leftovers{
        {"Data/cup.tor.dhHsJj", newer},
        {"Data/Tourney2013/spring.TOR.YHRgEp", newer},
        {"Data/old events/fall.tor.QUxWvb", newer},
        {"PreDrawBackup/BUcup.tor.aBcdef", newer},
        {"Settings.rnd.PoiUyt", QByteArray(RecordSize<SettingsRecord>, 'S')},
        {"Data/LocHall.hal.ZZzZZZ", QByteArray(RecordSize<HallRecord>, 'H')},
        {"Data/Player.plr.KjHgFd", QByteArray(3 * RecordSize<PlayerRecord>, 'P')},
        // ... or what the file holds already, as the saves at every start do.
        {"Data/cup.tor.CopyOf", tour},
        {"Settings.rnd.MyPref", BytesOf(hall.state.folders.SettingsPath())},
        {"Data/LocHall.hal.HallCp", BytesOf(hall.state.folders.HallPath())}};
    const std::map<QString, QByteArray> theOperators{
        {"Data/cup.tor.backup", newer},  {"Data/cup.tor.Ab1dEf", newer}, {"Data/cup.tor.AbcDefG", newer},
        {"Data/cup.tor.AbcDe", newer},   {"Data/gone.tor.AbCdEf", tour}, {"Data/cup.tor.AbCdEf", "no record"},
        {"Data/notes.txt.AbCdEf", tour}, {"Data/cup.tor.OldErr", newer}, {"Data/cup.tor.Backup", newer},
        {"Data/cup.tor.FRIDAY", newer}};
    for (const auto& files : {leftovers, theOperators}) {
        for (const auto& [name, bytes] : files)
            WriteBytes(root + name, bytes);
    }
    // Made before the file was last saved, so no copy of a later save.
    Touch(root + "Data/cup.tor.OldErr", 120);

    tournament::OpenData(hall.state);

    for (const auto& [name, bytes] : leftovers)
        EXPECT_FALSE(QFile::exists(root + name)) << name.toStdString();
    for (const auto& [name, bytes] : theOperators)
        EXPECT_EQ(BytesOf(root + name), bytes) << name.toStdString();
    EXPECT_EQ(BytesOf(root + "Data/cup.tor"), tour);
}
