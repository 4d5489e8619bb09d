#include "core/database_copy.h"
#include "support/test_hall.h"
#include "tournament/start_up.h"

#include <QDir>
#include <QRegularExpression>

#include <sys/resource.h>

#include <csignal>

TEST(PlayerFile, FirstRecordNamesTheDatabaseAndKeepsTheCount) {
    TestHall hall;
    PlayerFile& players = hall.state.players;
    EXPECT_EQ(players.DatabaseId(), "DBNOTSET");

    hall.AddPlayer("Ann");
    const PlayerRecord stale = *players.Read(1);
    hall.AddPlayer("Bob");
    ASSERT_TRUE(players.Change(1, [&](PlayerRecord& record) { record = stale; }));

    PlayerFile reopened;
    ASSERT_TRUE(reopened.Open(players.Path()));
    EXPECT_EQ(reopened.Count(), 2);
    EXPECT_TRUE(reopened.DatabaseId().contains(QRegularExpression(R"(^[A-Z]{3}\d{5}$)")));
    EXPECT_EQ(hall.Tour().DatabaseId.Raw(), reopened.DatabaseId());
}

TEST(PlayerFile, NeverWritesOutsideItsRecords) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    const QByteArray before = BytesOf(hall.state.players.Path());
    const auto rename = [](int, PlayerRecord& record) { record.Alias = "Zed"; };

    for (const int id : {-1, 0, 3}) {
        EXPECT_FALSE(hall.state.players.Read(id));
        EXPECT_FALSE(hall.state.players.Change(std::array{1, id}, rename));
    }
    EXPECT_EQ(BytesOf(hall.state.players.Path()), before);
}

TEST(PlayerFile, ImpossibleCountGivesWayToTheLengthOfTheFile) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    const QString path = hall.state.players.Path();
    for (const char* count : {"ffff", "0900"}) {
        WriteBytes(path, BytesOf(path).replace(1739, 2, QByteArray::fromHex(count)) + "half a record");
        PlayerFile players;
        ASSERT_TRUE(players.Open(path));
        EXPECT_EQ(players.Count(), 2);
    }
}

