#include "bracket/close_record.h"
#include "bracket/histories.h"
#include "bracket/identity.h"
#include "bracket/races.h"
#include "bracket/results.h"
#include "support/playing_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <ranges>

using namespace bracket;

namespace {

void Rate(TestHall& hall, int position, const QString& rating) {
    hall.state.ChangePlayer(hall.Tour().RosterPlayerId[position], [&](PlayerRecord& player) { player.Level = rating; });
}

/// Takes the newest entry out of the player's history, as a close cut short before him leaves it.
void DropNewest(PlayingHall& hall, const QString& alias) {
    hall.state.ChangePlayer(hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), alias)], [](PlayerRecord& player) {
        auto newest = std::ranges::find(player.History | std::views::drop(1), Flag{false}, &HistoryEntry::Used);
        (--newest)->Used = false;
    });
}

QStringList TournamentsOf(const PlayingHall& hall, const QString& alias) {
    QStringList names;
    for (const HistoryEntry& entry : hall.HistoryOf(alias))
        names << entry.Tournament.Trimmed();
    return names;
}

/// Where a kill leaves a close: so many players written, and the next one named in the record as in hand, with his
/// write landed or not.
enum class InHand { No, NotWritten, Written };

void Give(PlayingHall& hall, const CloseRecord::Player& player) {
    ASSERT_TRUE(hall.state.ChangePlayer(player.Id, [&](PlayerRecord& held) {
        *std::ranges::find(held.History | std::views::drop(1), Flag{false}, &HistoryEntry::Used) = player.Entry;
    }));
}

void CutShort(PlayingHall& hall, int done, InHand inHand) {
    ASSERT_TRUE(SaveClosed(hall.state));
    CloseRecord record = ReadCloseRecord(hall.state.TourPath).Record.value();
    for (int player = 0; player < done; ++player)
        Give(hall, record.Players[player]);
    record.Done = done;
    if (inHand != InHand::No) {
        record.Before = hall.state.players.Read(record.Players[done].Id).value().History;
        if (inHand == InHand::Written)
            Give(hall, record.Players[done]);
    }
    ASSERT_FALSE(WriteCloseRecord(hall.state.TourPath, record));
}

void Open(PlayingHall& hall, const QString& path) {
    ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
    hall.prompts.TakeTexts();
}

} // namespace

TEST(Places, LabelsAndGroupsFollowTheFormatAndTheField) {
    struct Case {
        EliminationFormat Format;
        int Players;
        BracketSlot Slot;
        const char* Label;
        int Group;
    };
    using enum EliminationFormat;
    for (const Case& expected : {
             Case{Double, 64, 1, "Position 49th-64th, battling for 33th to 48th", 12},
             Case{Double, 20, 70, "Position 17th to 24th , battling for (Div A) 17th to 24th", 9},
             Case{Mixed, 20, 200, "Position 25th-32nd, battling for 17th to 24th", 10},
             Case{Double, 64, 254, "Position 2nd , battling for championship", 2},
             Case{Double, 0, 249, "Position 4th , battling for 3rd", 0},
             Case{Single, 8, 65, "Position 17th-32th, battling for 9th to 16th", 6},
             Case{Single, 8, 128, "Not set", 0},
         }) {
        TourRecord tour;
        tour.Elimination = expected.Format;
        const Rank rank = GetRank(tour, expected.Slot, expected.Players);
        EXPECT_EQ(rank.Label, expected.Label);
        EXPECT_EQ(rank.Group, expected.Group) << expected.Label;
    }
    EXPECT_EQ(GetRank(TourRecord(), 97).ShortForm(), "L9th-16th");
}

