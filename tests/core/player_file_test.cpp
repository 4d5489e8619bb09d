/*
 * Checks the player database file through damage, repair and failed writes, and the copying of it
 * to another folder. The usual path is that a `TestHall` registers players, the bytes on disk are
 * changed behind the program's back, and `tournament::OpenData` starts it again. Messages, file
 * and kept copies are then compared with the bytes from before. Record 1 also holds the count of
 * players, two bytes at offset 1739, low byte first, and the helpers falsify it there. `TakeTexts`
 * empties the list of messages, so a later check sees only what came after it.
 */
#include "core/database_copy.h"
#include "support/test_hall.h"
#include "tournament/start_up.h"

#include <QDir>
#include <QRegularExpression>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

TEST(PlayerFile, FirstRecordNamesTheDatabaseAndKeepsTheCount) {
    TestHall hall;
    PlayerFile& players = hall.state.players;
    EXPECT_EQ(players.DatabaseId(), "DBNOTSET");

    hall.AddPlayer("Ann");
    // This is record 1 as it stood when the count was 1.
    const PlayerRecord stale = *players.Read(1);
    hall.AddPlayer("Bob");
    // Writing the old record back must not bring back its count of 1, or Bob's record would fall
    // outside the database.
    ASSERT_TRUE(players.Change(1, [&](PlayerRecord& record) { record = stale; }));

    // A second `PlayerFile` reads from the disk, so nothing that the first one holds in memory can
    // answer for it.
    PlayerFile reopened;
    ASSERT_TRUE(reopened.Open(players.Path()));
    EXPECT_EQ(reopened.Count(), 2);
    EXPECT_TRUE(reopened.DatabaseId().contains(QRegularExpression(R"(^[A-Z]{3}\d{5}$)")));
    // The open tournament has taken on the new database id, which ties the Id#s of its roster to
    // this file.
    EXPECT_EQ(hall.Tour().DatabaseId.Raw(), reopened.DatabaseId());
}

TEST(PlayerFile, NeverWritesOutsideItsRecords) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    const QByteArray before = BytesOf(hall.state.players.Path());
    const auto rename = [](int, PlayerRecord& record) { record.Alias = "Zed"; };

    // With two players, 3 is the first Id# past the end, while 0 and -1 lie before the first.
    for (const int id : {-1, 0, 3}) {
        EXPECT_FALSE(hall.state.players.Read(id));
        // One Id# out of range refuses the whole call: Id# 1 is valid, but Ann is not renamed
        // either.
        EXPECT_FALSE(hall.state.players.Change(std::array{1, id}, rename));
    }
    EXPECT_EQ(BytesOf(hall.state.players.Path()), before);
}

