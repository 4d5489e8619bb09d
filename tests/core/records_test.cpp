/*
 * Checks that records read from disk write back byte for byte, and that a start copes with files
 * that are damaged, outdated, huge or closed to writing. Most start-up tests follow one path: a
 * `TestHall` supplies folders holding sound files, the test spoils one with `WriteBytes` or its
 * permissions, and `tournament::OpenData` reads it. The test then compares the texts the operator
 * was told, the copy set aside as `-kept-N` and the file now in place. `TakeTexts` hands over the
 * texts gathered so far, so it has to be called after a start before the next one is judged. Some
 * tests change the effective user of the whole process and must change it back. The last tests
 * cover banner colours, team and player names, and e-mail addresses.
 */
#include "core/color_presets.h"
#include "core/hall_defaults.h"
#include "core/names.h"
#include "support/odd_files.h"
#include "support/test_hall.h"
#include "tournament/start_up.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Fills a whole record with arbitrary bytes, decodes it and encodes it again. Decoding therefore
// may not tidy anything: a boolean that is neither 0 nor -1, a NaN or text with odd bytes has to
// come back as it was. Repairs belong to later steps such as `PrepareHall`. The fixed seed gives
// each run the same bytes, so a failure can be repeated.
template <typename Record>
void ExpectAnyBytesToSurvive() {
    QByteArray bytes(RecordSize<Record>, 0);
    Random random(7);
    for (char& byte : bytes)
        byte = static_cast<char>(random.Between(0, 255));
    EXPECT_EQ(EncodeRecord(DecodeRecord<Record>(bytes)), bytes);
}

} // namespace

TEST(Records, AnyBytesReadAndWriteBackUnchanged) {
    ExpectAnyBytesToSurvive<SettingsRecord>();
    ExpectAnyBytesToSurvive<HallRecord>();
    ExpectAnyBytesToSurvive<PlayerRecord>();
    ExpectAnyBytesToSurvive<TourRecord>();
}

// Pins single fields to absolute byte offsets, which the round trip above can't do: if two fields
// swapped places, reading and writing would still agree with each other, but existing files would
// be misread.
TEST(Records, FieldsLieWhereOlderFilesHaveThem) {
    SettingsRecord settings;
    settings.BannerBackColor[1] = Rgb(1, 2, 3);
    settings.NoAutoAnnounce = true;
    EXPECT_EQ(EncodeRecord(settings).mid(1934, 4), QByteArray::fromHex("01020300"));
    // A true boolean takes two bytes with every bit set, not a single 1.
    EXPECT_EQ(EncodeRecord(settings).mid(2026, 2), QByteArray::fromHex("ffff"));

    const QByteArray hall = EncodeRecord(PrepareHall({}, "http://site/"));
    // Text is padded with spaces up to the width of its field, so a blank follows the 12
    // characters of the address.
    EXPECT_EQ(hall.mid(244, 13), "http://site/ ");
    // Tables are stored with the first index running fastest. `dbltable` has 17 rows of 8-byte
    // doubles, so cell (2, 2) is element 2 + 17 * 2 = 36 and starts at 480 + 288 = 768. The
    // expected bytes are 100.0 with the low byte first.
    EXPECT_EQ(hall.mid(480 + 8 * (2 + 17 * 2), 8), QByteArray::fromHex("0000000000005940"));
    // The same order with three indexes and 12-byte texts: table 2, column 1, row 16 is element 2
    // + 4 + 256 = 262, which starts at 3157 + 3144 = 6301.
    EXPECT_EQ(hall.mid(3157 + 12 * (2 + 4 * 1 + 16 * 16), 12), "Table 2     ");
    // The two-byte revision mark is followed directly by the pro-fee level. Later tests overwrite
    // the mark at this same offset, 8029.
    EXPECT_EQ(hall.mid(8029, 5), ".VA  ");

    PlayerRecord player;
    player.Level = "7";
    player.History[1].Place = "Second";
    player.RecordCount = 258;
    EXPECT_EQ(EncodeRecord(player).mid(200, 2), "7 ");
    EXPECT_EQ(EncodeRecord(player).mid(585 + 44 + 19, 6), "Second");
    // 258 is 0x0102, stored low byte first. With no length given, `mid` runs to the end, so this
    // also proves that the count is the last field of the record.
    EXPECT_EQ(EncodeRecord(player).mid(1739), QByteArray::fromHex("0201"));

    TourRecord tour;
    tour.MatchScores(5, 2) = 0x0102;
    tour.RosterNumbers(1, 3) = 9;
    tour.BreakWinner = NoBreakWinner;
    EXPECT_EQ(EncodeRecord(tour).mid(14379, 2), QByteArray::fromHex("0201"));
    EXPECT_EQ(EncodeRecord(tour).at(1594), 9);
    EXPECT_EQ(EncodeRecord(tour).mid(25551, 15), "0000 - <Not Won");
}