TEST(PlayerFile, AStaleCountIsToldOnceAndNobodyIsWrittenOver) {
    TestHall hall;
    for (int id = 1; id <= 13; ++id)
        hall.AddPlayer(QString("P%1").arg(id));
    const QString path = hall.state.players.Path();
    const QByteArray thirteen = BytesOf(path);
    // Record 1 says 5, and a failed append has left part of a fourteenth record.
    WriteBytes(path, QByteArray(thirteen).replace(1739, 2, QByteArray::fromHex("0500")) + QByteArray(715, 'x'));

    tournament::OpenData(hall.state);

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(AllOf(Mentions("Player.plr"), Mentions(" 5,"), Mentions(" 13 whole records"))));
    EXPECT_EQ(hall.state.players.Count(), 13);
    // Once told, the count is put right: the next start says nothing, though nobody was added meanwhile.
    EXPECT_EQ(BytesOf(path).mid(1739, 2), QByteArray::fromHex("0d00"));
    tournament::OpenData(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(hall.AddPlayer("Newcomer"), 14);
    const QByteArray after = BytesOf(path);
    EXPECT_EQ(after.size(), 14 * RecordSize<PlayerRecord>);
    EXPECT_EQ(after.mid(RecordSize<PlayerRecord>, 12 * RecordSize<PlayerRecord>),
              thirteen.mid(RecordSize<PlayerRecord>, 12 * RecordSize<PlayerRecord>));
    EXPECT_EQ(hall.state.players.Read(6)->Alias.Trimmed(), "P6");

    tournament::OpenData(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
}

/// Record 1 of a file of `players` records, made to give `count`, with `tail` bytes of a further record.
QByteArray Recount(TestHall& hall, int players, int count, int tail = 0) {
    for (int id = 1; id <= players; ++id)
        hall.AddPlayer(QString("P%1").arg(id));
    const QByteArray count16 = EncodeRecord(static_cast<std::int16_t>(count));
    return BytesOf(hall.state.players.Path()).replace(1739, 2, count16) + QByteArray(tail, 'x');
}

TEST(PlayerFile, ACountAboveItsRecordsKeepsTheLostIdsFromNewcomers) {
    constexpr int Length = RecordSize<PlayerRecord>;
    const struct {
        const char* What;
        int Records, Stated, Tail;
        const char* Told;
        int Newcomer;
    } cases[] = {
        {"two lost", 3, 5, 0,
         "but it holds only 3 whole records: the records of Id#s 4 to 5 are missing.  2 empty records were added for "
         "the missing Id#s, so that no new player is given the Id# of a lost one.  The file as it was is kept as ",
         6},
        {"one lost, cut inside it", 3, 4, 700, "the record of Id# 4 is missing.  1 empty record was added", 5},
        {"all but the first lost", 1, 40, 0, "Id#s 2 to 40 are missing.  39 empty records were added", 41},
        {"at the capacity", 2, PlayerFile::Capacity, 0, "Id#s 3 to 9999 are missing.  9997 empty records were added",
         0},
        {"more than a file holds", 3, PlayerFile::Capacity + 1, 0,
         "as 10000, but it holds 3 whole records.  The program goes by the 3 records.", 4},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        TestHall hall;
        const QString path = hall.state.players.Path();
        const QByteArray damaged = Recount(hall, expected.Records, expected.Stated, expected.Tail);
        WriteBytes(path, damaged);

        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(AllOf(Mentions("Player.plr"), Mentions(expected.Told))));
        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty()) << "told once";

        const bool padded = expected.Stated <= PlayerFile::Capacity;
        // Every byte of the file as it was, the half of a record at the cut too, is kept before the fill.
        EXPECT_EQ(QFile::exists(hall.DataPath("Player-kept-1.plr")), padded);
        if (padded) {
            EXPECT_EQ(BytesOf(hall.DataPath("Player-kept-1.plr")), damaged);
        }
        const int count = padded ? expected.Stated : expected.Records;
        const QByteArray after = BytesOf(path);
        EXPECT_EQ(after.size(), qint64{count} * Length);
        EXPECT_EQ(after.left(Length).mid(1739, 2), EncodeRecord(static_cast<std::int16_t>(count)));
        EXPECT_EQ(after.left(1739), damaged.left(1739));
        EXPECT_EQ(after.mid(Length, (expected.Records - 1) * Length),
                  damaged.mid(Length, (expected.Records - 1) * Length));
        // The lost Id#s hold nobody: no list, look-up or write reaches them.
        QList<int> listed;
        ASSERT_TRUE(hall.state.players.ForEach([&](int id, const PlayerRecord&) { listed << id; }));
        EXPECT_EQ(listed.size(), expected.Records);
        EXPECT_EQ(hall.state.players.Read(count).has_value(), !padded);
        EXPECT_EQ(hall.state.players.IsLost(count), padded);
        const std::vector<int> everyone{1, count};
        ASSERT_TRUE(hall.state.players.Change(everyone, [](int, PlayerRecord& player) { player.Points[10] = 7; }));
        EXPECT_EQ(BytesOf(path).mid((count - 1) * Length) == after.mid((count - 1) * Length), padded);

        EXPECT_EQ(hall.AddPlayer("Newcomer"), expected.Newcomer);
    }
}