TEST(Results, ListEveryGroupWithItsPrizeAndItsNames) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Single, {"Ann", "Bob", "Cy", "Di"});
    hall.PlayToChampion();

    EXPECT_THAT(GetStandings(hall.Tour()),
                ElementsAre(testing::_, "Ann", "Bob", "Cy", "Di", NoStanding, NoStanding, NoStanding, NoStanding));
    const std::vector<ResultGroup> groups = ListResults(hall.state);
    ASSERT_THAT(groups, SizeIs(7));
    EXPECT_THAT(PayoutLines(hall.state), BeginsWith("1st place " + groups[0].PrizeText().rightJustified(9)));
    EXPECT_THAT(groups[2].Lines([](const QString&) { return true; }), ElementsAre("Cy Smith - Di Smith"));
    EXPECT_THAT(groups[2].Lines([](const QString&) { return false; }), ElementsAre("Cy Smith", "Di Smith"));
    EXPECT_EQ(groups[6].Label + groups[6].PrizeText(), "33rd to 64th--------");
}

TEST(History, RecordsThePlaceAndDropsTheOldestEntryOfAFullRecord) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob"});
    Rate(hall, 1, "5");
    hall.PlayToClose();
    EXPECT_EQ(hall.Tour().RosterNumbers(TourRecord::FinalPlace, 0), PlacesRecorded);
    EXPECT_EQ(hall.Tour().RosterNumbers(TourRecord::FinalPlace, 2), 2);
    EXPECT_EQ(hall.Tour().RosterRating[1], 5);
    EXPECT_EQ(hall.Tour().RosterRating[2], NoRating);
    const HistoryEntry entry = hall.HistoryOf("Ann").at(0);
    EXPECT_EQ(entry.Date.Trimmed() + " " + entry.Place.Trimmed(), "Mar 13/10 1st place");
    EXPECT_EQ(entry.Prize, ListResults(hall.state)[0].Prize);
    EXPECT_GT(entry.Prize, 0);

    for (int round = 1; round <= HistoryLength; ++round) {
        hall.Tour().Closed = false;
        hall.state.ClosedName = decltype(hall.state.ClosedName)();
        hall.Tour().TourName = QString("%1 of the season").arg(round);
        ASSERT_TRUE(SaveClosed(hall.state));
        RecordResults(hall.state);
    }
    ASSERT_THAT(hall.HistoryOf("Ann"), SizeIs(HistoryLength));
    EXPECT_EQ(hall.HistoryOf("Ann").front().Tournament.Trimmed(), "1 of the ...");
    EXPECT_EQ(hall.HistoryOf("Ann").back().Tournament.Trimmed(), "25 of the...");
}

TEST(History, AStrangerOnTheBracketIsWrittenIntoNobodysRecord) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Single, {"Ann", "Bob"});
    hall.Tour().RosterAlias[2] = "Robert";
    hall.PlayToClose();

    EXPECT_EQ(GetMainID(hall.state, "Bob"), "Data Error");
    EXPECT_THAT(hall.HistoryOf("Ann"), SizeIs(1));
    EXPECT_THAT(hall.HistoryOf("Robert"), IsEmpty());
}

TEST(History, AReadOnlyDatabaseCanBeRetriedOrGivenUp) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Single, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    ASSERT_TRUE(SaveClosed(hall.state));
    hall.BreakDisk();
    hall.prompts.WillAnswer({Answer::Retry, Answer::Cancel});

    RecordResults(hall.state);

    // The close's record is written first, beside the tournament, which is what the operator is pointed to.
    const auto failure = BeginsWith("Not able to save Tournament, please verify that the file " +
                                    QDir::toNativeSeparators(hall.state.TourPath));
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(failure, failure,
                                                      "The results of Cup could not be recorded in the players' "
                                                      "records.  They will be when the tournament is opened again."));
    EXPECT_THAT(hall.HistoryOf("Ann"), IsEmpty());
    EXPECT_EQ(hall.Tour().RosterNumbers(TourRecord::FinalPlace, 3), 3);
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath)).RosterNumbers(TourRecord::FinalPlace, 3), 3)
        << "saved with the close";

    hall.MendDisk();
    EXPECT_EQ(CompleteResults(hall.state), 3);
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The results of Cup were missing from 3 players' records.  They have now been recorded."));
}

