#include "core/database_copy.h"
#include "support/test_hall.h"
#include "tournament/start_up.h"

#include <QRegularExpression>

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

TEST(PlayerFile, ACountThatCannotBePutRightIsToldAsAFailedSaveAtEveryStart) {
    TestHall hall;
    hall.Register({"Ann", "Bob", "Cy"});
    const QString path = hall.state.players.Path();
    WriteBytes(path, BytesOf(path).replace(1739, 2, QByteArray::fromHex("0900")));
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
    const QByteArray original = BytesOf(hall.state.players.Path());

    hall.AddPlayer("Bob");
    hall.BreakDisk();
    copy();

    EXPECT_THAT(hall.LastMessage(), BeginsWith("Not able to save "));
    EXPECT_THAT(hall.shell.Opened, SizeIs(1));
    EXPECT_EQ(BytesOf(hall.shell.Opened.front() + "Player.plr"), original);
}