// Text is held in an eight-byte field, one byte per character of the Windows code page. The letter
// ë becomes EB and the euro sign 80, while the Cyrillic letter and the emoji have no place there
// and become one question mark each, although the emoji takes two UTF-16 units in a `QString`.
// With the space and the "a" that makes eight, and the rest is cut.
TEST(Records, TextIsCutToItsFieldAndKeptInTheCodePage) {
    Text<8> alias;
    EXPECT_TRUE(alias.IsBlank());
    alias = "Zoë€Ж🎱 and more";
    EXPECT_EQ(alias.Trimmed(), "Zoë€?? a");
    EXPECT_EQ(EncodeRecord(alias), "Zo\xEB\x80?? a");
}

// Follows one stored profile through three readings, each with one more thing to put right. With
// the current mark, only the room level is brought back into range, and the operator's own 50
// points stay.
TEST(HallRecord, IsRepairedAndUpgradedAtStartUp) {
    HallRecord stored = PrepareHall({}, {});
    stored.HallName = "Rack 'em";
    stored.ProFeeLevel = "Pro";
    stored.DoubleKoPoints[1] = 50;
    stored.RoomLevel = 5;

    HallRecord hall = PrepareHall(stored, {});
    EXPECT_EQ(hall.RoomLevel, 2);
    EXPECT_EQ(hall.DoubleKoPoints[1], 50);

    // An older mark makes the season points take their default, 6, whatever was stored. The level
    // "Pro" is kept, and the result carries the current mark so that the upgrade isn't repeated at
    // the next start.
    stored.Version = ".F";
    hall = PrepareHall(stored, {});
    EXPECT_EQ(hall.DoubleKoPoints[1], 6);
    EXPECT_EQ(hall.ProFeeLevel.Trimmed(), "Pro");
    EXPECT_EQ(hall.Version.Raw(), ".V");

    // A first handicap table that isn't named exactly "Table 1" marks a profile of the oldest
    // kind. Now the pro-fee level and the handicap text take their defaults too, but the hall's
    // own name survives.
    stored.HandicapCells(1, HandicapGrid::Label, HandicapGrid::NameRow) = "table 1";
    hall = PrepareHall(stored, {});
    EXPECT_EQ(hall.ProFeeLevel.Trimmed(), "A");
    EXPECT_EQ(hall.HallName.Trimmed(), "Rack 'em");
    EXPECT_THAT(hall.HandicapText1.Trimmed(), FinishesWith("on the wire."));
}

// Covers files whose length or first byte shows that they hold no record. The damaged bytes must
// survive unchanged in a copy, while a full-sized new record takes the old name.
TEST(StartUp, KeepsAFileThatHoldsNoRecordBesideTheNewOne) {
    TestHall hall;
    const QString hallPath = hall.state.folders.HallPath();
    const QString settingsPath = hall.state.folders.SettingsPath();
    const auto flipped = [](QByteArray bytes) {
        bytes[0] = static_cast<char>(bytes[0] ^ 0x04);
        return bytes;
    };
    // `Kept` depends on the order of the cases: copies from earlier cases stay in the folder, so
    // each damaged hall profile gets the next free number. The two files are counted separately,
    // since their base names differ. A case added in the middle shifts the numbers after it.
    const struct {
        QString Path;
        QByteArray Bytes;
        QString Kept;
    } cases[] = {
        {hallPath, flipped(BytesOf(hallPath)), "LocHall-kept-1.hal"},
        {hallPath, {}, "LocHall-kept-2.hal"},
        {hallPath, BytesOf(hallPath) + "\r\n", "LocHall-kept-3.hal"},
        {hallPath, BytesOf(hallPath).left(RecordSize<HallRecord> - 2), "LocHall-kept-4.hal"},
        {settingsPath, flipped(BytesOf(settingsPath)), "Settings-kept-1.rnd"},
        {settingsPath, {}, "Settings-kept-2.rnd"},
        {settingsPath, BytesOf(settingsPath) + BytesOf(settingsPath), "Settings-kept-3.rnd"},
        {settingsPath, BytesOf(settingsPath).left(2), "Settings-kept-4.rnd"},
    };
    const QByteArray sound = BytesOf(hallPath);
    for (const auto& [path, damaged, keptName] : cases) {
        WriteBytes(path, damaged);
        tournament::OpenData(hall.state);

        const QString kept = QFileInfo(path).dir().filePath(keptName);
        // Exactly one text is expected, and it has to name both the file and its copy, so that the
        // operator can find the old data.
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(AllOf(Mentions(path), Mentions(kept))));
        EXPECT_EQ(BytesOf(kept), damaged);
        EXPECT_FALSE(QFile::permissions(kept) & (QFile::ReadGroup | QFile::ReadOther));
        EXPECT_THAT(BytesOf(path), SizeIs(path == hallPath ? RecordSize<HallRecord> : RecordSize<SettingsRecord>));
        // A profile made up from defaults must not pass for that of an identified hall.
        if (path == hallPath) {
            EXPECT_FALSE(HasIdentity(hall.state.myhall));
        }
        // Restores the hall profile after each case, so that the settings cases have a single
        // damaged file and one text. It is also why the hall's name is back at the end: the last
        // start read a sound profile.
        WriteBytes(hallPath, sound);
    }
    EXPECT_EQ(DecodeRecord<SettingsRecord>(BytesOf(settingsPath)).Marker, SettingsRecord::Initialised);
    EXPECT_EQ(hall.state.myhall.HallName.Trimmed(), "The Corner Pocket");
}