TEST(History, ACloseFinishedAtTheNextOpeningWritesNothingIntoAnotherPersonAtAPlayersId) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
    hall.PlayToChampion();
    CutShort(hall, 0, InHand::No);
    // The database is then replaced by a copy that holds Zed, never renamed, with no history, at Bob's Id#.
    const int bob = hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), "Bob")];
    ASSERT_TRUE(hall.state.ChangePlayer(bob, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
    ASSERT_EQ(tournament::OpenTour(hall.state, hall.state.TourPath), tournament::Opening::Opened);
    EXPECT_THAT(hall.prompts.TakeTexts(), Contains(Mentions("no longer holds the record of Bob.")));

    EXPECT_EQ(CompleteResults(hall.state), 3);

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The results of Cup were missing from 3 players' records.  They have now been recorded.  "
                            "The results of Cup for Bob will be recorded when the tournament is opened with a player "
                            "database that holds that record."));
    EXPECT_TRUE(std::ranges::none_of(hall.state.players.Read(bob)->History, [](const HistoryEntry& entry) {
        return bool{entry.Used};
    })) << "Zed holds nothing of Bob's";
    for (const char* alias : {"Ann", "Cy", "Di"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;

    // Opened again with that copy, nothing more is written; with Bob's record back, he has his entry, once.
    ASSERT_EQ(tournament::OpenTour(hall.state, hall.state.TourPath), tournament::Opening::Opened);
    EXPECT_EQ(CompleteResults(hall.state), 0);
    ASSERT_TRUE(hall.state.ChangePlayer(bob, [](PlayerRecord& back) { back.Alias = "Bob"; }));
    ASSERT_EQ(tournament::OpenTour(hall.state, hall.state.TourPath), tournament::Opening::Opened);
    hall.prompts.TakeTexts();
    EXPECT_EQ(CompleteResults(hall.state), 1);
    EXPECT_FALSE(QFileInfo::exists(CloseRecordPath(hall.state.TourPath)));
    for (const char* alias : {"Ann", "Bob", "Cy", "Di"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
}

TEST(History, TwoEventsOfOneEveningLeaveOneEntryOfEachWhereverTheSecondCloseWasCut) {
    struct Cut {
        int Done;
        InHand Hand;
        int Missing;
    };
    // The same players played both, to the same places and prizes, and the first closed whole.
    for (const auto& [first, second] :
         {std::pair{"Wednesday Ladies", "Wednesday Open"}, std::pair{"League", "Spring"}}) {
        for (const Cut cut : {Cut{0, InHand::No, 4}, Cut{0, InHand::NotWritten, 4}, Cut{0, InHand::Written, 3},
                              Cut{2, InHand::Written, 1}, Cut{3, InHand::NotWritten, 1}, Cut{3, InHand::Written, 0},
                              Cut{4, InHand::No, 0}}) {
            SCOPED_TRACE(QString("%1 after %2, %3").arg(second).arg(cut.Done).arg(int(cut.Hand)).toStdString());
            PlayingHall hall;
            hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
            hall.PlayToChampion();
            const QString secondPath = hall.SaveAs(QString(second) + ".tor");
            const QString firstPath = hall.DataPath(QString(first) + ".tor");
            ASSERT_TRUE(QFile::copy(secondPath, firstPath));
            Open(hall, firstPath);
            hall.PlayToClose();
            Open(hall, secondPath);
            CutShort(hall, cut.Done, cut.Hand);

            Open(hall, secondPath);
            EXPECT_EQ(CompleteResults(hall.state), cut.Missing);

            const QString told =
                "The results of " + hall.Tour().TourName.Trimmed() + " were missing from " +
                (cut.Missing == 1 ? QString("one player's record") : QString("%1 players' records").arg(cut.Missing)) +
                ".  They have now been recorded.";
            EXPECT_EQ(hall.prompts.TakeTexts(), cut.Missing > 0 ? QStringList{told} : QStringList{});
            EXPECT_FALSE(QFileInfo::exists(CloseRecordPath(secondPath)));
            const QByteArray players = BytesOf(hall.state.players.Path());
            for (const QString& path : {secondPath, firstPath}) {
                Open(hall, path);
                EXPECT_EQ(CompleteResults(hall.state), 0);
            }
            EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
            EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
            for (const char* alias : {"Ann", "Bob", "Cy", "Di"}) {
                ASSERT_THAT(hall.HistoryOf(alias), SizeIs(2)) << alias;
                if (QString(first) == "League") {
                    EXPECT_THAT(TournamentsOf(hall, alias), ElementsAre("League", "Spring")) << alias;
                }
            }
        }
    }
}

TEST(History, AClosedFileWithoutItsCloseRecordOpensWithoutAWrite) {
    enum class File { OfAnEarlierVersion, UnderAnotherName, OnAReadOnlyDisk };
    for (const File file : {File::OfAnEarlierVersion, File::UnderAnotherName, File::OnAReadOnlyDisk}) {
        SCOPED_TRACE(static_cast<int>(file));
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
        hall.PlayToClose();
        const QString path = hall.state.TourPath;
        if (file == File::OfAnEarlierVersion) {
            // Its close was cut short, and left no record of that.
            DropNewest(hall, "Ann");
            DropNewest(hall, "Cy");
            hall.Tour().RosterNumbers(TourRecord::FinalPlace, 0) = 0;
            ASSERT_TRUE(tournament::SaveTour(hall.state));
        } else if (file == File::UnderAnotherName) {
            // An earlier version saved it closed under its new name; the entries carry the old one.
            TourRecord renamed = DecodeRecord<TourRecord>(BytesOf(path));
            renamed.TourName = "Spring";
            WriteBytes(path, EncodeRecord(renamed));
        }
        const QByteArray players = BytesOf(hall.state.players.Path()), tour = BytesOf(path);
        if (file == File::OnAReadOnlyDisk)
            hall.BreakDisk();
        Open(hall, path);

        EXPECT_EQ(CompleteResults(hall.state), 0);

        hall.MendDisk();
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
        EXPECT_EQ(BytesOf(path), tour);
        EXPECT_TRUE(hall.state.TourIsOnDisk());
    }
}

TEST(History, ACloseRecordThatIsDamagedOrNotOfTheTournamentIsKeptAsideAndNeverActedOn) {
    enum class Record { Strange, Damaged, OfAnotherTournament, OfOtherPlayers, WrittenBesideAnOpenFile };
    for (const Record kind : {Record::Strange, Record::Damaged, Record::OfAnotherTournament, Record::OfOtherPlayers,
                              Record::WrittenBesideAnOpenFile}) {
        SCOPED_TRACE(static_cast<int>(kind));
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
        hall.PlayToChampion();
        const QString path = hall.state.TourPath, recordPath = CloseRecordPath(path);
        const QByteArray open = BytesOf(path);
        CutShort(hall, 1, InHand::Written);
        CloseRecord record = ReadCloseRecord(path).Record.value();
        QByteArray bytes = EncodeCloseRecord(record);
        if (kind == Record::Strange) {
            bytes = "Notes of the evening\n";
        } else if (kind == Record::Damaged) {
            bytes[bytes.indexOf("Player") + 7] = '9';
        } else if (kind == Record::OfAnotherTournament) {
            record.TourName = "League";
            bytes = EncodeCloseRecord(record);
        } else if (kind == Record::OfOtherPlayers) {
            record.Players.back().Id = 5;
            bytes = EncodeCloseRecord(record);
        } else {
            // Histories were written, though the file says open.
            WriteBytes(path, open);
        }
        WriteBytes(recordPath, bytes);
        const QByteArray players = BytesOf(hall.state.players.Path());
        Open(hall, path);

        EXPECT_EQ(CompleteResults(hall.state), 0);

        const QString kept = hall.DataPath("cup.tor-kept-1.kordavex-close");
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(AllOf(BeginsWith(QDir::toNativeSeparators(recordPath) + " "),
                                      FinishesWith("It has been moved to " + QDir::toNativeSeparators(kept) +
                                                   ", and no player's history was written from it."))));
        EXPECT_EQ(BytesOf(kept), bytes);
        EXPECT_FALSE(QFileInfo::exists(recordPath));
        EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
        Open(hall, path);
        EXPECT_EQ(CompleteResults(hall.state), 0);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    }
}

TEST(History, ACloseCutShortBeforeItsFileSaidClosedLeavesNothingToFinish) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    const QString path = hall.state.TourPath;
    const QByteArray open = BytesOf(path);
    ASSERT_TRUE(SaveClosed(hall.state));
    WriteBytes(path, open);
    const QByteArray players = BytesOf(hall.state.players.Path());
    Open(hall, path);

    EXPECT_EQ(CompleteResults(hall.state), 0);

    EXPECT_FALSE(QFileInfo::exists(CloseRecordPath(path)));
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
    EXPECT_FALSE(hall.Tour().Closed);
}

TEST(History, AHistoryChangedSinceTheWriteInHandIsLeftAsItIsAndTold) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    CutShort(hall, 1, InHand::Written);
    const CloseRecord record = ReadCloseRecord(hall.state.TourPath).Record.value();
    const CloseRecord::Player& inHand = record.Players[1];
    // Before the tournament was opened again, he played another event, whose close wrote him.
    ASSERT_TRUE(hall.state.ChangePlayer(inHand.Id, [](PlayerRecord& player) {
        player.History[2] = player.History[1];
        player.History[2].Tournament = "League";
    }));
    Open(hall, hall.state.TourPath);

    EXPECT_EQ(CompleteResults(hall.state), 1);

    const QString alias = inHand.Alias.Trimmed();
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The results of Cup were missing from one player's record.  They have now been recorded."
                            "  The results of Cup were not written into the record of " +
                            alias + " (Id# " + QString::number(inHand.Id) +
                            "): it has changed since its close was cut short, so whether it holds them already can't "
                            "be told.  Please check this history in the player database."));
    EXPECT_THAT(TournamentsOf(hall, alias), ElementsAre("Cup", "League"));
    for (const CloseRecord::Player& player : {record.Players[0], record.Players[2]})
        EXPECT_THAT(hall.HistoryOf(player.Alias.Trimmed()), SizeIs(1));
    EXPECT_FALSE(QFileInfo::exists(CloseRecordPath(hall.state.TourPath)));
}