TEST(PlayerFile, ACutShortFileIsFilledOnlyWithACopyKeptAndPutBackWhenTheFillFails) {
    constexpr int Length = RecordSize<PlayerRecord>;
    const struct {
        const char* What;
        bool ReadOnly;
        rlim_t SizeLimit;
        std::vector<QString> Told;
    } cases[] = {
        {"no copy can be made",
         true,
         RLIM_INFINITY,
         {"the records of Id#s 3 to 6 are missing.  No copy of it could be made, so it is left as it is: the program "
          "goes by the 2 records, and adds no player until a copy can be kept."}},
        // The copy fits below the limit, the fill runs past it.
        {"the disk fills up in the fill",
         false,
         3 * Length,
         {"the records of Id#s 3 to 6 are missing.  The file as it was is kept as ",
          ", but the empty records for the missing Id#s could not be written, so the program goes by the 2 records and "
          "adds no player until they can be."}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        TestHall hall;
        const QString path = hall.state.players.Path();
        const QByteArray damaged = Recount(hall, 2, 6, 700);
        WriteBytes(path, damaged);

        for (int start = 1; start <= 2; ++start) {
            if (expected.ReadOnly)
                hall.BreakDisk();
            rlimit unlimited{};
            getrlimit(RLIMIT_FSIZE, &unlimited);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limited{std::min(expected.SizeLimit, unlimited.rlim_max), unlimited.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limited);
            tournament::OpenData(hall.state);
            setrlimit(RLIMIT_FSIZE, &unlimited);
            hall.MendDisk();

            // One message, that says all of these.
            std::vector<testing::Matcher<QString>> told;
            for (const QString& text : expected.Told)
                told.push_back(Mentions(text));
            EXPECT_THAT(hall.prompts.TakeTexts().filter("Player.plr"), ElementsAre(testing::AllOfArray(told))) << start;
            EXPECT_EQ(BytesOf(path), damaged) << "the file is as it was";
            EXPECT_EQ(hall.state.players.Count(), 2);
            EXPECT_TRUE(hall.state.players.IsCutShort());
        }
        const QStringList copies = QDir(hall.state.folders.DataFolder).entryList({"Player-kept-*"});
        EXPECT_THAT(copies, SizeIs(expected.ReadOnly ? 0 : 1)) << "one copy of the same bytes";
        for (const QString& copy : copies)
            EXPECT_EQ(BytesOf(hall.DataPath(copy)), damaged);
        EXPECT_EQ(hall.AddPlayer("Newcomer"), 7) << "once the disk has room";
    }
}

TEST(PlayerFile, AFileCutInsideItsFirstRecordIsKeptBeforeANewDatabaseStarts) {
    TestHall hall;
    const QString path = hall.state.players.Path();
    const QByteArray torn = Recount(hall, 1, 1).left(1000);
    const QString kept = QDir::toNativeSeparators(hall.DataPath("Player-kept-1.plr"));
    WriteBytes(path, torn);

    tournament::OpenData(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The player database " + QDir::toNativeSeparators(path) +
                            " is cut short inside its first record, so it holds no player.  It is kept as " + kept +
                            ", and a new player database starts with the next player added."));
    EXPECT_EQ(BytesOf(hall.DataPath("Player-kept-1.plr")), torn);
    tournament::OpenData(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(hall.AddPlayer("Ann"), 1);
    EXPECT_EQ(hall.state.players.Count(), 1);
}

TEST(PlayerFile, AFileCutInsideItsFirstRecordThatCannotBeKeptTakesNoNewPlayer) {
    TestHall hall;
    const QString path = hall.state.players.Path();
    const QByteArray torn = Recount(hall, 1, 1).left(1000);
    WriteBytes(path, torn);
    hall.BreakDisk();

    tournament::OpenData(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts().filter("Player.plr"),
                ElementsAre(FinishesWith("No copy of it could be made, so it is left as it is, and so no player can "
                                         "be added until it is mended or taken away.")));
    hall.MendDisk();
    EXPECT_EQ(hall.AddPlayer("Ann"), 0);
    EXPECT_EQ(hall.LastMessage(), "The player database " + QDir::toNativeSeparators(path) +
                                      " is cut short inside its first record and is kept as it is, so no player can "
                                      "be added until it is mended or taken away.");
    EXPECT_EQ(BytesOf(path), torn);
}

TEST(PlayerFile, AFileCutInsideItsFirstRecordIsKeptOnceWhateverCopiesLieBesideIt) {
    const struct {
        const char* What;
        bool Earlier, Same;
        const char* Named;
        int Copies;
    } cases[] = {
        {"no earlier copy", false, false, "Player-kept-1.plr", 1},
        {"an earlier copy of these bytes", true, true, "Player-kept-1.plr", 1},
        {"an earlier copy of other bytes", true, false, "Player-kept-2.plr", 2},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        TestHall hall;
        const QString path = hall.state.players.Path();
        const QByteArray torn = Recount(hall, 1, 1).left(1000);
        WriteBytes(path, torn);
        if (expected.Earlier)
            WriteBytes(hall.DataPath("Player-kept-1.plr"), expected.Same ? torn : torn.left(999));

        tournament::OpenData(hall.state);

        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(Mentions("It is kept as " + QDir::toNativeSeparators(hall.DataPath(expected.Named)))));
        EXPECT_EQ(BytesOf(hall.DataPath(expected.Named)), torn);
        EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"Player-kept-*"}), SizeIs(expected.Copies));
    }
}