// The file claims 40 GiB but is sparse, so it takes hardly any disk space. Reading or copying it
// would take far longer than the two seconds allowed. It has to be judged by its size and renamed,
// which is why the kept file still has the full size.
TEST(StartUp, AHugeDamagedFileIsSetAsideUnreadUnderAnotherNameAndTheStartGoesOn) {
    TestHall hall;
    for (const QString& path : {hall.state.folders.HallPath(), hall.state.folders.SettingsPath()}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray sound = BytesOf(path);
        MakeSparseFile(path, FortyGiB);
        QElapsedTimer started;
        started.start();

        tournament::OpenData(hall.state);

        EXPECT_LT(started.elapsed(), 2000);
        const QFileInfo file(path);
        const QString kept = file.dir().filePath(file.completeBaseName() + "-kept-1." + file.suffix());
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(AllOf(Mentions(path), Mentions(kept))));
        EXPECT_EQ(QFileInfo(kept).size(), FortyGiB);
        EXPECT_FALSE(QFile::permissions(kept) & (QFile::ReadGroup | QFile::ReadOther));
        EXPECT_EQ(QFileInfo(path).size(), sound.size());
        // A second start has nothing to tell, which shows that the file now in place is a usable
        // record and not merely one of the right length.
        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        QFile::remove(kept);
        WriteBytes(path, sound);
    }
}

TEST(StartUp, SettingsBesideTheProgramThatCantBeReadAreToldOnceAndKeepNoOneWaiting) {
    // `Told` is the part of the message that tells the three kinds of obstacle apart. The pipe is
    // the one that could hold up a start for good, since reading a pipe can wait for a writer that
    // never comes.
    const struct {
        const char* What;
        const char* Told;
    } cases[] = {
        {"pipe", "no ordinary file"},
        {"folder", "a folder"},
        {"hole", "far larger"},
    };
    for (const auto& [what, told] : cases) {
        SCOPED_TRACE(what);
        TestMachine machine;
        const QString path = machine.state.folders.ProgramFolder + "kordavex.ini";
        QFile::remove(path);
        std::optional<Pipe> pipe;
        // `what` is a plain `const char*`, so it is compared through a `string_view`; comparing
        // the two pointers would compare addresses, not letters.
        if (what == std::string_view("pipe"))
            pipe.emplace(path);
        else if (what == std::string_view("folder"))
            QDir().mkdir(path);
        else
            MakeSparseFile(path, FortyGiB);
        // Started before the `Deployment` is built, so that the time limits cover its reading of
        // the file as well as the start itself.
        QElapsedTimer started;
        started.start();

        // As the program starts with it.
        machine.state.deployment = Deployment(machine.state.folders.ProgramFolder);
        tournament::OpenData(machine.state);

        EXPECT_LT(started.elapsed(), PipePatience.count() / 2);
        EXPECT_THAT(machine.prompts.TakeTexts(),
                    ElementsAre(AllOf(Mentions(QDir::toNativeSeparators(path)), Mentions(told))));
        EXPECT_EQ(machine.state.myhall.WebBaseUrl.Trimmed(), "");
        // A command that needs a setting says only what it lacks.
        EXPECT_EQ(machine.state.deployment.Require("Addresses/Support", machine.prompts), std::nullopt);
        EXPECT_THAT(machine.prompts.TakeTexts(), ElementsAre(BeginsWith("This command needs the setting")));
        EXPECT_LT(started.elapsed(), PipePatience.count() / 2);
    }
}

