/*
 * Runs SaveTour and SaveAsTour against files on a real disk and checks what reaches the disk, the
 * operator and the loaded tournament. A test builds a TestHall, queues the names and answers that
 * the operator will give, then calls the save. The queue has to be filled before the call, because
 * the save takes from it while it runs, and a refused name uses up one entry. TakeTexts hands over
 * the messages shown since it was last called, so a later check in the same test sees only newer
 * ones. Some tests also open the file again to check that loading agrees with what was saved.
 */
#include "base/files.h"
#include "support/test_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"

#include <QDir>

#include <sys/resource.h>

#include <csignal>

using namespace tournament;

TEST(Saving, FirstSaveAsksForARealNameAndAddsTheExtension) {
    TestHall hall;
    // The folder's own name contains ".tor", so a search for the extension through the whole path,
    // and not just at the end of the file's name, would leave the extension off.
    QDir().mkdir(hall.DataPath("old.tor files"));
    // "untitled2" is refused because it contains "untitled", and the save goes on to the next
    // queued name within the same call.
    hall.prompts.WillChoose(hall.DataPath("untitled2"));
    hall.prompts.WillChoose(hall.DataPath("old.tor files/spring open"));

    ASSERT_TRUE(SaveTour(hall.state));

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Please pick a more meaningfull name then 'Untitled'."));
    EXPECT_EQ(BytesOf(hall.DataPath("old.tor files/spring open.tor")), EncodeRecord(hall.Tour()));
    // The shown name gets a capital first letter, while the file title below keeps the letters as
    // typed.
    EXPECT_EQ(hall.Tour().TourName.Trimmed(), "Spring open");
    EXPECT_EQ(hall.Tour().FileTitle.Trimmed(), "spring open");
    EXPECT_TRUE(hall.Tour().FilePath.Trimmed().endsWith("spring open.tor"));
    EXPECT_NE(hall.Tour().WebTourId.Raw(), NoWebTourId);
    EXPECT_TRUE(hall.state.AutoSaveActive());
}

// Only an ending of ".tor", in upper or lower case, counts as the extension. "St.Toronto Open" and
// "spring.tor open" merely contain those letters and so get ".tor" added. One extension at most is
// taken off for the shown name: "Fall cup.tor.tor" is shown as "Fall cup.tor".
TEST(Saving, ANameGetsTheExtensionUnlessItEndsSo) {
    const struct {
        QString Typed, File, Shown;
    } cases[]{
        {"St.Toronto Open", "St.Toronto Open.tor", "St.Toronto Open"},
        {"Spring.Tornado", "Spring.Tornado.tor", "Spring.Tornado"},
        {"spring.tor open", "spring.tor open.tor", "Spring.tor open"},
        {"Fall cup.TOR", "Fall cup.TOR", "Fall cup"},
        {"Fall cup.tor.tor", "Fall cup.tor.tor", "Fall cup.tor"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Typed.toStdString());
        TestHall hall;
        hall.prompts.WillChoose(hall.DataPath(expected.Typed));

        ASSERT_TRUE(SaveAsTour(hall.state));

        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        // Listed as File > Open lists tournaments, in any letter case.
        EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"*.tor"}, QDir::Files | QDir::Hidden),
                    ElementsAre(expected.File));
        EXPECT_EQ(hall.state.TourPath, hall.DataPath(expected.File));
        EXPECT_EQ(hall.Tour().TourName.Trimmed(), expected.Shown);
        // Opening must arrive at the same shown name as the save did, or a tournament would change
        // its name between sessions.
        EXPECT_EQ(OpenTour(hall.state, hall.state.TourPath), Opening::Opened);
        EXPECT_EQ(hall.Tour().TourName.Trimmed(), expected.Shown);
    }
}