TEST(PlayerFile, ImpossibleCountGivesWayToTheLengthOfTheFile) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    const QString path = hall.state.players.Path();
    // Read low byte first, these are -1 and 9: the one is no possible count, the other is more
    // than the 2 whole records present.
    for (const char* count : {"ffff", "0900"}) {
        // The text adds 13 bytes, far less than a record, which must not pass for a third player.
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
    // By the false count of 5 the newcomer would have become Id# 6 and replaced P6.
    EXPECT_EQ(hall.AddPlayer("Newcomer"), 14);
    const QByteArray after = BytesOf(path);
    // Exactly 14 records: nothing of the 715 stray bytes is left behind the newcomer.
    EXPECT_EQ(after.size(), 14 * RecordSize<PlayerRecord>);
    // Record 1 is left out of the comparison, since its count has changed.
    EXPECT_EQ(after.mid(RecordSize<PlayerRecord>, 12 * RecordSize<PlayerRecord>),
              thirteen.mid(RecordSize<PlayerRecord>, 12 * RecordSize<PlayerRecord>));
    EXPECT_EQ(hall.state.players.Read(6)->Alias.Trimmed(), "P6");

    tournament::OpenData(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
}

/// Record 1 of a file of `players` records, made to give `count`, with `tail` bytes of a further record.
QByteArray Recount(TestHall& hall, int players, int count, int tail = 0) {
    // The Id#s run from 1 only in a hall that has no players yet.
    for (int id = 1; id <= players; ++id)
        hall.AddPlayer(QString("P%1").arg(id));
    const QByteArray count16 = EncodeRecord(static_cast<std::int16_t>(count));
    // The bytes are handed back, not written, so a caller can cut or lengthen them before it puts
    // them on disk. Two bytes replace two, which keeps everything after them at its offset.
    return BytesOf(hall.state.players.Path()).replace(1739, 2, count16) + QByteArray(tail, 'x');
}

/// Ann, Bob and Cy registered, and the file's count then made to read `count`, in hexadecimal; gives the file.
QByteArray RegisteredAndMiscounted(TestHall& hall, const char* count) {
    hall.Register({"Ann", "Bob", "Cy"});
    const QString path = hall.state.players.Path();
    // The digits are the bytes in file order: "0200" reads as 2, and "2823" as 0x2328, which is
    // 9000.
    const QByteArray damaged = BytesOf(path).replace(1739, 2, QByteArray::fromHex(count));
    // Unlike `Recount`, this puts the damage on disk itself.
    WriteBytes(path, damaged);
    return damaged;
}

/// A tournament in `folder` of the data folder whose roster gives Id# `id` to a player of this database, or another's.
void HoldInTournament(TestHall& hall, int id, const QString& folder = "", bool ours = true) {
    TourRecord tour = hall.Tour();
    // An Id# in a roster proves something only about the database that the tournament names. Call
    // this after players have been added, since a database without any still has the id
    // "DBNOTSET".
    tour.DatabaseId = ours ? hall.state.players.DatabaseId() : "OTH00001";
    tour.RosterPlayerId[2] = static_cast<std::int16_t>(id);
    QDir().mkpath(hall.DataPath(folder));
    // `folder` is joined to the name as it stands, so it must be empty or end in a slash, as
    // "Tourney2011/" does.
    WriteBytes(hall.DataPath(folder + "held.tor"), EncodeRecord(tour));
}

TEST(PlayerFile, ACountIsPutRightByWhatTheFilesProveAndTheLostIdsKeptFromNewcomers) {
    constexpr int Length = RecordSize<PlayerRecord>;
    // The evidence decides the new count, not the stated one. Whole records count, and so does an
    // Id# up to the capacity in a tournament of this database: 3 records and a held Id# 7 give 7.
    // A cut record is filled up only if the stated count reaches it: 3 records stated as 5, with
    // 700 bytes more, become 4, while 3 stated as 3, with 1 byte more, stay 3. `Held` is 0 for no
    // tournament, and `Newcomer` is 0 where nobody can be added.
    const struct {
        const char* What;
        int Records, Stated, Tail, Held;
        const char* Folder;
        bool Ours;
        const char* Told;
        int Count, Newcomer;
    } cases[] = {
        {"a count that nothing proves", 3, 9000, 0, 0, "", true,
         "gives its number of players as 9000, but it holds only 3 whole records.  Nothing shows that Id#s 4 to 9000 "
         "were ever given, so the count is put right to 3.  The file as it was is kept as ",
         3, 4},
        {"a record cut part-way", 3, 5, 700, 0, "", true,
         "holds only 3 whole records and 700 bytes of another.  Since the record of Id# 4 is cut part-way, 1 empty "
         "record was added for Id# 4, so that no new player is given the Id# of a lost one.  Nothing shows that Id# 5 "
         "was ever given, so the count is put right to 4.",
         4, 5},
        {"Id#s that a tournament holds", 3, 9000, 0, 7, "", true,
         "Since the tournaments in the data folders hold Id#s up to 7, 4 empty records were added for Id#s 4 to 7, so "
         "that no new player is given the Id# of a lost one.  Nothing shows that Id#s 8 to 9000 were ever given",
         7, 8},
        {"a tournament of another database", 3, 9000, 0, 7, "", false, "Nothing shows that Id#s 4 to 9000", 3, 4},
        // No list shows an Id# of five digits, so none was ever given: a roster that holds one is damaged.
        {"a tournament's Id# beyond any database", 3, 9000, 0, 20000, "", true,
         "as 9000, but it holds only 3 whole records.  Nothing shows that Id#s 4 to 9000 were ever given", 3, 4},
        {"a tournament of a year's folder beyond the count", 3, 5, 0, 7, "Tourney2011/", true,
         "Since the tournaments in the data folders hold Id#s up to 7, 4 empty records were added for Id#s 4 to 7", 7,
         8},
        {"at the capacity", 2, PlayerFile::Capacity, 0, PlayerFile::Capacity, "", true,
         "9997 empty records were added for Id#s 3 to 9999", PlayerFile::Capacity, 0},
        {"more than a file holds", 3, PlayerFile::Capacity + 1, 0, 0, "", true,
         "as 10000, but it holds only 3 whole records.  Nothing shows that Id#s 4 to 10000 were ever given", 3, 4},
        {"a count below the records", 3, 2, 0, 0, "", true,
         "as 2, but it holds 3 whole records.  The count is put right to the 3 records, so that no new player is "
         "written over one of them.",
         3, 4},
        {"one byte too long", 3, 3, 1, 0, "", true,
         "holds 3 whole records and 1 byte of another, which its count does not include.  That part of a record, which "
         "no count includes, is taken away.  The file as it was is kept as ",
         3, 4},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        TestHall hall;
        const QString path = hall.state.players.Path();
        const QByteArray damaged = Recount(hall, expected.Records, expected.Stated, expected.Tail);
        WriteBytes(path, damaged);
        if (expected.Held > 0)
            HoldInTournament(hall, expected.Held, expected.Folder, expected.Ours);

        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(AllOf(Mentions("Player.plr"), Mentions(expected.Told))));
        // The second start reads the file again, so its silence shows that the repair reached the
        // disk.
        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty()) << "told once";

        // Every byte of the file as it was, the part of a record at the cut too, is kept before the repair.
        EXPECT_EQ(BytesOf(hall.DataPath("Player-kept-1.plr")), damaged);
        const int count = expected.Count;
        const QByteArray after = BytesOf(path);
        EXPECT_EQ(after.size(), qint64{count} * Length);
        EXPECT_EQ(after.left(Length).mid(1739, 2), EncodeRecord(static_cast<std::int16_t>(count)));
        // Record 1 is compared up to its count, the part that the repair has to change.
        EXPECT_EQ(after.left(1739), damaged.left(1739));
        // Records 2 up to the last whole one must be the same byte for byte, whatever was added
        // after them.
        EXPECT_EQ(after.mid(Length, (expected.Records - 1) * Length),
                  damaged.mid(Length, (expected.Records - 1) * Length));
        // The lost Id#s hold nobody: no list, look-up or write reaches them, and a write there says so.
        const bool padded = count > expected.Records;
        QList<int> listed;
        ASSERT_TRUE(hall.state.players.ForEach([&](int id, const PlayerRecord&) { listed << id; }));
        // The added records are not listed: with 3 records filled up to 7, the list still has 3
        // Id#s.
        EXPECT_EQ(listed.size(), expected.Records);
        // `count` is the last Id#, so it belongs to an added record whenever there are any.
        EXPECT_EQ(hall.state.players.Read(count).has_value(), !padded);
        EXPECT_EQ(hall.state.players.IsLost(count), padded);
        const auto points = [](int, PlayerRecord& player) { player.Points[10] = 7; };
        // A lost Id# within the count is passed over and the call still succeeds. An Id# beyond
        // the count makes the whole call fail, as in `NeverWritesOutsideItsRecords`.
        ASSERT_TRUE(hall.state.players.Change(std::vector<int>{1, count}, points));
        // `after` was read before this change. The last record still equals it if it is an empty
        // one, and differs if a player there got the 7 points.
        EXPECT_EQ(BytesOf(path).mid((count - 1) * Length) == after.mid((count - 1) * Length), padded);
        // Asked for one player by Id#, `ChangePlayer` does refuse a lost one, and says so to the
        // user.
        EXPECT_EQ(hall.state.ChangePlayer(count, [](PlayerRecord& player) { player.Alias = "Zed"; }), !padded);
        if (padded) {
            EXPECT_EQ(hall.LastMessage(),
                      "The player database " + QDir::toNativeSeparators(path) +
                          QString(" holds no player at Id# %1, so nothing was written.").arg(count));
            EXPECT_EQ(BytesOf(path).mid((count - 1) * Length), after.mid((count - 1) * Length));
        }

        // This comes last because it changes the file. The newcomer follows the repaired count, so
        // he is 8 after a repair to 7, and 0 means that the database is full at 9999.
        EXPECT_EQ(hall.AddPlayer("Newcomer"), expected.Newcomer);
    }
}