TEST(PlayerFile, ACountThatCannotBePutRightIsToldAsAFailedSaveAtEveryStart) {
    TestHall hall;
    hall.Register({"Ann", "Bob", "Cy"});
    const QString path = hall.state.players.Path();
    // A count below the records: one above them is filled only once a copy is kept, which a broken disk refuses.
    WriteBytes(path, BytesOf(path).replace(1739, 2, QByteArray::fromHex("0200")));
    hall.BreakDisk();

    for (int start = 1; start <= 2; ++start) {
        tournament::OpenData(hall.state);
        const QStringList told = hall.prompts.TakeTexts().filter("Player.plr");
        EXPECT_THAT(told, ElementsAre(Mentions(" 3 whole records"), BeginsWith("Not able to save Player"))) << start;
    }
    EXPECT_EQ(hall.state.players.Count(), 3);
}

TEST(PlayerFile, FailedWriteIsToldAndAddsNobody) {
    TestHall hall;
    hall.AddPlayer("Ann");
    hall.BreakDisk();

    EXPECT_EQ(hall.AddPlayer("Bob"), 0);

    EXPECT_THAT(hall.LastMessage(), AllOf(BeginsWith("Not able to save "), Mentions("Player.plr")));
    EXPECT_EQ(hall.state.players.Count(), 1);
}

TEST(DatabaseCopy, ClaimsSuccessOnlyWhenTheCopyIsMade) {
    TestHall hall;
    const auto copy = [&] {
        hall.prompts.WillAnswer(Answer::Yes);
        CopyDatabaseFile(hall.state.players, hall.state.folders, hall.prompts, hall.shell);
    };
    hall.AddPlayer("Ann");
    copy();
    ASSERT_THAT(hall.shell.Opened, ElementsAre(FinishesWith("/kordavex/")));
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("Accessing VISTA"), BeginsWith("Database file succ")));

    hall.shell.Fails = true;
    copy();
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(BeginsWith("Accessing VISTA"), BeginsWith("Database file succ"),
                            "Not able to open the folder\n\n" +
                                QDir::toNativeSeparators(QDir::cleanPath(hall.shell.Opened.back())) +
                                "\n\nPlease open it from your desktop."));
    hall.shell.Fails = false;
    hall.shell.Opened.removeLast();
    const QByteArray original = BytesOf(hall.state.players.Path());

    hall.AddPlayer("Bob");
    hall.BreakDisk();
    copy();

    EXPECT_THAT(hall.LastMessage(), BeginsWith("Not able to save "));
    EXPECT_THAT(hall.shell.Opened, SizeIs(1));
    EXPECT_EQ(BytesOf(hall.shell.Opened.front() + "Player.plr"), original);
}