TEST(StartUp, SettingsBesideTheProgramAreReadByGroupAndKey) {
    QTemporaryDir program;
    // Each line tries one rule of the format. The byte order mark, both kinds of comment and mixed
    // line ends are passed over, blanks around keys, values and group names are dropped, and so
    // are the quotes around a value. The file name is in capitals, unlike in the test above, so
    // finding it may not depend on case.
    WriteBytes(program.filePath("KORDAVEX.INI"), "\xEF\xBB\xBF; shipped\r\n"
                                                 "Loose=outside\r\n"
                                                 "[Addresses]\r\n"
                                                 "  Support = help@example.com  \r\n"
                                                 "# Sales=no\r\n"
                                                 "Sales=\"sales@example.com\"\n"
                                                 "Broken line\n"
                                                 "[ Sites ]\n"
                                                 "Maker=https://www.example.com/?a=1\n");
    const Deployment deployment(program.path() + "/");

    EXPECT_EQ(deployment.Refusal(), std::nullopt);
    // A key that stands before the first group is found by its bare name, without a slash.
    EXPECT_EQ(deployment.Value("Loose"), "outside");
    EXPECT_EQ(deployment.Value("Addresses/Support"), "help@example.com");
    EXPECT_EQ(deployment.Value("Addresses/Sales"), "sales@example.com");
    // Only the first equals sign parts key and value, so the one in the query of the address stays
    // in the value.
    EXPECT_EQ(deployment.Value("Sites/Maker"), "https://www.example.com/?a=1");
    EXPECT_EQ(deployment.Value("Addresses/Broken line"), "");
    // Having no settings file at all is an ordinary state, not a refusal. Refusals are for a file
    // that is there but can't be read.
    EXPECT_EQ(Deployment(program.path() + "/nowhere/").Refusal(), std::nullopt);
}

TEST(StartUp, ADamagedFileThatCantBeWrittenIsToldAtEachStartAndGainsNoCopies) {
    TestHall hall;
    const QString hallPath = hall.state.folders.HallPath();
    const QString settingsPath = hall.state.folders.SettingsPath();
    WriteBytes(hallPath, BytesOf(hallPath) + "\r\n");
    const QByteArray damaged = BytesOf(hallPath);
    constexpr QFile::Permissions Readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // Its folder takes new files; the file itself may not be written, by anyone but root.
    QFile::setPermissions(hallPath, Readable);
    // The second user set below must still be able to read the settings. That leaves them open to
    // others, which can bring a text of its own, so the loop picks out just the texts that name
    // the hall profile.
    QFile::setPermissions(settingsPath, Readable | QFile::WriteOwner);
    const uid_t user = geteuid();
    // Root may write a file whatever its permissions say, so under root the test steps down to an
    // ordinary user. Otherwise the start would simply replace the damaged file.
    if (getuid() == 0) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    for (int start = 1; start <= 2; ++start) {
        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts().filter(QDir::toNativeSeparators(hallPath)),
                    ElementsAre(QDir::toNativeSeparators(hallPath).prepend("The file ") +
                                " does not hold a hall profile, and can't be written.  It is left as it is."))
            << start;
    }
    // The effective user belongs to the whole process. Without this step, the tests that follow
    // would run without the rights they started with.
    ASSERT_EQ(seteuid(user), 0);
    // If a copy were made before finding out that the original can't be replaced, each start would
    // leave one more in the folder.
    EXPECT_THAT(QFileInfo(hallPath).dir().entryList({"LocHall-kept-*"}), IsEmpty());
    EXPECT_EQ(BytesOf(hallPath), damaged);
}

namespace {

using Damage = std::function<void(HallRecord&)>;
using Check = std::function<bool(const HallRecord&)>;

// Builds a damage for the case table below. The values are captured by copy, because the function
// runs in the loop, long after the arguments are gone.
Damage SetCell(int row, int column, double value) {
    return [=](HallRecord& hall) { hall.dbltable(row, column) = value; };
}

// Compares exactly. A NaN equals nothing, so a cell that stayed NaN fails this check as well.
Check CellIs(int row, int column, double value) {
    return [=](const HallRecord& hall) { return hall.dbltable(row, column) == value; };
}

} // namespace