TEST(PlayerFile, ACountRepairKeepsEveryWholeRecordBeyondTheCapacity) {
    constexpr qint64 Length = RecordSize<PlayerRecord>;
    TestHall hall;
    const QString path = hall.state.players.Path();
    // 10,001 whole records, whose count says 10,002, and part of a further record.
    const QByteArray two = Recount(hall, 2, PlayerFile::Capacity + 3);
    // Record 1 is followed by 10,000 copies of record 2, for Id#s 2 to 10001. They are put
    // together as bytes because `AddPlayer` takes nobody beyond the capacity of 9999.
    QByteArray damaged = two.left(Length);
    for (int id = 2; id <= PlayerFile::Capacity + 2; ++id)
        damaged += two.mid(Length);
    damaged += QByteArray(700, 'x');
    WriteBytes(path, damaged);

    tournament::OpenData(hall.state);

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(AllOf(Mentions("as 10002, but it holds only 10001 whole records and 700 bytes of another"),
                                  Mentions("the count is put right to 10001."))));
    const QByteArray after = BytesOf(path);
    // The 700 bytes of Id# 10002 are dropped, not filled up to an empty record as those of Id# 4
    // are in the table above. The whole records past the capacity stay.
    EXPECT_EQ(after.size(), (PlayerFile::Capacity + 2) * Length);
    EXPECT_EQ(after.mid(Length), damaged.mid(Length, after.size() - Length));
    EXPECT_EQ(after.mid(1739, 2), EncodeRecord(static_cast<std::int16_t>(PlayerFile::Capacity + 2)));
    EXPECT_EQ(BytesOf(hall.DataPath("Player-kept-1.plr")), damaged);
    const std::optional<PlayerRecord> last = hall.state.players.Read(PlayerFile::Capacity + 2);
    ASSERT_TRUE(last);
    // The records after the first are copies of P2's, so the last one carries his alias too.
    EXPECT_EQ(last->Alias.Trimmed(), "P2");
}