TEST(Saving, ANameThatOpenCouldNotListThatReadsAsUntitledOrThatNotEveryComputerTakesIsRefusedWithItsReason) {
    const QString untitled = "Please pick a more meaningfull name then 'Untitled'.";
    const QString point = "A tournament's name can't begin with a point, which hides its file from File > Open on some "
                          "computers.  Please pick another name.";
    const QString quote = "A tournament's name can't hold a double quote (\"), which some computers don't allow in a "
                          "file's name.  Please pick another name.";
    TestHall hall;
    const auto noFolder = [&](const QString& folder) {
        return "There is no folder " + QDir::toNativeSeparators(hall.DataPath(folder)) +
               ", so the tournament can't be saved there.  Please pick another folder or name.";
    };
    // A plain file called "Spring" stands where "Spring/B Cup" needs a folder, so that name must
    // be refused just as if the folder did not exist.
    WriteBytes(hall.DataPath("Spring"), "a file");
    const struct {
        QString Typed, Told;
    } cases[]{
        {" ", untitled},
        {"   ", untitled},
        {".tor", point},
        {".TOR", point},
        {" .tor", point},
        {".tor.tor", point},
        {".Spring Open", point},
        {"Untitled", untitled},
        {"Friday untitled cup", untitled},
        {"Joe's \"Big\" Cup", quote},
        {"\"Big\"", quote},
        {"A/B Cup", noFolder("A")},
        {"Spring/B Cup", noFolder("Spring")},
    };
    for (const auto& refused : cases)
        hall.prompts.WillChoose(hall.DataPath(refused.Typed));
    // The one acceptable name comes last and ends the asking. It is the refused "Joe's "Big" Cup"
    // without its quotes.
    hall.prompts.WillChoose(hall.DataPath("Joe's Big Cup"));

    ASSERT_TRUE(SaveAsTour(hall.state));

    QStringList told;
    for (const auto& refused : cases)
        told << refused.Told;
    // The lists are compared in order, so each refused name must give exactly one message, and the
    // one that belongs to it: " .tor" is told about the point despite its leading blank, and " "
    // counts as untitled.
    EXPECT_EQ(hall.prompts.TakeTexts(), told);
    EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"*.tor"}, QDir::Files | QDir::Hidden),
                ElementsAre("Joe's Big Cup.tor"));
    EXPECT_EQ(hall.Tour().TourName.Trimmed(), "Joe's Big Cup");
}

TEST(Saving, ALongNameIsToldOnlyWithASaveThatLands) {
    TestHall hall;
    // This name has 42 characters, 12 more than the 30 that are kept, so a save that succeeds has
    // to mention the cut.
    const QString name = "Wednesday Night Nine-Ball Open of the Hall";
    hall.prompts.WillChoose(hall.DataPath(name));
    hall.BreakDisk();

    EXPECT_FALSE(SaveAsTour(hall.state));
    hall.MendDisk();
    // The failure is the only message. Telling of the shortened name as well would describe a
    // tournament that was never saved under it.
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(NotAbleToSave("Tournament", hall.DataPath(name + ".tor"))));
    // A failed first save must not leave the new name behind in the loaded tournament.
    EXPECT_TRUE(IsUntitled(hall.Tour()));

    hall.prompts.WillChoose(hall.DataPath(name));
    ASSERT_TRUE(SaveAsTour(hall.state));
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("is kept to its first 30 characters")));
}

TEST(Saving, ANameThatTheRecordOrTheFolderCantHoldIsRefusedAndAskedAgain) {
    TestHall hall;
    // With ".tor" this makes 235 bytes, which the folder can hold. A temporary's mark, such as
    // ".kordavex-save-QmZkT4", adds 21 more and gives 256, one over the limit of 255.
    const QString longest = QString(231, u'a');
    hall.prompts.WillChoose(hall.DataPath("Friday \u0141cup"));
    hall.prompts.WillChoose(hall.DataPath(QString(252, u'x')));
    // The limit counts bytes and not characters: 126 letters of two bytes each in UTF-8 make 252,
    // and ".tor" brings them to 256, though the name has only 130 characters.
    hall.prompts.WillChoose(hall.DataPath(QString(126, u'\u00e9')));
    hall.prompts.WillChoose(hall.DataPath(longest));

    ASSERT_TRUE(SaveAsTour(hall.state));

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(CodePageRefusal("\u0141"),
                            "This name is 256 bytes long, and its folder holds names of at most 255.  Please pick "
                            "a shorter name.",
                            "This name is 256 bytes long, and its folder holds names of at most 255.  Please pick "
                            "a shorter name.",
                            "A tournament's name is kept to its first 30 characters: this one is shown as \"A" +
                                QString(29, u'a') + "\"."));
    EXPECT_THAT(hall.prompts.FileRequests, SizeIs(4));
    // The trailing star in the pattern also catches a temporary left beside the file, which
    // "*.tor" would miss.
    EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"*.tor*"}, QDir::Files | QDir::Hidden),
                ElementsAre(longest + ".tor"));

    // A name that leaves no room for the mark of the save's temporary saves all the same, every time.
    for (const double fee : {25.0, 30.0}) {
        // The fee differs in each round because a save with nothing changed writes nothing, and
        // would pass without trying the long name.
        hall.Tour().EntryFee = fee;
        ASSERT_TRUE(SaveTour(hall.state));
        EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(hall.DataPath(longest + ".tor"))).EntryFee, fee);
    }
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"*.tor*"}, QDir::Files | QDir::Hidden),
                ElementsAre(longest + ".tor"));
}