TEST(StartUp, ValuesOfTheHallProfileThatTheProgramCantUseArePutRightAndTold) {
    const auto calcuttaDouble = [](int row, int column, double value) {
        return Damage([=](HallRecord& hall) { hall.CalcuttaTableDouble(row, column) = value; });
    };
    const auto calcuttaSingleBound = [](const HallRecord& hall) { return hall.CalcuttaTableSingle(1, 6) == 64; };
    // One row per damage: `Wound` spoils a sound profile in one respect, and `After` says what the
    // start must have made of it. Percentages that can't be used become 0, while bounds are
    // brought into 0 to 64 and lose their decimals. The last bound of a table, column 8 for double
    // and 6 for single, is always 64, even where 0 would be in range.
    const struct {
        const char* What;
        Damage Wound;
        Check After;
    } cases[] = {
        {"1st of double range 2 at -20", SetCell(2, 2, -20), CellIs(2, 2, 0)},
        {"4th of double range 8 at 1e308", SetCell(5, 8, 1e308), CellIs(5, 8, 0)},
        {"1st of single range 6 not a number", SetCell(12, 6, std::nan("")), CellIs(12, 6, 0)},
        {"5 to 8th of single range 5 at 2.54", SetCell(15, 5, 2.54), CellIs(15, 5, 2.5)},
        {"a percentage with a decimal that its box can't show", SetCell(3, 3, 1234567.5), CellIs(3, 3, 1234567)},
        {"a percentage longer than its box", SetCell(3, 3, 123456789), CellIs(3, 3, 0)},
        {"bound of double range 4 at 65", SetCell(1, 4, 65), CellIs(1, 4, 64)},
        {"bound of double range 4 at -3", SetCell(1, 4, -3), CellIs(1, 4, 0)},
        {"bound of single range 3 at 12.5", SetCell(11, 3, 12.5), CellIs(11, 3, 12)},
        {"last bound of double at -inf", SetCell(1, 8, -INFINITY), CellIs(1, 8, 64)},
        {"last bound of double at 0", SetCell(1, 8, 0), CellIs(1, 8, 64)},
        {"last bound of single at 99", SetCell(11, 6, 99), CellIs(11, 6, 64)},
        {"a cell that no box shows not a number", SetCell(0, 0, std::nan("")), CellIs(0, 0, 0)},
        {"a cell that no box shows infinite", SetCell(16, 8, INFINITY), CellIs(16, 8, 0)},
        {"Calcutta 7th & 8th at -1", calcuttaDouble(7, 6, -1),
         [](const HallRecord& hall) { return hall.CalcuttaTableDouble(7, 6) == 0; }},
        {"Calcutta single last bound at 99", [](HallRecord& hall) { hall.CalcuttaTableSingle(1, 6) = 99; },
         calcuttaSingleBound},
        {"Calcutta single last bound not a number",
         [](HallRecord& hall) { hall.CalcuttaTableSingle(1, 6) = std::nan(""); }, calcuttaSingleBound},
        {"prize percentage -5", [](HallRecord& hall) { hall.PrizePercent = -5; },
         [](const HallRecord& hall) { return hall.PrizePercent == 100; }},
        {"prize percentage 100.5", [](HallRecord& hall) { hall.PrizePercent = 100.5; },
         [](const HallRecord& hall) { return hall.PrizePercent == 100; }},
        {"race of the final at 40", [](HallRecord& hall) { hall.DefaultRace[6] = 40; },
         [](const HallRecord& hall) { return hall.DefaultRace[6] == 25; }},
        {"race of the 32th at -2", [](HallRecord& hall) { hall.DefaultRace[1] = -2; },
         [](const HallRecord& hall) { return hall.DefaultRace[1] == 1; }},
        {"points of 1st at 300", [](HallRecord& hall) { hall.DoubleKoPoints[1] = 300; },
         [](const HallRecord& hall) { return hall.DoubleKoPoints[1] == 99; }},
        {"single points of 7th at 0", [](HallRecord& hall) { hall.SingleElimPoints[7] = 0; },
         [](const HallRecord& hall) { return hall.SingleElimPoints[7] == 1; }},
        {"handicap table 1 under another name",
         [](HallRecord& hall) {
             // The name of table 1 vouches for all the handicap tables. Once it is wrong, table 2
             // goes back to its defaults too, which is why the changed spot there returns to
             // "+1/5".
             hall.HandicapCells(1, HandicapGrid::Label, HandicapGrid::NameRow) = "table 1";
             hall.HandicapCells(2, HandicapGrid::Spot, 3) = "+9/9";
         },
         [](const HallRecord& hall) { return hall.HandicapCells(2, HandicapGrid::Spot, 3).Trimmed() == "+1/5"; }},
        {"handicap table 1 unnamed in a file of this release",
         [](HallRecord& hall) {
             hall.HandicapCells(1, HandicapGrid::Label, HandicapGrid::NameRow) = QString();
             hall.HandicapCells(2, HandicapGrid::Spot, 3) = "+9/9";
         },
         [](const HallRecord& hall) { return hall.HandicapCells(2, HandicapGrid::Spot, 3).Trimmed() == "+1/5"; }},
        {"room level 5", [](HallRecord& hall) { hall.RoomLevel = 5; },
         [](const HallRecord& hall) { return hall.RoomLevel == 2; }},
        {"pro-fee level B", [](HallRecord& hall) { hall.ProFeeLevel = "B"; },
         [](const HallRecord& hall) { return hall.ProFeeLevel.Trimmed() == "A"; }},
    };

    TestHall hall;
    const QString path = hall.state.folders.HallPath();
    const QByteArray sound = BytesOf(path);
    int copies = 0;
    for (const auto& [what, damage, after] : cases) {
        // Each case begins again from the sound bytes, so that no repair of an earlier case can
        // hide or add to the damage.
        HallRecord damaged = DecodeRecord<HallRecord>(sound);
        damage(damaged);
        WriteBytes(path, EncodeRecord(damaged));
        tournament::OpenData(hall.state);

        // Every case leaves a copy behind, so the expected number goes up by one each time and
        // `copies` has to advance in every round.
        const QString kept = QFileInfo(path).dir().filePath(QString("LocHall-kept-%1.hal").arg(++copies));
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(AllOf(Mentions(QDir::toNativeSeparators(path)), Mentions("are put right"),
                                      Mentions(QDir::toNativeSeparators(kept)))))
            << what;
        EXPECT_EQ(BytesOf(kept), EncodeRecord(damaged)) << what;
        // The repaired record must be on disk as well as in memory, or the next start would find
        // the same damage and tell it again.
        EXPECT_EQ(BytesOf(path), EncodeRecord(hall.state.myhall)) << what;
        EXPECT_TRUE(after(hall.state.myhall)) << what;
        EXPECT_EQ(hall.state.myhall.HallName.Trimmed(), "The Corner Pocket") << what;
        // Put right, the file is no damage at the next start.
        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty()) << what;
    }

    // What the boxes take, cells that no box shows, and what an older release never wrote are no damage.
    HallRecord edge = DecodeRecord<HallRecord>(sound);
    edge.dbltable(1, 7) = 64;
    edge.dbltable(2, 2) = 100;
    edge.dbltable(3, 3) = 150;
    edge.dbltable(4, 4) = 99999999;
    edge.dbltable(5, 5) = 999999.9;
    edge.CalcuttaTableDouble(2, 2) = 250;
    edge.dbltable(0, 0) = -3;
    edge.dbltable(1, 1) = 1e300;
    edge.PrizePercent = 0;
    edge.DefaultRace[7] = 0;
    WriteBytes(path, EncodeRecord(edge));
    tournament::OpenData(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(hall.state.myhall.dbltable, edge.dbltable);
    EXPECT_EQ(hall.state.myhall.CalcuttaTableDouble, edge.CalcuttaTableDouble);

    // In a file with an older mark, a blank level and unnamed tables are simply fields not yet
    // filled. They take their defaults without a word, whereas the blank name under the current
    // mark counted as damage above.
    HallRecord older = DecodeRecord<HallRecord>(sound);
    older.Version = ".D";
    older.ProFeeLevel = QString();
    for (int table = 1; table <= 3; ++table)
        older.HandicapCells(table, HandicapGrid::Label, HandicapGrid::NameRow) = QString();
    WriteBytes(path, EncodeRecord(older));
    tournament::OpenData(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(hall.state.myhall.HandicapCells(1, HandicapGrid::Label, HandicapGrid::NameRow).Trimmed(), "Table 1");
}

TEST(StartUp, AHallProfileThatAnUpgradeChangesOrWithADamagedMarkIsKeptAsItWasAndToldOnce) {
    constexpr auto OldestKind = " which no release wrote, so it is read as a hall profile of the oldest kind.  It is "
                                "upgraded: the pro-fee level and the season points tables take their defaults.";
    // `Mark` replaces the two bytes of the revision mark, and `Told` is the middle of the expected
    // text. Marks with NUL bytes are given with an explicit length, since a `QByteArray` made from
    // a plain C string would end at the first NUL.
    const struct {
        const char* What;
        QByteArray Mark;
        const char* Level;
        QString Told;
    } cases[] = {
        {"an earlier release's", ".G", "Pro",
         " was saved by an earlier release, and it is upgraded: the season points tables take their defaults."},
        {"a mark of two NULs", QByteArray("\0\0", 2), "Pro",
         QString(" is damaged: its revision mark reads the bytes 00 00,") + OldestKind},
        {"a mark cut in half", QByteArray(".\0", 2), "Pro",
         QString(" is damaged: its revision mark reads the bytes 2E 00,") + OldestKind},
        // A level that is none of the program's, read as the oldest kind's, takes the default all the same.
        {"a mark without its point, with a level of no release", "xN", "C",
         QString(" is damaged: its revision mark reads \"xN\",") + OldestKind},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        // A fresh hall for each case, so the copy is `LocHall-kept-1.hal` every time.
        TestHall hall;
        const QString path = hall.state.folders.HallPath();
        HallRecord stored = hall.state.myhall;
        stored.ProFeeLevel = expected.Level;
        stored.DoubleKoPoints[1] = 50;
        // The mark is written over the encoded bytes. Both the old and the new one are two bytes
        // long, so the record keeps its length and can't be rejected for its size.
        const QByteArray bytes = EncodeRecord(stored).replace(8029, 2, expected.Mark);
        WriteBytes(path, bytes);

        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre("The file " + QDir::toNativeSeparators(path) + expected.Told +
                                "  The file as it was is kept as " +
                                QDir::toNativeSeparators(hall.DataPath("LocHall-kept-1.hal")) + "."));
        EXPECT_EQ(BytesOf(hall.DataPath("LocHall-kept-1.hal")), bytes);
        EXPECT_EQ(hall.state.myhall.DoubleKoPoints[1], 6);
        // The points fall back to 6 in every case, but the level depends on the mark: ".G" is
        // known as a release that already had levels, so "Pro" stays. Under an unknown mark the
        // profile counts as the oldest kind and the level becomes "A".
        EXPECT_EQ(hall.state.myhall.ProFeeLevel.Trimmed(), expected.Mark == ".G" ? "Pro" : "A");
        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    }
}