TEST(PlayerFile, ACutShortFileIsFilledOnlyWithACopyKeptAndPutBackWhenTheFillFails) {
    constexpr int Length = RecordSize<PlayerRecord>;
    // `Told` holds pieces of one message, split where the path of the copy stands in it.
    // `SizeLimit` is the largest size, in bytes, to which a file may grow during the start.
    const struct {
        const char* What;
        bool ReadOnly;
        rlim_t SizeLimit;
        std::vector<QString> Told;
    } cases[] = {
        {"no copy can be made",
         true,
         RLIM_INFINITY,
         {"holds only 2 whole records and 700 bytes of another.  No copy of it could be made, so it is left as it is: "
          "the program goes by the 2 records, and adds no player until a copy can be kept."}},
        // The copy fits below the limit, the fill runs past it.
        {"the disk fills up in the fill",
         false,
         3 * Length,
         {"holds only 2 whole records and 700 bytes of another.  The file as it was is kept as ",
          ", but it could not be put right, so the program goes by the 2 records and adds no player until it can be."}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        TestHall hall;
        const QString path = hall.state.players.Path();
        // The file has two whole records, 700 bytes of a third and a stated count of 6. As the
        // tournament below holds Id# 6, the repair has to fill the file up to 6 records, past the
        // limit of 3.
        const QByteArray damaged = Recount(hall, 2, 6, 700);
        WriteBytes(path, damaged);
        HoldInTournament(hall, 6);

        // The second start must meet the same damage as the first and tell it again.
        for (int start = 1; start <= 2; ++start) {
            if (expected.ReadOnly)
                hall.BreakDisk();
            rlimit unlimited{};
            getrlimit(RLIMIT_FSIZE, &unlimited);
            // A write past the limit raises SIGXFSZ, which by default ends the process. When it is
            // ignored, the write fails with an error instead, which the program can report. The
            // signal stays ignored after this test.
            std::signal(SIGXFSZ, SIG_IGN);
            // The hard limit is passed on unchanged, since a process without privileges could not
            // raise it again. The soft one may not exceed it, which is why `RLIM_INFINITY` is
            // brought down to it by `min`.
            const rlimit limited{std::min(expected.SizeLimit, unlimited.rlim_max), unlimited.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limited);
            tournament::OpenData(hall.state);
            // The limit holds for the whole process, so it is lifted before the test goes on with
            // files of its own.
            setrlimit(RLIMIT_FSIZE, &unlimited);
            hall.MendDisk();

            // One message, that says all of these.
            std::vector<testing::Matcher<QString>> told;
            for (const QString& text : expected.Told)
                told.push_back(Mentions(text));
            // The filter passes over messages that do not name the player file.
            EXPECT_THAT(hall.prompts.TakeTexts().filter("Player.plr"), ElementsAre(testing::AllOfArray(told))) << start;
            EXPECT_EQ(BytesOf(path), damaged) << "the file is as it was";
            // In memory the program goes by the 2 whole records, while the count on disk still
            // says 6.
            EXPECT_EQ(hall.state.players.Count(), 2);
            EXPECT_TRUE(hall.state.players.NeedsRepair());
        }
        const QStringList copies = QDir(hall.state.folders.DataFolder).entryList({"Player-kept-*"});
        EXPECT_THAT(copies, SizeIs(expected.ReadOnly ? 0 : 1)) << "one copy of the same bytes";
        for (const QString& copy : copies)
            EXPECT_EQ(BytesOf(hall.DataPath(copy)), damaged);
        // Adding a player tries the repair again. That fills Id#s 3 to 6, so the newcomer gets 7
        // and not the 3 that follows from the count of 2 in memory.
        EXPECT_EQ(hall.AddPlayer("Newcomer"), 7) << "once the disk has room";
    }
}

TEST(PlayerFile, AFileCutInsideItsFirstRecordOrEmptyIsKeptBeforeANewDatabaseStarts) {
    // At 1000 bytes the file ends before the count at offset 1739, so nothing in it tells how many
    // players there were.
    for (const qsizetype length : {1000, 0}) {
        SCOPED_TRACE(length);
        TestHall hall;
        const QString path = hall.state.players.Path();
        const QByteArray torn = Recount(hall, 1, 1).left(length);
        const QString kept = QDir::toNativeSeparators(hall.DataPath("Player-kept-1.plr"));
        WriteBytes(path, torn);

        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre("The player database " + QDir::toNativeSeparators(path) +
                                (length > 0 ? " is cut short inside its first record" : " is empty") +
                                ", so it holds no player.  It is kept as " + kept +
                                ", and a new player database starts with the next player added."));
        EXPECT_EQ(BytesOf(hall.DataPath("Player-kept-1.plr")), torn);
        // Nothing of the torn record is carried over, not even its database id. A new one comes
        // with the first player added.
        EXPECT_EQ(hall.state.players.DatabaseId(), "DBNOTSET");
        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        EXPECT_EQ(hall.AddPlayer("Ann"), 1);
        EXPECT_EQ(hall.state.players.Count(), 1);
        EXPECT_NE(hall.state.players.DatabaseId(), "DBNOTSET");
    }
}