TEST(History, AnotherEventClosedBeforeTheCutCloseIsFinishedLeavesOneEntryOfEach) {
    for (const InHand hand : {InHand::NotWritten, InHand::Written}) {
        SCOPED_TRACE(static_cast<int>(hand));
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
        hall.PlayToChampion();
        const QString cupPath = hall.state.TourPath;
        const QString leaguePath = hall.DataPath("League.tor");
        ASSERT_TRUE(QFile::copy(cupPath, leaguePath));
        CutShort(hall, 1, hand);
        const CloseRecord::Player inHand = ReadCloseRecord(cupPath).Record.value().Players[1];
        // The program died in the close of the Cup; the League, played by the same players, was closed first.
        Open(hall, leaguePath);
        hall.PlayToClose();
        ASSERT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        Open(hall, cupPath);

        EXPECT_EQ(CompleteResults(hall.state), hand == InHand::NotWritten ? 2 : 1);

        const QStringList told = hall.prompts.TakeTexts();
        ASSERT_THAT(told, SizeIs(1));
        // Whether the entry that he holds is this close's, or that of an event just like it, can't be told.
        EXPECT_EQ(told[0].contains(inHand.Alias.Trimmed() + " (Id#"), hand == InHand::Written) << told[0].toStdString();
        for (const char* alias : {"Ann", "Bob", "Cy"})
            EXPECT_THAT(TournamentsOf(hall, alias), UnorderedElementsAre("Cup", "League")) << alias;
        EXPECT_FALSE(QFileInfo::exists(CloseRecordPath(cupPath)));
    }
}