TEST(StartUp, ThePreferencesWithTheRememberedPasswordAreTheOwnersAlone) {
    TestHall hall;
    const QString path = hall.state.folders.SettingsPath();
    constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(path) & Others);
    hall.state.mysettings.WebPassword = "Zm^";
    ASSERT_TRUE(hall.state.SaveSettings());
    EXPECT_FALSE(QFile::permissions(path) & Others);
    EXPECT_TRUE(QFile::permissions(path) & QFile::ReadOwner);

    // As copies of an early release's file leave them: the start closes them, though it has nothing to write. A copy
    // that someone else owns can't be closed where it lies, and is written anew; in a folder that can't be written, it
    // stays open to others, which the operator is told once.
    const QByteArray before = BytesOf(path);
    const QString folder = hall.state.folders.DataRoot;
    // `SomeoneElses` gives the file to root and runs the start as another user, who can't change
    // its permissions. `FolderReadOnly` also takes away the way round that, which is writing a new
    // file in the same folder. The test has to be started as root, as it changes owners and users.
    const struct {
        const char* What;
        QFile::Permissions Copied;
        bool SomeoneElses;
        bool FolderReadOnly = false;
    } cases[] = {
        {"the operator's own copy", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther, false},
        {"another user's copy that anyone may write", QFile::ReadOwner | QFile::WriteOwner | Others, true},
        {"another user's copy in a folder that can't be written",
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther, true, true},
    };
    for (const auto& [what, copied, someoneElses, folderReadOnly] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(QFile::setPermissions(path, copied));
        if (someoneElses) {
            hall.MakeReadOnly({});
            hall.MendDisk();
            // A group of -1 leaves the group as it is; only the owner changes.
            ASSERT_EQ(chown(QFile::encodeName(path).constData(), 0, gid_t(-1)), 0);
            ASSERT_TRUE(QFile::setPermissions(path, copied));
        }
        const QFile::Permissions folderPermissions = QFile::permissions(folder);
        if (folderReadOnly) {
            // Both flags have to go: on Unix, Qt sets the owner's write bit if either of them is
            // given.
            ASSERT_TRUE(QFile::setPermissions(folder, folderPermissions & ~(QFile::WriteOwner | QFile::WriteUser)));
        }
        if (someoneElses) {
            ASSERT_EQ(seteuid(65534), 0);
        }
        tournament::OpenData(hall.state);
        // Saves right after the start, to show that the warning expected below comes once for the
        // two together and not once for each.
        hall.state.SaveSettings();
        // Back to root before anything is checked, since restoring the folder's permissions and
        // setting up the next case need its rights.
        ASSERT_EQ(seteuid(0), 0);
        ASSERT_TRUE(QFile::setPermissions(folder, folderPermissions));
        EXPECT_EQ(BytesOf(path), before);
        if (folderReadOnly) {
            // `QFile::permissions` also reports what the current user may do. That is root again
            // by now, so the two user flags are added to the permissions the copy had.
            EXPECT_EQ(QFile::permissions(path), copied | QFile::ReadUser | QFile::WriteUser);
            EXPECT_THAT(hall.prompts.TakeTexts(),
                        ElementsAre("The file " + QDir::toNativeSeparators(path) +
                                    " can be read by other users of this computer and could not be closed to them, so "
                                    "it holds the remembered password where they can read it."));
            continue;
        }
        // The mask leaves out the flags for the current user, which depend on who asks, and
        // compares just those of the owner and of others.
        EXPECT_EQ(QFile::permissions(path) & (Others | QFile::ReadOwner | QFile::WriteOwner),
                  QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    }
}