TEST(PlayerFile, ADatabaseWithoutPlayersLeavesNoFileThatTheNextStartWouldTell) {
    TestHall hall;
    const QString path = hall.state.players.Path();
    EXPECT_FALSE(QFileInfo::exists(path));
    // A missing file is an empty database: `ForEach` succeeds without calling the function. For
    // something that cannot be read, such as a folder, it gives false.
    ASSERT_TRUE(hall.state.players.ForEach([](int, const PlayerRecord&) { FAIL(); }));

    // A first player who could not be saved leaves nothing either.
    hall.BreakDisk();
    EXPECT_EQ(hall.AddPlayer("Ann"), 0);
    EXPECT_THAT(hall.LastMessage(), BeginsWith("Not able to save Player"));
    hall.MendDisk();
    // A file of no bytes left here would be reported as empty at the next start.
    EXPECT_FALSE(QFileInfo::exists(path));

    // Drops the message of the failed save, which the check after the start would otherwise find.
    hall.prompts.TakeTexts();
    tournament::OpenData(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(hall.AddPlayer("Ann"), 1);
    EXPECT_EQ(BytesOf(path).size(), RecordSize<PlayerRecord>);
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
    // A working disk is not enough here, unlike with a file whose first record is whole. The torn
    // record still stands where Ann's would go, and no copy of it was kept.
    EXPECT_EQ(hall.AddPlayer("Ann"), 0);
    EXPECT_EQ(hall.LastMessage(), "The player database " + QDir::toNativeSeparators(path) +
                                      " is cut short inside its first record and is kept as it is, so no player can "
                                      "be added until it is mended or taken away.");
    EXPECT_EQ(BytesOf(path), torn);
}

TEST(PlayerFile, AFileCutInsideItsFirstRecordIsKeptOnceWhateverCopiesLieBesideIt) {
    // `Same` matters only when `Earlier` is set. `Named` is the copy that the message must give,
    // and `Copies` how many lie in the folder afterwards.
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
        // The other copy lacks just the last byte, so an earlier copy has to be judged by its full
        // contents and not by its name.
        if (expected.Earlier)
            WriteBytes(hall.DataPath("Player-kept-1.plr"), expected.Same ? torn : torn.left(999));

        tournament::OpenData(hall.state);

        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(Mentions("It is kept as " + QDir::toNativeSeparators(hall.DataPath(expected.Named)))));
        EXPECT_EQ(BytesOf(hall.DataPath(expected.Named)), torn);
        // An equal copy serves again, which leaves 1. A different one is left alone and the new
        // copy takes the next number, which makes 2.
        EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"Player-kept-*"}), SizeIs(expected.Copies));
    }
}