TEST(Saving, ANameLongerThanTheRecordHoldsIsToldAsTheRecordKeepsIt) {
    struct Case {
        QString Typed;
        QString Shown;
        // Empty when the name fits whole, since nothing is then lost that the operator should hear
        // of.
        QStringList Told;
    };
    const QString told = "A tournament's name is kept to its first 30 characters: this one is shown as ";
    // "Wednesday Night Nine-Ball Open" is exactly 30 characters and passes silently, also with
    // ".tor" typed, as the extension is not counted; one more "s" brings the message. In the last
    // case the cut at 30 falls within the run of blanks, and trimming leaves the 27 characters of
    // "Spring cup of the Riverside".
    const Case cases[]{
        {"Wednesday Night Nine-Ball Open", "Wednesday Night Nine-Ball Open", {}},
        {"wednesday Night Nine-Ball Open.tor", "Wednesday Night Nine-Ball Open", {}},
        {"Wednesday Night Nine-Ball Opens",
         "Wednesday Night Nine-Ball Open",
         {told + "\"Wednesday Night Nine-Ball Open\"."}},
        {"Spring cup of the Riverside Billiards club.tor",
         "Spring cup of the Riverside Bi",
         {told + "\"Spring cup of the Riverside Bi\"."}},
        {"Spring cup of the Riverside    Billiards",
         "Spring cup of the Riverside",
         {told + "\"Spring cup of the Riverside\"."}},
    };
    for (const Case& test : cases) {
        TestHall hall;
        hall.prompts.WillChoose(hall.DataPath(test.Typed));
        ASSERT_TRUE(SaveAsTour(hall.state));
        EXPECT_EQ(hall.prompts.TakeTexts(), test.Told) << test.Typed.toStdString();
        EXPECT_EQ(hall.Tour().TourName.Trimmed(), test.Shown);
        EXPECT_TRUE(QFileInfo::exists(hall.state.TourPath));
    }
}

TEST(Saving, AsksBeforeOverwritingTheFinalNameInAnyLetterCaseWhichOpensItToo) {
    TestHall hall;
    // These bytes are no tournament record, so finding them unchanged after the No proves that
    // nothing was written.
    WriteBytes(hall.DataPath("CUP.tor"), "last year's");
    hall.prompts.WillChoose(hall.DataPath("cup"));
    hall.prompts.WillAnswer(Answer::No);

    EXPECT_FALSE(SaveAsTour(hall.state));

    EXPECT_EQ(BytesOf(hall.DataPath("CUP.tor")), "last year's");
    EXPECT_TRUE(IsUntitled(hall.Tour()));

    // Replaced, the file keeps its own name, and opens by the name that it was saved under.
    hall.prompts.WillChoose(hall.DataPath("cup"));
    hall.prompts.WillAnswer(Answer::Yes);
    ASSERT_TRUE(SaveAsTour(hall.state));
    // A single entry shows that the save replaced the existing file and did not put a second
    // "cup.tor" next to it.
    EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"*.tor"}), ElementsAre("CUP.tor"));
    LoadTour(hall.state);
    ASSERT_EQ(OpenTour(hall.state, hall.DataPath("cup.tor")), Opening::Opened);
    EXPECT_EQ(hall.state.TourPath, hall.DataPath("CUP.tor"));
    // The name comes from the file as it stands on disk. Taken from the "cup.tor" that was asked
    // for, it would read "Cup".
    EXPECT_EQ(hall.Tour().TourName.Trimmed(), "CUP");
}

TEST(Saving, NeedsTheHallsIdentity) {
    TestHall hall;
    // One missing required field is enough to stop the save, and it stops before the operator is
    // asked for a file name.
    hall.state.myhall.City = "";
    EXPECT_FALSE(SaveTour(hall.state));
    EXPECT_THAT(hall.LastMessage(), BeginsWith("You must complete the minimum required fields"));
    EXPECT_THAT(hall.prompts.FileRequests, IsEmpty());
}

TEST(Saving, LongPathIsSavedToWhole) {
    TestHall hall;
    const QString path = hall.SaveAs(QString(110, u'x') + ".tor");
    // The change gives the second save something to write. No name is queued for it, so it must
    // find the file through the path remembered from the first save, and a path cut short would
    // leave the old fee in this file.
    hall.Tour().EntryFee = 25;

    ASSERT_TRUE(SaveTour(hall.state));

    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(path)).EntryFee, 25);
}