TEST(History, ATournamentWhoseFileNameIsAsLongAsASaveAllowsCloses) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    // The longest name whose temporary still fits in a folder: 255 bytes less the temporary's mark and tag.
    const QString stem = QString(100, QChar(0xe9)) + QString(29, u'w');
    const QString path = hall.SaveAs(stem + "w.tor");
    ASSERT_EQ(QFile::encodeName(QFileInfo(path).fileName()).size(), 234);
    // What the save told of the name that the record keeps is no part of the close.
    hall.prompts.TakeTexts();
    EXPECT_NE(CloseRecordPath(path), CloseRecordPath(hall.DataPath(stem + "x.tor")));
    ASSERT_TRUE(SaveClosed(hall.state));

    const QString record = CloseRecordPath(path);
    EXPECT_TRUE(QFileInfo::exists(record));
    EXPECT_TRUE(record.endsWith(".kordavex-close"));
    EXPECT_LE(QFile::encodeName(QFileInfo(record).fileName()).size(), 255 - 21);
    RecordResults(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    for (const char* alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
    EXPECT_FALSE(QFileInfo::exists(record));
}

TEST(Races, FollowTheRoundOrTheSideAndSetTheTimeAllowed) {
    TestHall hall;
    hall.Tour().RaceTable = {0, 11, 12, 13, 14, 15, 16, 0};
    EXPECT_EQ(TellGame(hall.state, 129), 11);
    hall.Tour().SetRacing(RaceMode::BySide);
    EXPECT_THAT((std::array{TellGame(hall.state, 1), TellGame(hall.state, 252), TellGame(hall.state, 254)}),
                ElementsAre(16, 15, 16));

    EXPECT_THAT((std::array{TimeAllowed(0, 15), TimeAllowed(1, 15), TimeAllowed(2, 15), TimeAllowed(3, 15)}),
                ElementsAre(std::nullopt, 900, 2700, 3600));
}

TEST(Races, AHandicapRaceAndItsSpotComeFromRatingsKeptOnTheScale) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Single, {"Ann", "Bob"});
    hall.Tour().Handicap = HandicapMode::Handicapped;
    hall.Tour().HandicapTable = 2;
    hall.Tour().SetRacing(RaceMode::ByHandicap);
    hall.state.myhall.HandicapCells(2, HandicapGrid::Spot, 1) = "+0/4";
    hall.state.myhall.HandicapCells(2, HandicapGrid::Spot, 3) = "+1/5";
    const auto terms = [&] {
        return SpotText(hall.state, "Ann", "Bob") + " " + QString::number(TellGame(hall.state, 125));
    };

    Rate(hall, 1, "9");
    EXPECT_EQ(terms(), "See manager 0");
    Rate(hall, 2, "5");
    EXPECT_EQ(terms(), "+1/5 5");
    // A spot that the grid would refuse, read from a damaged file, gives no race.
    hall.state.myhall.HandicapCells(2, HandicapGrid::Spot, 3) = "+1/9999";
    EXPECT_EQ(TellGame(hall.state, 125), 0);
    hall.state.myhall.HandicapCells(2, HandicapGrid::Spot, 3) = "+1/5";
    EXPECT_THAT(GetMainID(hall.state, "Bob", WithLevel::Yes), BeginsWith("Bob Smith / Lvl: 5 ("));
    hall.state.DatabaseSupport = false;
    EXPECT_EQ(terms(), "See manager 4");
    EXPECT_EQ(GetMainID(hall.state, "Bob", WithLevel::Yes), "Bob (Alias) / Lvl: N/A");
    hall.state.myhall.Table2Valid = false;
    EXPECT_EQ(terms(), "See manager 0");
}