TEST(PlayerFile, ACountThatCannotBePutRightIsToldAtEveryStartAndLeftAsItIs) {
    TestHall hall;
    const QString path = hall.state.players.Path();
    // A count below the records is put right only once a copy is kept, which a broken disk refuses.
    const QByteArray damaged = RegisteredAndMiscounted(hall, "0200");
    hall.BreakDisk();

    for (int start = 1; start <= 2; ++start) {
        tournament::OpenData(hall.state);
        const QStringList told = hall.prompts.TakeTexts().filter("Player.plr");
        EXPECT_THAT(told, ElementsAre(AllOf(Mentions(" 3 whole records"), Mentions("No copy of it could be made"))))
            << start;
    }
    // The program counts the 3 whole records, although the file still says 2.
    EXPECT_EQ(hall.state.players.Count(), 3);
    EXPECT_EQ(BytesOf(path), damaged);
}

TEST(PlayerFile, ACountPutRightWhenAPlayerIsAddedIsToldWithItsCopy) {
    TestHall hall;
    const QString path = hall.state.players.Path();
    const QByteArray damaged = RegisteredAndMiscounted(hall, "2823");
    hall.BreakDisk();
    tournament::OpenData(hall.state);
    // Clears what the start told, so that the message checked below comes from `AddPlayer`.
    hall.prompts.TakeTexts();
    hall.MendDisk();

    // With the disk mended, the count is first put right to 3, and Dee then becomes Id# 4. By the
    // stated count she would have been Id# 9001.
    EXPECT_EQ(hall.AddPlayer("Dee"), 4);
    EXPECT_THAT(
        hall.prompts.TakeTexts().filter("Player.plr"),
        ElementsAre(AllOf(Mentions("as 9000, but it holds only 3 whole records"),
                          Mentions("kept as " + QDir::toNativeSeparators(hall.DataPath("Player-kept-1.plr"))))));
    // The copy holds the bytes from before the repair and without Dee.
    EXPECT_EQ(BytesOf(hall.DataPath("Player-kept-1.plr")), damaged);
}