// A reading that was to keep the file aside found it could not be written, and left it as it was: the first write
// that can land keeps it first, whenever that comes.
TEST(StartUp, AFileLeftAsItWasSinceItCouldNotBeWrittenIsKeptBeforeItsFirstWrite) {
    // `Path` is a function because the folders exist only once the loop has made its `TestHall`.
    // `Save` changes a field before it saves, so that there is something new to write.
    const struct {
        const char* What;
        std::function<QString(const Folders&)> Path;
        int Offset;
        QByteArray Damage;
        std::function<bool(AppState&)> Save;
    } cases[] = {
        {"a hall profile with a damaged mark", [](const Folders& folders) { return folders.HallPath(); }, 8029, "xN",
         [](AppState& state) {
             state.myhall.Fax = "555-0100";
             return state.SaveHall();
         }},
        {"preferences without their mark", [](const Folders& folders) { return folders.SettingsPath(); }, 0, "xx",
         [](AppState& state) {
             state.mysettings.BannerSeconds = 9;
             return state.SaveSettings();
         }},
    };
    for (const auto& [what, pathOf, offset, damage, save] : cases) {
        SCOPED_TRACE(what);
        TestHall hall;
        const QString path = pathOf(hall.state.folders);
        const QByteArray damaged = BytesOf(path).replace(offset, damage.size(), damage);
        WriteBytes(path, damaged);
        hall.MakeReadOnly({path});
        tournament::OpenData(hall.state);
        // Leaving the file alone is half of the promise. The program must also remember that it
        // still owes a copy, which the save after `MendDisk` has to make good.
        EXPECT_THAT(hall.prompts.TakeTexts(), Contains(FinishesWith("left as it is.")));
        hall.MendDisk();

        EXPECT_TRUE(save(hall.state));
        const QString kept = QFileInfo(path).completeBaseName() + "-kept-1." + QFileInfo(path).suffix();
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(QDir::toNativeSeparators(path) +
                                " could not be written when it was read, so it stayed as it was.  Before it is saved, "
                                "the file as it was is kept as " +
                                QDir::toNativeSeparators(QFileInfo(path).dir().filePath(kept)) + "."));
        // The copy must hold the damaged bytes, so it has to be made before the save replaces
        // them.
        EXPECT_EQ(BytesOf(QFileInfo(path).dir().filePath(kept)), damaged);
        EXPECT_NE(BytesOf(path), damaged);
        // Kept once: the next write goes on without another copy.
        hall.state.myhall.Fax = "555-0101";
        // Both records are changed, whichever of them this case saves, so that the second save has
        // new content to write too.
        hall.state.mysettings.BannerSeconds = 8;
        save(hall.state);
        EXPECT_THAT(QFileInfo(path).dir().entryList({"*-kept-*"}), ElementsAre(kept));
    }
}