TEST(Saving, ReadOnlyFileIsToldAndKeepsTheFormerName) {
    TestHall hall;
    const QString path = hall.SaveAs();
    const QByteArray saved = BytesOf(path);
    hall.BreakDisk();

    // The loaded tournament still equals its file, so the save succeeds without touching the
    // broken disk. That is why only two messages are expected below, one for each save that had
    // something to write.
    EXPECT_TRUE(SaveTour(hall.state)) << "nothing to write, nor to tell";
    hall.Tour().EntryFee = 25;
    EXPECT_FALSE(SaveTour(hall.state));
    hall.prompts.WillChoose(hall.DataPath("other"));
    EXPECT_FALSE(SaveAsTour(hall.state));

    EXPECT_THAT(hall.prompts.TakeTexts(), AllOf(SizeIs(2), Each(BeginsWith("Not able to save Tournament, please"))));
    // The failed save under "other" must not move the tournament there, or later saves would go to
    // a file that does not exist.
    EXPECT_EQ(hall.state.TourPath, path);
    EXPECT_EQ(BytesOf(path), saved);
    EXPECT_FALSE(hall.state.TourIsOnDisk()) << "the next step tries it again";
}

TEST(Saving, DiskThatFillsUpInMidWriteLeavesTheEarlierFile) {
    TestHall hall;
    const QString path = hall.SaveAs();
    const QByteArray before = BytesOf(path);
    hall.Tour().EntryFee = 25;
    // The settings need a change too, or saving them would have nothing to write and could not
    // fail.
    hall.state.mysettings.BannerSeconds = 9;

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit drops, to 1000 bytes per file. The hard limit stays as it was, because
    // an unprivileged process that lowers it cannot raise it again.
    const rlimit nearlyFull{1000, unlimited.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool tourSaved = SaveTour(hall.state);
    const bool settingsSaved = hall.state.SaveSettings();
    // The limit holds for the whole process, so it is put back before the checks, and the two
    // results wait in variables until then.
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(tourSaved);
    EXPECT_FALSE(settingsSaved);
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(NotAbleToSave("Tournament", path),
                                                      NotAbleToSave("Settings", hall.state.folders.SettingsPath())));
    EXPECT_EQ(BytesOf(path), before);
    // The settings file keeps its full 2030 bytes; a write made directly into it would have
    // stopped at 1000.
    EXPECT_THAT(BytesOf(hall.state.folders.SettingsPath()), SizeIs(2030));
}

TEST(Saving, TakesAwayWhatAKilledSaveLeftBesideTheFileWhereverItIsAndKeepsTheOperatorsCopies) {
    TestHall hall;
    QDir().mkpath(hall.state.folders.AppDataFolder + "elsewhere");
    // This folder lies outside the data folders, so the cleaning has to come from saving or
    // opening this very file.
    const QString path = hall.state.folders.AppDataFolder + "elsewhere/cup.tor";
    hall.prompts.WillChoose(path);
    ASSERT_TRUE(SaveAsTour(hall.state));
    const QByteArray copy = BytesOf(path);
    // The killed save had written half of a change that the file does not hold yet.
    hall.Tour().EntryFee = 25;
    // Two of these copies end in six letters, as a temporary does, but lack the "kordavex-save-"
    // mark before them. Cleaning by the shape of the ending alone would delete them.
    for (const QString name : {"cup.tor.QmZkTa", "cup.tor.Sqlycx", "cup.tor.backup"})
        WriteBytes(QFileInfo(path).path() + "/" + name, copy);

    // Opening it takes the leftover away, as the next save does; the start visits only the data folders.
    for (const bool opening : {false, true}) {
        WriteBytes(path + ".kordavex-save-QmZkT4", EncodeRecord(hall.Tour()).left(1000));
        // The save goes first, while the changed fee is still unwritten. The second round puts the
        // leftover back and opens the file that the first round saved.
        ASSERT_TRUE(opening ? OpenTour(hall.state, path) == Opening::Opened : SaveTour(hall.state));

        EXPECT_THAT(QDir(QFileInfo(path).path()).entryList(QDir::Files),
                    UnorderedElementsAre("cup.tor", "cup.tor.QmZkTa", "cup.tor.Sqlycx", "cup.tor.backup"))
            << opening;
        EXPECT_EQ(BytesOf(path + ".Sqlycx"), copy);
    }
    // The fee comes from the completed save of the first round, and the later opening must keep it
    // and take nothing from the half-written leftover.
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(path)).EntryFee, 25);
}