TEST(PlayerFile, FailedWriteIsToldAndAddsNobody) {
    TestHall hall;
    hall.AddPlayer("Ann");
    hall.BreakDisk();

    EXPECT_EQ(hall.AddPlayer("Bob"), 0);

    EXPECT_THAT(hall.LastMessage(), AllOf(BeginsWith("Not able to save "), Mentions("Player.plr")));
    // A count raised in spite of the failed write would include a record that is not in the file.
    EXPECT_EQ(hall.state.players.Count(), 1);
}

TEST(DatabaseCopy, ClaimsSuccessOnlyWhenTheCopyIsMade) {
    TestHall hall;
    // The Yes is set up anew for each copy, before the question comes.
    const auto copy = [&] {
        hall.prompts.WillAnswer(Answer::Yes);
        CopyDatabaseFile(hall.state.players, hall.state.folders, hall.prompts, hall.shell,
                         hall.state.unconfirmedWrites);
    };
    hall.AddPlayer("Ann");
    copy();
    ASSERT_THAT(hall.shell.Opened, ElementsAre(FinishesWith("/kordavex/")));
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("Accessing VISTA"), BeginsWith("Database file succ")));

    // A folder that will not open does not undo the copy: success is still told, and a further
    // message gives the path to open by hand.
    hall.shell.Fails = true;
    copy();
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(BeginsWith("Accessing VISTA"), BeginsWith("Database file succ"),
                            "Not able to open the folder\n\n" +
                                QDir::toNativeSeparators(QDir::cleanPath(hall.shell.Opened.back())) +
                                "\n\nPlease open it from your desktop."));
    hall.shell.Fails = false;
    // `Opened` records the failed attempt too. Without it one entry remains, so the size of 1
    // below shows that a failed copy opens no folder.
    hall.shell.Opened.removeLast();
    const QByteArray original = BytesOf(hall.state.players.Path());

    // Bob makes the database differ from the copies made so far, so the last check can tell an
    // untouched old copy from a new or half-written one. He has to be added while the disk still
    // works.
    hall.AddPlayer("Bob");
    hall.BreakDisk();
    copy();

    EXPECT_THAT(hall.LastMessage(), BeginsWith("Not able to save "));
    EXPECT_THAT(hall.shell.Opened, SizeIs(1));
    EXPECT_EQ(BytesOf(hall.shell.Opened.front() + "Player.plr"), original);
}