TEST(Settings, NoTwoStatesEverLookAlike) {
    SettingsRecord stored = DefaultSettings(1024);
    for (int preset = 0; preset <= CustomPreset; ++preset)
        EXPECT_TRUE(AreDistinct(PresetColors(stored, preset)));

    // A preset number that the program doesn't have falls back to the first one. So do custom
    // colours with a repeat, here the two whites, although the near-white beside them counts as
    // different.
    stored.ColorPreset = 7;
    EXPECT_EQ(PrepareSettings(stored, 1024).ColorPreset, 0);
    stored.ColorPreset = CustomPreset;
    stored.CustomColors = {Rgb(254, 255, 255), White, White, Black};
    EXPECT_EQ(PrepareSettings(stored, 1024).ColorPreset, 0);

    // A colour that is taken moves by single steps of red until it is free. White is taken and so
    // is 254, 255, 255, which gives 253. Black can't go lower, so it moves up to 1, 0, 0.
    EXPECT_EQ(MakeDistinct(White, stored.CustomColors, 3), Rgb(253, 255, 255));
    EXPECT_EQ(MakeDistinct(Black, stored.CustomColors, 0), Rgb(1, 0, 0));
}

TEST(Names, AreTidied) {
    // "The" and "Team" are added only where they are missing, whatever their case, so "the A-TEAM"
    // stays as typed. A name of 21 characters gets "The" but no "Team".
    EXPECT_EQ(BTN(" Sharks "), "The Sharks Team");
    EXPECT_EQ(BTN("the A-TEAM"), "the A-TEAM");
    EXPECT_EQ(BTN("Twenty-one characters"), "The Twenty-one characters");
    // Runs of blanks or hyphens shrink to one, and a letter after either becomes a capital. A
    // letter after an apostrophe doesn't, and capitals inside a word, as in McKay, are kept.
    EXPECT_EQ(CapIt(" jean--luc  o'neil McKay"), "Jean-Luc O'neil McKay");

    // An empty address is valid, since giving one is optional, and blanks around an address do no
    // harm.
    for (const QString good : {"", " a@b.co ", "a.b@c"})
        EXPECT_TRUE(ValidateEmail(good)) << good.toStdString();
    // Each of these breaks a rule: a blank inside, nothing before the at sign, two at signs, no
    // dot, a single letter after the last dot, a dot next to the at sign, two dots in a row, or a
    // dot at the start.
    for (const QString bad :
         {"a b@c.de", "@b.co", "a@b@c.de", "a@b", "a@b.c", "a@.co", "a.@b.co", "a@b..co", ".a@b.co"})
        EXPECT_FALSE(ValidateEmail(bad)) << bad.toStdString();
}