TEST(PlayerFile, WhatIsNoOrdinaryFileIsNeitherReadNorWrittenAndToldAtTheStart) {
    // `Make` puts something other than a file at the path of the database, and `Is` is what the
    // message must call it.
    const struct {
        const char* What;
        std::function<void(const QString&)> Make;
        const char* Is;
    } cases[] = {
        {"a pipe", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         "is not an ordinary file"},
        {"a device", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
         "is not an ordinary file"},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, "is a folder"},
        {"a link loop",
         [](const QString& path) {
             // The two links point to each other, so neither leads to a file. The name must not
             // match `Player*`, or the listing at the end would find two entries.
             const QString partner = QFileInfo(path).absolutePath() + "/partner";
             ASSERT_TRUE(QFile::link(partner, path) && QFile::link(path, partner));
         },
         "is a link that leads round in a loop to no file"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        TestHall hall;
        const QString path = hall.state.players.Path();
        QFile::remove(path);
        expected.Make(path);
        const QString told = "The player database " + QDir::toNativeSeparators(path) + " " + expected.Is +
                             ", so it is left as it is: no player can be read from it or added to it until it is "
                             "mended or taken away.";

        // A pipe would hold up the start until somebody wrote to it.
        tournament::OpenData(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(told));
        EXPECT_EQ(hall.state.players.Count(), 0);
        // False, and not just an empty list, lets a caller tell a database that cannot be read
        // from one without players.
        EXPECT_FALSE(hall.state.players.ForEach([](int, const PlayerRecord&) {}));
        EXPECT_EQ(hall.AddPlayer("Ann"), 0);
        EXPECT_EQ(hall.LastMessage(), told);
        EXPECT_TRUE(hall.state.players.CopyTo(hall.DataPath("copy.plr")).Failed);

        const QFileInfo after(path);
        EXPECT_FALSE(after.isFile()) << "kept as it is";
        // `exists` follows links and is false for the loop, so `isSymLink` has to answer for that
        // case.
        EXPECT_TRUE(after.exists() || after.isSymLink()) << "kept as it is";
        // `QDir::System` brings in pipes, devices and links that lead nowhere, which a plain
        // listing leaves out. The single name also shows that no copy was made.
        EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"Player*"}, QDir::AllEntries | QDir::System),
                    ElementsAre("Player.plr"));
    }
}

TEST(PlayerFile, AFileOfMoreRecordsThanItsCountCanGiveIsKeptAndTakesNoPlayer) {
    constexpr qint64 Length = RecordSize<PlayerRecord>;
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    const QString path = hall.state.players.Path();
    // Sparse: the records beyond the second read as zeros, but are there.
    QFile file(path);
    // `ReadWrite` leaves the two records in place, where `WriteOnly` by itself would empty the
    // file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The count is a signed 16-bit number, so 32768 records are one more than it can give.
    ASSERT_TRUE(file.resize((INT16_MAX + 1) * Length));
    file.close();

    tournament::OpenData(hall.state);

    const QString damaged = "The player database " + QDir::toNativeSeparators(path) +
                            " holds 32768 whole records, more than the 32767 that its count can give, so it is "
                            "damaged.  It is kept as " +
                            QDir::toNativeSeparators(hall.DataPath("Player-kept-1.plr"));
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith(damaged)));
    EXPECT_EQ(QFileInfo(hall.DataPath("Player-kept-1.plr")).size(), (INT16_MAX + 1) * Length);
    // Both outcomes are allowed: the large file may stay beside its copy, or it may have been
    // renamed to become the copy, which leaves nothing at `path`.
    if (QFileInfo::exists(path)) {
        // Still in its place: it is read as far as its count goes, and nothing is written to it.
        EXPECT_EQ(hall.state.players.Read(2)->Alias.Trimmed(), "Bob");
        EXPECT_EQ(hall.AddPlayer("Cy"), 0);
        EXPECT_THAT(hall.LastMessage(), FinishesWith("No player can be added until it is mended or taken away."));
        EXPECT_EQ(QFileInfo(path).size(), (INT16_MAX + 1) * Length);
        EXPECT_EQ(BytesOf(path).left(2 * Length), BytesOf(hall.DataPath("Player-kept-1.plr")).left(2 * Length));
    } else {
        EXPECT_EQ(hall.AddPlayer("Cy"), 1) << "a new database";
    }
}
