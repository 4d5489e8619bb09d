/*
 * Tests that take small drawn tournaments through their close and compare the player database, the
 * close record and the operator prompts with exact expected values. A close runs in two steps:
 * SaveClosed saves the tournament file closed and leaves a close record beside the player file,
 * then RecordResults writes each history and removes the record. Stopping between the two steps,
 * or altering one of the files there, gives the states that CompleteResults has to settle when a
 * tournament is opened again. Prompts pile up in the hall until TakeTexts empties them, so tests
 * drain them before the step whose messages they check. The first and last tests cover places,
 * payouts, races and handicaps without any cut close.
 */
#include "base/numbers.h"
#include "bracket/close_finish.h"
#include "bracket/close_record.h"
#include "bracket/histories.h"
#include "bracket/identity.h"
#include "bracket/races.h"
#include "bracket/results.h"
#include "support/playing_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <ranges>
#include <span>

using namespace bracket;

namespace {

// Sets the rating in the player database, not on the roster. The position is a roster line, and
// the record is reached through the Id# on that line, so the player must be registered first.
void Rate(TestHall& hall, int position, const QString& rating) {
    hall.state.ChangePlayer(hall.Tour().RosterPlayerId[position], [&](PlayerRecord& player) { player.Level = rating; });
}

/// Takes the newest entry out of the player's history, as a close cut short before him leaves it.
void DropNewest(PlayingHall& hall, const QString& alias) {
    // Entries fill from index 1 without gaps, so the newest is the one just before the first
    // unused. With entries 1 and 2 in use the search stops at 3 and steps back to 2; in a full
    // history it stops at the end and steps back to the last. The player must hold at least one
    // entry, or the step back would leave the range.
    hall.state.ChangePlayer(hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), alias)], [](PlayerRecord& player) {
        auto newest = std::ranges::find(player.History | std::views::drop(1), Flag{false}, &HistoryEntry::Used);
        (--newest)->Used = false;
    });
}

// Gives the tournament names in the order that HistoryOf lists them, oldest first, so callers can
// check the order of two closes as well as their number. Trimming lets the names be compared with
// plain literals.
QStringList TournamentsOf(const PlayingHall& hall, const QString& alias) {
    QStringList names;
    for (const HistoryEntry& entry : hall.HistoryOf(alias))
        names << entry.Tournament.Trimmed();
    return names;
}

/// Writes the entry as the close does, the oldest dropped from a full history.
void Give(PlayingHall& hall, const CloseRecord::Player& player) {
    ASSERT_TRUE(hall.state.ChangePlayer(player.Id, [&](PlayerRecord& held) {
        // Index 0 of the history holds no entry, so it is left out of both the search and the
        // shift.
        const auto entries = std::span(held.History).subspan(1);
        // With no free entry left, shift_left moves all entries one place down, which overwrites
        // the oldest, and returns the end of the moved range. That is the last place, where the
        // new entry then goes. With 25 entries, 2 to 25 move to 1 to 24 and the new one becomes
        // 25.
        auto place = std::ranges::find(entries, Flag{false}, &HistoryEntry::Used);
        if (place == entries.end())
            place = std::shift_left(entries.begin(), entries.end(), 1);
        *place = player.Entry;
    }));
}

/// The record of the close that is not finished; nothing when there is none, or more than one.
QString RecordOf(const PlayingHall& hall) {
    // Callers get an empty path both for no record and for several, so a test that expects exactly
    // one record fails at its next read instead of working on an arbitrary one.
    const QStringList records = CloseRecordsOf(hall.state.players.Path());
    return records.size() == 1 ? records.front() : QString();
}

/// Where a kill leaves a close: its file saved closed, and so many players written. Gives the record.
CloseRecord CutShort(PlayingHall& hall, int written) {
    // RecordResults is left out on purpose: SaveClosed has written the closed file and the record,
    // and the histories are still untouched. The first `written` players then get their entries
    // straight from the record, in its order, while the record goes on listing them all. `written`
    // must not be more than the players listed.
    EXPECT_TRUE(SaveClosed(hall.state));
    const CloseRecord record = ReadCloseRecord(RecordOf(hall)).Record.value();
    for (int player = 0; player < written; ++player)
        Give(hall, record.Players[player]);
    return record;
}

/// Fills every history with entries of earlier events.
void FillHistories(PlayingHall& hall) {
    // The Id#s are those of the four players that the calling test registers in a new hall. "Week
    // 1" is the oldest entry, so the name at the front afterwards shows how many entries have been
    // pushed out.
    for (const int id : {1, 2, 3, 4}) {
        EXPECT_TRUE(hall.state.ChangePlayer(id, [](PlayerRecord& player) {
            for (int at = 1; at <= HistoryLength; ++at) {
                player.History[at].Used = true;
                player.History[at].Date = "Jan 01/10";
                player.History[at].Tournament = QString("Week %1").arg(at);
            }
        }));
    }
}

// Reads the tournament from disk again, as a restart would, and throws away what the opening
// itself told. Tests that check the messages of the opening call OpenTour directly.
void Open(PlayingHall& hall, const QString& path) {
    ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
    hall.prompts.TakeTexts();
}

/// Runs `step` while the player file may be written but its folder takes no name away, as root too.
void KeepingItsNames(PlayingHall& hall, const std::function<void()>& step) {
    const QString players = hall.state.players.Path(), folder = QFileInfo(players).absolutePath();
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions openable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // The file is opened for writing to everybody because the step may run under another user id
    // than the file's owner. Its histories can then still be written, while a close record in the
    // same folder can't be removed.
    QFile::setPermissions(players, readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    // Removing or replacing a file needs write permission on its folder, not on the file, so
    // taking that permission from the folder is what pins the names in it.
    QFile::setPermissions(folder, openable);
    // Each folder above, up to but not including the system's temporary folder, is made passable
    // for other users. Without this the changed user id could not reach the player file at all,
    // and the step would fail for the wrong reason.
    for (QDir above(folder); above.cdUp() && above.path().startsWith(QDir::tempPath() + "/");)
        QFile::setPermissions(above.path(), openable | QFile::WriteOwner);
    // Root is not held back by permission bits, so the step has to run as an ordinary user. Only
    // the effective id is changed, which lets the process take its root id back afterwards.
    const bool root = getuid() == 0;
    if (root) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    step();
    if (root) {
        ASSERT_EQ(seteuid(0), 0);
    }
    // The folder gets its write permission back so that later steps of the test can remove the
    // record and the hall's files can be cleared away.
    QFile::setPermissions(folder, openable | QFile::WriteOwner);
}

} // namespace

TEST(Places, LabelsAndGroupsFollowTheFormatAndTheField) {
    struct Case {
        EliminationFormat Format;
        int Players;
        BracketSlot Slot;
        const char* Label;
        // Groups number the places from the top. In a double knock-out they hold 1, 1, 1, 1, 2, 2,
        // 4, 4, 8, 8, 16 and 16 players, so 49th to 64th is group 12 and 17th to 24th is group 9.
        // In a single one they hold 1, 1, 2, 4, 8, 16 and 32, so 17th to 32nd is group 6. With no
        // players, or at a slot that has no place, the group is 0.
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

    // The standings are indexed by place from 1, so the entry at 0 is not looked at. Four players
    // fill places 1 to 4, and the other four read NoStanding.
    EXPECT_THAT(GetStandings(hall.Tour()),
                ElementsAre(testing::_, "Ann", "Bob", "Cy", "Di", NoStanding, NoStanding, NoStanding, NoStanding));
    // A single knock-out has seven groups whatever the field: 1st, 2nd, 3rd to 4th, and so on to
    // 33rd to 64th. With four players the last ones are empty but still listed, and the last shows
    // dashes for its prize.
    const std::vector<ResultGroup> groups = ListResults(hall.state);
    ASSERT_THAT(groups, SizeIs(7));
    EXPECT_THAT(PayoutLines(hall.state), BeginsWith("1st place " + groups[0].PrizeText().rightJustified(9)));
    // The callback answers whether a joined line fits. When it accepts, the two players of one
    // group share a line; when it refuses, each name gets a line of its own.
    EXPECT_THAT(groups[2].Lines([](const QString&) { return true; }), ElementsAre("Cy Smith - Di Smith"));
    EXPECT_THAT(groups[2].Lines([](const QString&) { return false; }), ElementsAre("Cy Smith", "Di Smith"));
    EXPECT_EQ(groups[6].Label + groups[6].PrizeText(), "33rd to 64th--------");
}

TEST(Results, APayoutTableThatNoBoxHoldsIsToldKeptAndMendedBeforeAnyPrizeIsPaid) {
    // Eight players at 20.00 are paid from the range up to 12 players: 70 and 30 per cent of 160.00. A share that no
    // box takes reads 0, as a hall profile's does: first place takes what is no longer paid.
    constexpr int UpTo12 = 3, FirstPlace = 2, SecondPlace = 3, ThirdPlace = 4;
    const struct {
        const char* What;
        int Row, Column;
        double Share;
        // Amounts of money, not per cent. The pool is 8 x 20.00 = 160.00, so sound shares of 70
        // and 30 pay 112 and 48. When either of those two shares is unusable, the champion takes
        // the whole 160; a bad share that this field does not use changes nothing.
        double Champion, RunnerUp;
    } cases[] = {
        {"the runner-up's -5", SecondPlace, UpTo12, -5, 160, 0},
        {"the runner-up's NaN", SecondPlace, UpTo12, std::nan(""), 160, 0},
        {"the runner-up's infinite", SecondPlace, UpTo12, INFINITY, 160, 0},
        {"the runner-up's 1e300", SecondPlace, UpTo12, 1e300, 160, 0},
        {"the champion's -5", FirstPlace, UpTo12, -5, 160, 0},
        {"an unpaid third place's 1e300", ThirdPlace, UpTo12, 1e300, 112, 48},
        {"a range not in use", FirstPlace, 8, -INFINITY, 112, 48},
    };
    for (const auto& [what, row, column, share, champion, runnerUp] : cases) {
        SCOPED_TRACE(what);
        PlayingHall hall;
        hall.SetUpEvent();
        const QStringList players{"Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
        hall.Register(players);
        hall.Tour().EntryFee = 20;
        // The bad share is set in memory and then saved, so it reaches the program through the
        // file. The mending under test happens at the opening below, not when the value is set.
        hall.Tour().PayoutTable(row, column) = share;
        const QString cup = hall.SaveAs();
        hall.prompts.TakeTexts();

        ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(AllOf(Mentions("its payout table holds shares or player ranges that no payout table "
                                               "takes"),
                                      Mentions(QDir::toNativeSeparators(hall.DataPath("cup-kept-1.tor"))))));
        // The bad cell reads 0 before the draw and the close, so no prize is worked out from the
        // bad value. This matters most for NaN and infinity, which would spread through every sum
        // they enter.
        EXPECT_EQ(hall.Tour().PayoutTable(row, column), 0);
        hall.Draw();
        hall.PlayToClose();

        std::map<QString, double> prizes;
        for (const QString& alias : players) {
            const HistoryEntry entry = hall.HistoryOf(alias).at(0);
            // Players who share a place share its label too, so their prizes are added up under
            // one key. The total below must come to the whole pool, which shows that mending a
            // share neither loses money nor pays it twice.
            prizes[entry.Place.Trimmed()] += entry.Prize;
        }
        EXPECT_EQ(prizes["1st place"], champion);
        EXPECT_EQ(prizes["2nd place"], runnerUp);
        EXPECT_EQ(std::accumulate(prizes.begin(), prizes.end(), 0.0,
                                  [](double sum, auto& paid) { return sum + paid.second; }),
                  160);
    }
}

TEST(History, RecordsThePlaceAndDropsTheOldestEntryOfAFullRecord) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob"});
    // Only Ann is rated. The close copies her level to the roster, while Bob, who has none, must
    // come out as NoRating and not as a rating of 0.
    Rate(hall, 1, "5");
    hall.PlayToClose();
    // Entry 0 of the final places belongs to no roster position. It holds the mark that places
    // have been recorded, and the places themselves start at index 1.
    EXPECT_EQ(hall.Tour().RosterNumbers(TourRecord::FinalPlace, 0), PlacesRecorded);
    EXPECT_EQ(hall.Tour().RosterNumbers(TourRecord::FinalPlace, 2), 2);
    EXPECT_EQ(hall.Tour().RosterRating[1], 5);
    EXPECT_EQ(hall.Tour().RosterRating[2], NoRating);
    const HistoryEntry entry = hall.HistoryOf("Ann").at(0);
    EXPECT_EQ(entry.Date.Trimmed() + " " + entry.Place.Trimmed(), "Mar 13/10 1st place");
    EXPECT_EQ(entry.Prize, ListResults(hall.state)[0].Prize);
    EXPECT_GT(entry.Prize, 0);

    for (int round = 1; round <= HistoryLength; ++round) {
        // Both the closed flag and the name kept from the earlier close are cleared, so that the
        // same tournament can be closed again and each new entry carries the name set for this
        // round.
        hall.Tour().Closed = false;
        hall.state.ClosedName = decltype(hall.state.ClosedName)();
        hall.Tour().TourName = QString("%1 of the season").arg(round);
        ASSERT_TRUE(SaveClosed(hall.state));
        RecordResults(hall.state);
    }
    // The first close and the 25 rounds make 26 entries, one more than a history holds, so the
    // entry of the first close is gone and round 1 stands in front. Names are cut to twelve
    // characters, the three dots included: "25 of the season" becomes "25 of the...".
    ASSERT_THAT(hall.HistoryOf("Ann"), SizeIs(HistoryLength));
    EXPECT_EQ(hall.HistoryOf("Ann").front().Tournament.Trimmed(), "1 of the ...");
    EXPECT_EQ(hall.HistoryOf("Ann").back().Tournament.Trimmed(), "25 of the...");
}

TEST(History, AStrangerOnTheBracketIsWrittenIntoNobodysRecord) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Single, {"Ann", "Bob"});
    // Only the roster line is renamed after the draw, so the bracket still holds "Bob", an alias
    // that no roster line has any more. The close has to go through without crediting his result
    // to anybody.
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
    // The tournament file and the close record are saved while the disk still works. Only the
    // writing of the histories meets the broken disk, which is the case where the close stands but
    // its results are owed.
    ASSERT_TRUE(SaveClosed(hall.state));
    hall.BreakDisk();
    // The first failure is answered with Retry, which fails again, and the second with Cancel.
    // This is why the failure text appears twice before the closing message.
    hall.prompts.WillAnswer({Answer::Retry, Answer::Cancel});

    RecordResults(hall.state);

    const auto failure = BeginsWith("Not able to save player tournament date, please verify that the file " +
                                    QDir::toNativeSeparators(hall.state.players.Path()));
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(failure, failure,
                            "The results of Cup could not be recorded in the players' records, since " +
                                QDir::toNativeSeparators(hall.state.players.Path()) +
                                " could not be written.  They will be when a tournament is opened again."));
    EXPECT_THAT(hall.HistoryOf("Ann"), IsEmpty());
    // The final places belong to the tournament and were saved with the close, so they stand in
    // memory and in the file even though no player's history could be written.
    EXPECT_EQ(hall.Tour().RosterNumbers(TourRecord::FinalPlace, 3), 3);
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath)).RosterNumbers(TourRecord::FinalPlace, 3), 3)
        << "saved with the close";

    hall.MendDisk();
    // CompleteResults returns how many histories it wrote, here all three. Once nothing is owed
    // any more, the close record is removed.
    EXPECT_EQ(CompleteResults(hall.state), 3);
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The results of Cup were missing from 3 players' records.  They have now been recorded."));
    EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), IsEmpty());
}

TEST(History, APlayerKeptApartWaitsInTheRecordForHisDatabaseThroughACancelledWrite) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
    hall.PlayToChampion();
    CutShort(hall, 0);
    // The database is then replaced by a copy that holds Zed, never renamed, with no history, at Bob's Id#.
    const int bob = hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), "Bob")];
    // The record keeps its Id# and gets another alias, which is how a copy of the database with a
    // different player at that number looks to the program.
    ASSERT_TRUE(hall.state.ChangePlayer(bob, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
    // The first opening with it can't write, and the operator gives up.
    hall.BreakDisk();
    hall.prompts.WillAnswer(Answer::Cancel);
    Open(hall, hall.state.TourPath);
    EXPECT_EQ(CompleteResults(hall.state), 0);
    EXPECT_THAT(hall.prompts.TakeTexts(), Contains(Mentions("could not be recorded in the players' records")));
    hall.MendDisk();

    Open(hall, hall.state.TourPath);
    // Three of the four entries are written. Bob's line stays in the close record, since the
    // player now at his Id# is somebody else, and the message names him as still waiting.
    EXPECT_EQ(CompleteResults(hall.state), 3);

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The results of Cup were missing from 3 players' records.  They have now been recorded.  "
                            "The results of Cup for Bob will be recorded when a tournament is opened with a player "
                            "database that holds that record."));
    // All entries are looked at through the Id#, because looking up the history by Bob's alias
    // would not lead to the record that now holds Zed.
    EXPECT_TRUE(std::ranges::none_of(hall.state.players.Read(bob)->History, [](const HistoryEntry& entry) {
        return bool{entry.Used};
    })) << "Zed holds nothing of Bob's";
    for (const char* alias : {"Ann", "Cy", "Di"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;

    // Opened again with that copy, nothing more is written, even once Zed is renamed in the editor; with Bob's record
    // back, he has his entry, once.
    Open(hall, hall.state.TourPath);
    EXPECT_EQ(CompleteResults(hall.state), 0);
    // A renamed record could be taken for Bob under a new alias. Since it was Zed's before, the
    // change of alias must not earn it Bob's entry.
    ASSERT_TRUE(hall.state.ChangePlayer(bob, [](PlayerRecord& zed) {
        zed.Alias = "Zack";
        zed.AliasChanged = std::int16_t{-1};
    }));
    Open(hall, hall.state.TourPath);
    EXPECT_EQ(CompleteResults(hall.state), 0);
    EXPECT_FALSE(hall.state.players.Read(bob)->History[1].Used) << "Zack holds nothing of Bob's";
    // With the alias and the rename mark as they were, the record at the Id# is Bob's again. His
    // single waiting entry is written, and the close record, now without any line, goes.
    ASSERT_TRUE(hall.state.ChangePlayer(bob, [](PlayerRecord& back) {
        back.Alias = "Bob";
        back.AliasChanged = std::int16_t{0};
    }));
    Open(hall, hall.state.TourPath);
    EXPECT_EQ(CompleteResults(hall.state), 1);
    EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), IsEmpty());
    for (const char* alias : {"Ann", "Bob", "Cy", "Di"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
}

TEST(History, ALineWhoseRecordCouldNotBeReadAtTheOpeningIsDecidedAtTheClose) {
    const struct {
        const char* What;
        /// What the player file holds at Di's Id# by the close; nothing while it still can't be read.
        std::optional<QString> AliasAtTheClose;
    } cases[] = {
        {"her record back", "Di"},
        {"a stranger's record in its place", "Zed"},
        {"still unreadable", std::nullopt},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
        hall.PlayToChampion();
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        const QString path = hall.state.players.Path(), cup = hall.state.TourPath;
        const QByteArray whole = BytesOf(path);
        const int di = hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), "Di")];
        // The record of an Id# ends at that number times the record size, so this cut takes the
        // last 100 bytes of Di's record. For Id# 4, records 1 to 3 stay whole and only hers can't
        // be read.
        WriteBytes(path, whole.left(di * RecordSize<PlayerRecord> - 100));
        ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
        EXPECT_THAT(hall.TakeErrors(), ElementsAre(Mentions("cannot be read")));
        hall.prompts.TakeTexts();
        const int position = *PositionOfAlias(hall.Tour(), "Di");
        // An Id# of 0 stands for no record at all. The line is only set aside for now; whether it
        // is kept apart has to stay open until her record can be read, so the tournament file must
        // not say so yet.
        EXPECT_EQ(hall.state.PlayerIdAt(position), 0) << "nothing is read or written for her meanwhile";
        EXPECT_FALSE(IsKeptApart(*tournament::ReadTourFile(cup).Tour, position)) << "nor is anything decided";
        if (expected.AliasAtTheClose) {
            WriteBytes(path, whole);
            ASSERT_TRUE(
                hall.state.ChangePlayer(di, [&](PlayerRecord& player) { player.Alias = *expected.AliasAtTheClose; }));
        } else {
            hall.prompts.WillAnswer(Answer::Cancel);
        }

        // The close is where the open question must be answered. A record that can be read gives
        // an answer either way, hers or a stranger's, and the close goes on. One that still can't
        // be read gives none, so SaveClosed refuses.
        const bool closed = SaveClosed(hall.state);
        // This also runs after a refused close, where it must add nothing: the two expected
        // messages are those of the refusal.
        RecordResults(hall.state);

        const QStringList told = hall.prompts.TakeTexts();
        EXPECT_EQ(closed, expected.AliasAtTheClose.has_value());
        EXPECT_EQ(tournament::ReadTourFile(cup).Tour->Closed, closed);
        if (!closed) {
            EXPECT_THAT(told, ElementsAre(Mentions("could not be read"), BeginsWith("The tournament is not closed.")));
            continue;
        }
        const bool hers = expected.AliasAtTheClose == "Di";
        EXPECT_EQ(hall.state.PlayerIdAt(position), hers ? di : 0);
        EXPECT_EQ(IsKeptApart(*tournament::ReadTourFile(cup).Tour, position), !hers);
        if (hers)
            EXPECT_THAT(told, IsEmpty());
        else
            EXPECT_THAT(told, ElementsAre(Mentions("no longer holds the record of Di.")));
        // Read by Id#, since in the stranger's case no record of the database carries Di's alias.
        // One used entry proves that her result was written; none proves that the stranger was
        // left alone.
        EXPECT_EQ(std::ranges::count_if(hall.state.players.Read(di)->History, &HistoryEntry::Used), hers ? 1 : 0);
        for (const char* alias : {"Ann", "Bob", "Cy"})
            EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
    }
}

TEST(History, ALineKeptApartAtTheCloseGetsHisEntryOnceWhenHisOwnRecordIsBack) {
    // Bob is kept apart at one close, or at the closes of two events of the same players, named so that their entries
    // are alike to the byte or not: each close gives him his entry once his own record is back, and two identical
    // entries of two events are two, though the program be killed between the two records' finishes.
    const struct {
        const char* What;
        QStringList Events;
        // When set, one record is finished by a separate call before the rest, as if the program
        // had been killed between the two.
        bool CutBetween = false;
    } cases[] = {
        {"one event", {"Cup"}},
        {"two events named alike", {"Wednesday Ladies", "Wednesday Open"}},
        {"two events named apart", {"League", "Spring"}},
        {"two events named alike, cut between their finishes", {"Wednesday Ladies", "Wednesday Open"}, true},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.What);
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
        hall.PlayToChampion();
        // A tournament opened from a copy under another file name is recorded under that name, so
        // copying one played file makes several events with the same players, places and prizes.
        // Names cut to twelve characters make both Wednesday events read "Wednesday...".
        QStringList paths{run.Events.size() == 1 ? hall.state.TourPath : hall.SaveAs(run.Events.front() + ".tor")};
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        for (const QString& event : run.Events.sliced(1)) {
            paths << hall.DataPath(event + ".tor");
            ASSERT_TRUE(QFile::copy(paths.front(), paths.back()));
        }
        const int bob = hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), "Bob")];
        // The whole record is kept, not just the alias, so that putting it back later restores Bob
        // exactly as he was when the tournament was drawn.
        const PlayerRecord his = *hall.state.players.Read(bob);
        // Another copy of the database holds Zed at Bob's Id# when the tournaments are opened and closed.
        ASSERT_TRUE(hall.state.ChangePlayer(bob, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
        const QByteArray zed = EncodeRecord(*hall.state.players.Read(bob));
        for (const QString& path : paths) {
            Open(hall, path);
            ASSERT_TRUE(SaveClosed(hall.state));
            RecordResults(hall.state);
        }
        hall.prompts.TakeTexts();

        EXPECT_EQ(EncodeRecord(*hall.state.players.Read(bob)), zed);
        const QStringList records = CloseRecordsOf(hall.state.players.Path());
        ASSERT_THAT(records, SizeIs(paths.size()));
        for (const QString& record : records) {
            // The entries of the other three were written by RecordResults and their lines
            // dropped, so each event's record is left with Bob's line alone, marked as kept apart.
            const CloseRecord waiting = ReadCloseRecord(record).Record.value();
            ASSERT_THAT(waiting.Players, SizeIs(1));
            EXPECT_TRUE(waiting.Players[0].KeptApart);
        }
        // His own record back, the next opening writes each of his entries, once, and asks nothing of them.
        ASSERT_TRUE(hall.state.ChangePlayer(bob, [&](PlayerRecord& back) { back = his; }));
        Open(hall, hall.state.TourPath);
        // The two Wednesday entries are equal to the byte. After the first is written, the second
        // must not be taken for one already there, nor lead to a message asking for a check by
        // hand. The counts 1 and 1 show that each record gave exactly one entry.
        if (run.CutBetween) {
            EXPECT_EQ(FinishCloses(hall.state, records.front()).Written, 1);
            EXPECT_EQ(CompleteResults(hall.state), 1);
        } else {
            EXPECT_EQ(CompleteResults(hall.state), paths.size());
        }
        EXPECT_THAT(hall.prompts.TakeTexts(), Each(Not(Mentions("check"))));
        EXPECT_EQ(CompleteResults(hall.state), 0);
        EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), IsEmpty());
        for (const char* alias : {"Ann", "Bob", "Cy", "Di"})
            EXPECT_THAT(hall.HistoryOf(alias), SizeIs(paths.size())) << alias;
        if (run.Events.front() == "League") {
            EXPECT_THAT(TournamentsOf(hall, "Bob"), ElementsAre("League", "Spring"));
        }
    }
}

TEST(History, AFinishDecidesOverTheRosterThatTheOpeningBound) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
    hall.PlayToChampion();
    CloseRecord record = CutShort(hall, 0);
    const QString path = RecordOf(hall);
    // Di was written before the kill, and the record rewritten without her, as a finish leaves it.
    const auto di =
        std::ranges::find_if(record.Players, [](const auto& player) { return player.Alias.Trimmed() == "Di"; });
    // The entry is given before the line is erased, because erasing it ends the life of what `di`
    // points to.
    Give(hall, *di);
    record.Players.erase(di);
    ASSERT_FALSE(WriteCloseRecord(path, record).Failed);
    // Then another copy holds Zed at Di's Id#, and Bob's record is renamed to Di's alias, which her line still holds.
    const int bob = hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), "Bob")];
    ASSERT_TRUE(hall.state.ChangePlayer(hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), "Di")],
                                        [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
    // Now the alias "Di" leads to Bob's Id#, while Di's own Id# holds Zed. A finish that looked
    // players up by alias would write into the wrong record, so it has to go by the lines that the
    // opening bound.
    ASSERT_TRUE(hall.state.ChangePlayer(bob, [](PlayerRecord& renamed) {
        renamed.Alias = "Di";
        renamed.AliasChanged = true;
    }));
    const QByteArray renamed = EncodeRecord(*hall.state.players.Read(bob));

    ASSERT_EQ(tournament::OpenTour(hall.state, hall.state.TourPath), tournament::Opening::Opened);
    EXPECT_THAT(hall.prompts.TakeTexts(), Contains(Mentions("no longer holds the records of Bob and Di.")));
    // Di's line was taken out of the record, and Bob's is kept apart, so only Ann and Cy are
    // written. Only Bob is named as still waiting, since Di has her entry already.
    EXPECT_EQ(CompleteResults(hall.state), 2);

    EXPECT_EQ(EncodeRecord(*hall.state.players.Read(bob)), renamed) << "told as kept apart, and so kept";
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("for Bob will be recorded")));
}

TEST(History, TwoEventsOfOneEveningLeaveOneEntryOfEachWhateverWasCutAndWhicheverClosedFirst) {
    // Both events are played by the same players, to the same places and prizes. The second's close is cut short;
    // the first closes whole before it (and the second is then opened) or after it (then the second is opened).
    enum class Order { FirstClosedBefore, FirstClosedAfter };
    for (const auto& [first, second] :
         {std::pair{"Wednesday Ladies", "Wednesday Open"}, std::pair{"League", "Spring"}}) {
        for (const Order order : {Order::FirstClosedBefore, Order::FirstClosedAfter}) {
            for (const bool full : {false, true}) {
                // Covers a cut before the first history, after one, before the last, and after the
                // last but before the record was removed. In the last case nothing is owed, and
                // the finish must work that out from the histories, since the record still lists
                // all four.
                for (const int written : {0, 1, 3, 4}) {
                    SCOPED_TRACE(QString("%1, %2 written, order %3, full %4")
                                     .arg(second)
                                     .arg(written)
                                     .arg(int(order))
                                     .arg(full)
                                     .toStdString());
                    PlayingHall hall;
                    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
                    // The histories are filled before either event closes, so each close has to
                    // push out an entry and a finish has to recognise its own entry in a history
                    // that has shifted.
                    if (full)
                        FillHistories(hall);
                    hall.PlayToChampion();
                    const QString secondPath = hall.SaveAs(QString(second) + ".tor");
                    const QString firstPath = hall.DataPath(QString(first) + ".tor");
                    ASSERT_TRUE(QFile::copy(secondPath, firstPath));
                    if (order == Order::FirstClosedBefore) {
                        Open(hall, firstPath);
                        hall.PlayToClose();
                        Open(hall, secondPath);
                    }
                    CutShort(hall, written);
                    const QString told = "The results of " + QString(second) + " were missing from " +
                                         (4 - written == 1 ? QString("one player's record")
                                                           : QString("%1 players' records").arg(4 - written)) +
                                         ".  They have now been recorded.";
                    // With all four written there is nothing to report, so removing the leftover
                    // record is silent.
                    const QStringList tells = written < 4 ? QStringList{told} : QStringList{};
                    // The order matters for the histories: the later close settles the earlier one
                    // first, so Spring's entries come before League's. Opening Spring afterwards
                    // finds nothing left to do.
                    if (order == Order::FirstClosedAfter) {
                        // The first's close finishes the second's before it writes a history of its own.
                        Open(hall, firstPath);
                        hall.PlayToClose();
                        EXPECT_EQ(hall.prompts.TakeTexts(), tells);
                        Open(hall, secondPath);
                        EXPECT_EQ(CompleteResults(hall.state), 0);
                        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
                    } else {
                        Open(hall, secondPath);
                        EXPECT_EQ(CompleteResults(hall.state), 4 - written);
                        EXPECT_EQ(hall.prompts.TakeTexts(), tells);
                    }
                    EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), IsEmpty());

                    // Both files are opened once more against this copy of the player file. Any
                    // second writing of an entry would change its bytes, even where the number of
                    // entries stays the same in a full history.
                    const QByteArray players = BytesOf(hall.state.players.Path());
                    for (const QString& path : {secondPath, firstPath}) {
                        Open(hall, path);
                        EXPECT_EQ(CompleteResults(hall.state), 0);
                    }
                    EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
                    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
                    for (const char* alias : {"Ann", "Bob", "Cy", "Di"}) {
                        const QStringList events = TournamentsOf(hall, alias);
                        // A full history stays at its length: 25 weekly entries and two new ones
                        // push out "Week 1" and "Week 2", so "Week 3" comes first. An empty one
                        // simply ends with two.
                        ASSERT_THAT(events, SizeIs(full ? HistoryLength : 2)) << alias;
                        if (full) {
                            EXPECT_EQ(events[0], "Week 3") << alias << ": the two oldest dropped";
                        }
                        if (QString(first) == "League") {
                            EXPECT_THAT(events.last(2), order == Order::FirstClosedBefore
                                                            ? ElementsAre("League", "Spring")
                                                            : ElementsAre("Spring", "League"))
                                << alias;
                        }
                    }
                }
            }
        }
    }
}

TEST(History, NoCloseIsMadeWhileAnEarlierCloseCantBeFinished) {
    // Two events of one evening, named alike, so that their entries are alike to the byte: the earlier one's close is
    // cut short before its first history, and then something keeps it from being finished. The later close waits for
    // it, unless it is damaged, and so given up and told, until it can be finished or is given up by moving it out.
    enum class Cause { WriteRefused, RecordUnreadable, TournamentFileMissing, RecordDamaged };
    for (const Cause cause :
         {Cause::WriteRefused, Cause::RecordUnreadable, Cause::TournamentFileMissing, Cause::RecordDamaged}) {
        SCOPED_TRACE(static_cast<int>(cause));
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
        hall.PlayToChampion();
        const QString ladiesPath = hall.SaveAs("Wednesday Ladies.tor"), openPath = hall.DataPath("Wednesday Open.tor");
        ASSERT_TRUE(QFile::copy(ladiesPath, openPath));
        Open(hall, openPath);
        CloseRecord earlier = CutShort(hall, 0);
        const QString recordPath = RecordOf(hall), shownRecord = QDir::toNativeSeparators(recordPath);
        // The folder lies beside the data folder and not inside it, so a record or tournament file
        // moved there is no longer found where the close looks for it.
        const QString away = QDir(hall.DataPath("")).absoluteFilePath("../away");
        ASSERT_TRUE(QDir().mkpath(away));
        Open(hall, ladiesPath);
        const QString refused = "The tournament is not closed, since an earlier close has to be settled first.  "
                                "Right click the tournament champion's position to close it once ";
        testing::Matcher<QStringList> told;
        if (cause == Cause::WriteRefused) {
            hall.BreakDisk();
            hall.prompts.WillAnswer(Answer::Cancel);
            told = ElementsAre(BeginsWith("Not able to save player tournament date"),
                               AllOf(BeginsWith("The results of Wednesday Open could not be recorded"),
                                     FinishesWith(refused + "the player database can be written.")));
        } else if (cause == Cause::RecordUnreadable) {
            // A folder at its name, as an I/O error or a permission would leave it unread.
            ASSERT_TRUE(QFile::rename(recordPath, away + "/record"));
            // A folder under the record's name is still listed as a record but can't be read as a
            // file, and this holds for root too, whom permission bits would not stop.
            ASSERT_TRUE(QDir().mkdir(recordPath));
            told = ElementsAre(
                AllOf(BeginsWith(shownRecord + " could not be read ("),
                      Mentions("Moving it out of the folder " + QDir::toNativeSeparators(hall.DataPath("")).chopped(1)),
                      FinishesWith(refused + "that record can be read, or has been moved out of its folder.")));
        } else if (cause == Cause::TournamentFileMissing) {
            // Cut before the record said that its file was saved closed, which was then moved away.
            earlier.Saved = false;
            // With Saved false the record can't vouch that its close took hold, so the tournament
            // file has to be asked. As that file has been moved away, the close can be neither
            // finished nor dropped.
            ASSERT_FALSE(WriteCloseRecord(recordPath, earlier).Failed);
            ASSERT_TRUE(QFile::rename(openPath, away + "/Wednesday Open.tor"));
            const QString shownFile = QDir::toNativeSeparators(openPath);
            told = ElementsAre(AllOf(
                BeginsWith("The results of Wednesday Open have not been recorded in the players' "
                           "records: " +
                           shownFile + " is no longer there"),
                Mentions("gives up the results of Wednesday Open."),
                FinishesWith(refused + shownFile +
                             " is back, or Wednesday Open has been opened where it now lies (and closed, if it is "
                             "open there), or that record has been moved out of its folder.")));
        } else {
            QByteArray bytes = BytesOf(recordPath);
            // Swaps one character near the end for another that surely differs: a 0 becomes 1, and
            // anything else becomes 0. The rest of the record stays readable, so the message can
            // still list its players.
            bytes[bytes.size() - 2] = bytes[bytes.size() - 2] == '0' ? '1' : '0';
            WriteBytes(recordPath, bytes);
            // Each entry is told as it stands, so that it can be told from the same-named entry that the close in
            // hand then writes.
            QStringList named;
            for (const CloseRecord::Player& player : earlier.Players) {
                named << player.Alias.Trimmed() + " (Id# " + QString::number(player.Id) + "), " +
                             player.Entry.Place.Trimmed() + ", " +
                             (player.Entry.Prize > 0 ? "prize " + FormatMoney(player.Entry.Prize) : "no prize");
            }
            told = ElementsAre(BeginsWith(shownRecord +
                                          " is damaged, and no player's history was written from it.  The results "
                                          "of Wednesday Open of " +
                                          earlier.Date.Trimmed() +
                                          " that it lists were NOT recorded: " + named.join("; ") + ".  "));
        }
        const QByteArray players = BytesOf(hall.state.players.Path());

        // Only a damaged record lets the new close go on, since it will never be acted on. The
        // other three could still be finished later, and a second close on top of them would make
        // equal entries impossible to tell apart.
        EXPECT_EQ(SaveClosed(hall.state), cause == Cause::RecordDamaged);

        EXPECT_THAT(hall.prompts.TakeTexts(), told);
        if (cause != Cause::RecordDamaged) {
            EXPECT_FALSE(hall.Tour().Closed);
            hall.MendDisk();
            // A refused close must leave no trace: the tournament is open in memory and on disk,
            // the player file is unchanged, and the earlier record is still the only one.
            EXPECT_FALSE(DecodeRecord<TourRecord>(BytesOf(ladiesPath)).Closed);
            EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
            EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), ElementsAre(recordPath));
            // What lets the close go on: the file back, or the record moved out of its folder, which gives it up.
            if (cause == Cause::RecordUnreadable) {
                ASSERT_TRUE(QDir().rmdir(recordPath));
            } else if (cause == Cause::TournamentFileMissing) {
                ASSERT_TRUE(QFile::rename(away + "/Wednesday Open.tor", openPath));
            }
            // Once the hindrance is gone, the same call succeeds. It finishes the earlier close
            // first where that is still possible, which is why those players end with two entries.
            ASSERT_TRUE(SaveClosed(hall.state));
        }
        RecordResults(hall.state);
        // Moving the record out gives up the earlier results just as damage does, so there each
        // player holds only the entry of the close in hand. In the two other cases both entries
        // are there.
        const bool givenUp = cause == Cause::RecordUnreadable || cause == Cause::RecordDamaged;
        for (const char* alias : {"Ann", "Bob", "Cy"}) {
            EXPECT_THAT(TournamentsOf(hall, alias), SizeIs(givenUp ? 1 : 2)) << alias;
            EXPECT_THAT(TournamentsOf(hall, alias), Each(QString("Wednesday..."))) << alias;
        }
        EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), IsEmpty());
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
            // Clears the mark that places have been recorded. Together with the two dropped
            // entries and the absent close record, nothing but the histories themselves shows that
            // something is missing.
            hall.Tour().RosterNumbers(TourRecord::FinalPlace, 0) = 0;
            ASSERT_TRUE(tournament::SaveTour(hall.state));
        } else if (file == File::UnderAnotherName) {
            // It was saved closed under its new name, as files were before the name at the close was kept; the
            // entries carry the old one.
            TourRecord renamed = DecodeRecord<TourRecord>(BytesOf(path));
            renamed.TourName = "Spring";
            WriteBytes(path, EncodeRecord(renamed));
        }
        const QByteArray players = BytesOf(hall.state.players.Path()), tour = BytesOf(path);
        if (file == File::OnAReadOnlyDisk)
            hall.BreakDisk();
        Open(hall, path);

        // Without a close record nothing says which entries are owed, so none is written, whether
        // they are missing, carry another name or sit on a disk that refuses writes. The copies of
        // both files taken before the opening must match to the byte.
        EXPECT_EQ(CompleteResults(hall.state), 0);

        hall.MendDisk();
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
        EXPECT_EQ(BytesOf(path), tour);
        EXPECT_TRUE(hall.state.TourIsOnDisk());
    }
}

TEST(History, ACloseRecordThatIsDamagedIsKeptAsideAndNeverActedOn) {
    // Notes in its place; a line's roster position; the entry of the player whom the cut close had written already.
    enum class Damage { Strange, Position, WrittenEntry };
    for (const Damage damage : {Damage::Strange, Damage::Position, Damage::WrittenEntry}) {
        SCOPED_TRACE(int(damage));
        const bool strange = damage == Damage::Strange;
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
        hall.PlayToChampion();
        // Cut with its first player written, then damaged: each whole line is told as his history stands.
        const CloseRecord record = CutShort(hall, 1);
        const QString recordPath = RecordOf(hall);
        QByteArray bytes = BytesOf(recordPath);
        const qsizetype line = bytes.indexOf("Player");
        if (strange) {
            bytes = "Notes of the evening\n";
        } else if (damage == Damage::Position) {
            // The line starts with "Player" and a space, seven characters, so this is the first
            // digit of the roster position.
            bytes[line + 7] = '9';
        } else {
            // The first letter of his place, after "Player", position, Id# and alias, and the entry's used flag,
            // date and prize.
            qsizetype entry = line;
            for (int field = 0; field < 4; ++field)
                entry = bytes.indexOf(' ', entry) + 1;
            // Each byte of the entry is written as two characters. The used flag, date and prize
            // take 2 + 9 + 8 = 19 bytes, so the place starts 38 characters into the entry. The
            // swap between 4 and 5 makes sure that the character really changes.
            const qsizetype place = entry + 2 * (2 + 9 + 8);
            bytes[place] = bytes[place] == '4' ? '5' : '4';
        }
        WriteBytes(recordPath, bytes);
        const QByteArray players = BytesOf(hall.state.players.Path());
        Open(hall, hall.state.TourPath);

        EXPECT_EQ(CompleteResults(hall.state), 0);

        const QString kept = hall.DataPath("Player.plr-kept-1.kordavex-close-1");
        const QStringList told = hall.prompts.TakeTexts();
        EXPECT_THAT(told,
                    ElementsAre(AllOf(BeginsWith(QDir::toNativeSeparators(recordPath) +
                                                 " is damaged, and no player's history was written from it."),
                                      FinishesWith("It has been moved to " + QDir::toNativeSeparators(kept) + "."))));
        // Plain notes hold no lines to name players from. In the other two cases the readable
        // lines are told, so that the results can be entered by hand.
        if (!strange) {
            const auto named = [](const CloseRecord::Player& player) {
                return player.Alias.Trimmed() + " (Id# " + QString::number(player.Id) + ")";
            };
            QStringList missing;
            // The first player is left out because the cut close had already written his entry.
            // Listing him as not recorded would lead the operator to enter it a second time.
            for (const CloseRecord::Player& player : record.Players | std::views::drop(1))
                missing << named(player) + ", " + player.Entry.Place.Trimmed();
            // His history holds the entry as it was before the damage: he is to check it, not to enter it again.
            const QString written =
                damage == Damage::Position
                    ? "that it lists for " + named(record.Players.front()) + " are in that history already"
                    : "The history of " + named(record.Players.front()) +
                          " has changed since the close read it, and may hold the results of "
                          "Cup of " +
                          record.Date.Trimmed() + " as they were before the damage.  Please check it by hand.";
            EXPECT_THAT(told, ElementsAre(AllOf(Mentions("that it lists were NOT recorded: " + missing.front()),
                                                Mentions(missing.back()), Mentions(written),
                                                Not(Mentions("recorded: " + named(record.Players.front()))))));
        }
        // The damaged record is moved aside unchanged. Since nothing is left at its old name, the
        // next opening finds no record and stays silent.
        EXPECT_EQ(BytesOf(kept), bytes);
        EXPECT_FALSE(QFileInfo::exists(recordPath));
        EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
        Open(hall, hall.state.TourPath);
        EXPECT_EQ(CompleteResults(hall.state), 0);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    }
}

TEST(History, ARecordOfAnotherDatabaseIsLeftForIt) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    const QString leaguePath = hall.DataPath("League.tor");
    ASSERT_TRUE(QFile::copy(hall.state.TourPath, leaguePath));
    CloseRecord record = CutShort(hall, 0);
    // The record now names a database that is not this one. Its Id#s would mean other players
    // here, so it may be neither acted on nor removed.
    record.Database = "ELSEWHER";
    ASSERT_FALSE(WriteCloseRecord(RecordOf(hall), record).Failed);
    const QByteArray players = BytesOf(hall.state.players.Path()), bytes = BytesOf(RecordOf(hall));
    Open(hall, hall.state.TourPath);

    EXPECT_EQ(CompleteResults(hall.state), 0);

    const QStringList waits = {
        "The results of Cup are still missing from some players' records.  They will be "
        "recorded when a tournament is opened with the player database that it was played with."};
    EXPECT_EQ(hall.prompts.TakeTexts(), waits);
    EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
    EXPECT_EQ(BytesOf(RecordOf(hall)), bytes);
    // It holds up no close of this database, which tells it once.
    Open(hall, leaguePath);
    // Unlike an unfinished close of this database, the foreign record doesn't stop League from
    // closing. RecordOf gives a path only when there is exactly one record, so the last check also
    // shows that League's own record has gone.
    hall.PlayToClose();
    EXPECT_EQ(hall.prompts.TakeTexts(), waits);
    EXPECT_THAT(hall.HistoryOf("Ann"), SizeIs(1));
    EXPECT_EQ(BytesOf(RecordOf(hall)), bytes);
}

TEST(History, ACloseCutShortAroundItsClosedSaveIsDecidedByTheFileWhereverItLies) {
    // Killed before the record said that the file was saved closed: the file tells, where the close left it or, once
    // it has been renamed, when it is opened under its new name.
    struct Case {
        bool Closed, Renamed;
    };
    for (const Case cut : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(QString("closed %1, renamed %2").arg(cut.Closed).arg(cut.Renamed).toStdString());
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
        hall.PlayToChampion();
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        const QString path = hall.state.TourPath;
        // The bytes of the still open tournament are kept, so that putting them back later gives
        // the state of a kill after the record was written but before the closed file was.
        const QByteArray open = BytesOf(path);
        CloseRecord record = CutShort(hall, 0);
        record.Saved = false;
        ASSERT_FALSE(WriteCloseRecord(RecordOf(hall), record).Failed);
        if (!cut.Closed)
            WriteBytes(path, open);
        const QString moved = hall.DataPath("kept.tor");
        if (cut.Renamed) {
            ASSERT_TRUE(QFile::rename(path, moved));
        }
        const QByteArray players = BytesOf(hall.state.players.Path());
        tournament::LoadTour(hall.state);

        // Only a closed file at the path that the record names settles the close at once. An open
        // file there means that the close never took hold, and a file that has gone leaves the
        // question unanswered.
        EXPECT_EQ(CompleteResults(hall.state), cut.Closed && !cut.Renamed ? 3 : 0);

        const QStringList told = hall.prompts.TakeTexts();
        const QStringList recorded = {"The results of Cup were missing from 3 players' records.  They have now been "
                                      "recorded."};
        if (cut.Renamed) {
            EXPECT_THAT(told, ElementsAre(Mentions(QDir::toNativeSeparators(path) + " is no longer there")));
            EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
            // Opened under its new name, the tournament settles it closed; open, it is closed again in its place.
            Open(hall, moved);
            // The tournament is recognised under its new file name. If it was saved closed, the
            // three entries are written now; if it is still open, they wait, and the operator is
            // told so.
            EXPECT_EQ(CompleteResults(hall.state), cut.Closed ? 3 : 0);
            if (cut.Closed) {
                EXPECT_EQ(hall.prompts.TakeTexts(), recorded);
            } else {
                EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("The results of Cup wait in")));
            }
        } else {
            // An open file in its old place needs no message: the close never happened, so its
            // record is dropped in silence.
            EXPECT_EQ(told, cut.Closed ? recorded : QStringList());
        }
        if (!cut.Closed) {
            EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
            if (cut.Renamed) {
                // The close made again takes the record's place, and writes each entry once.
                EXPECT_TRUE(SaveClosed(hall.state));
                RecordResults(hall.state);
                EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
            }
        }
        EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), IsEmpty());
        Open(hall, cut.Renamed ? moved : path);
        EXPECT_EQ(CompleteResults(hall.state), 0);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        // The remaining case, open and not renamed, is left out because no close of that
        // tournament took place and there is nothing to find in the histories.
        if (cut.Closed || cut.Renamed) {
            // Closed again after the rename, in its record's place, it carries the name that its close began with.
            for (const char* alias : {"Ann", "Bob", "Cy"})
                EXPECT_THAT(TournamentsOf(hall, alias), ElementsAre("Cup")) << alias;
        }
    }
}

TEST(History, EveryHistoryIsDecidedByWhatTheCloseFoundWhateverCameBack) {
    // After a cut with one player written: his history changed since by hand; or a copy of the player file from before
    // the close put back; or, after the close was finished, a copy of its record.
    enum class Back { ChangedByHand, PlayersFromBeforeTheClose, RecordAfterTheClose };
    for (const Back back : {Back::ChangedByHand, Back::PlayersFromBeforeTheClose, Back::RecordAfterTheClose}) {
        SCOPED_TRACE(static_cast<int>(back));
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
        hall.PlayToChampion();
        const QByteArray before = BytesOf(hall.state.players.Path());
        const CloseRecord record = CutShort(hall, 1);
        const QByteArray recordBytes = BytesOf(RecordOf(hall));
        // The second player, whose entry the cut close had not written yet. Changing his history
        // makes it match neither its state before the close nor the state after it.
        const CloseRecord::Player& changed = record.Players[1];
        if (back == Back::ChangedByHand) {
            ASSERT_TRUE(hall.state.ChangePlayer(changed.Id, [](PlayerRecord& player) {
                player.History[1].Used = true;
                player.History[1].Tournament = "League";
            }));
        } else if (back == Back::PlayersFromBeforeTheClose) {
            WriteBytes(hall.state.players.Path(), before);
        } else {
            Open(hall, hall.state.TourPath);
            ASSERT_EQ(CompleteResults(hall.state), 2);
            // The finish has removed the record, so there is usually no path to reuse and a new
            // record path is asked for. This puts back a record whose work is already done.
            WriteBytes(RecordOf(hall).isEmpty() ? NewCloseRecordPath(hall.state.players.Path()) : RecordOf(hall),
                       recordBytes);
        }
        hall.prompts.TakeTexts();
        const QByteArray players = BytesOf(hall.state.players.Path());
        Open(hall, hall.state.TourPath);

        const int written = CompleteResults(hall.state);

        const QStringList told = hall.prompts.TakeTexts();
        if (back == Back::ChangedByHand) {
            // Of the three players one was written before the cut and one was changed by hand,
            // which leaves one to write. The changed history is left alone and reported, since
            // writing might double an entry.
            EXPECT_EQ(written, 1);
            const QString alias = changed.Alias.Trimmed();
            EXPECT_THAT(told, ElementsAre("The results of Cup were missing from one player's record.  They have now "
                                          "been recorded.  The results of Cup were not written into the record of " +
                                          alias + " (Id# " + QString::number(changed.Id) +
                                          "): it has changed since the close began, so whether it holds them already "
                                          "can't be told.  Please check this history in the player database."));
            EXPECT_THAT(TournamentsOf(hall, alias), ElementsAre("League"));
        } else if (back == Back::PlayersFromBeforeTheClose) {
            // The old player file has lost the entry that was written before the cut too, so all
            // three are owed again. The decision has to come from the histories and not from a
            // count of what was done.
            EXPECT_EQ(written, 3);
            EXPECT_THAT(told, ElementsAre(Mentions("were missing from 3 players' records")));
        } else {
            // Each history already holds its entry, so the old record leads to no writing and no
            // message, and is removed.
            EXPECT_EQ(written, 0);
            EXPECT_THAT(told, IsEmpty());
            EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
        }
        for (const CloseRecord::Player& player : record.Players) {
            if (back != Back::ChangedByHand || player.Id != changed.Id) {
                EXPECT_THAT(TournamentsOf(hall, player.Alias.Trimmed()), ElementsAre("Cup"));
            }
        }
        EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), IsEmpty());
    }
}

TEST(History, APlayerFileThatCantBeReadDecidesNothingAndIsTold) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    CutShort(hall, 0);
    const QString path = hall.state.players.Path(), record = RecordOf(hall);
    const QByteArray bytes = BytesOf(record);
    // Without the player file, no history can be compared with what the close found. The finish
    // must then leave the record as it is, so that the results can still be written after the file
    // is back.
    ASSERT_TRUE(QFile::rename(path, path + ".away"));

    EXPECT_EQ(CompleteResults(hall.state), 0);

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The player database " + QDir::toNativeSeparators(path) +
                            " could not be read.  The results of Cup could not be recorded in the players' records.  "
                            "They will be when a tournament is opened again."));
    EXPECT_EQ(BytesOf(record), bytes);
    ASSERT_TRUE(QFile::rename(path + ".away", path));
    EXPECT_EQ(CompleteResults(hall.state), 3);
    EXPECT_THAT(CloseRecordsOf(path), IsEmpty());
}

TEST(History, ARecordThatCantGoOnceItsHistoriesAreWrittenIsToldByItsNameAndWritesNothingTwice) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    ASSERT_TRUE(SaveClosed(hall.state));
    const QString record = RecordOf(hall), players = hall.state.players.Path();
    // The histories can be written here, but the record can't be removed afterwards. The message
    // must therefore blame the record and not claim that the results could not be saved.
    KeepingItsNames(hall, [&] { RecordResults(hall.state); });

    EXPECT_THAT(
        hall.prompts.TakeTexts(),
        ElementsAre(AllOf(BeginsWith(QDir::toNativeSeparators(record) +
                                     " still lists players whose results are recorded now as still to be "
                                     "written, since it could not be changed"),
                          Mentions("no tournament is closed until it can be changed"), Not(Mentions("Not able")))));
    EXPECT_EQ(CloseRecordsOf(players), QStringList{record});
    // With the folder writable again, the finish sees that every listed player has his entry,
    // writes nothing and removes the record without a word.
    EXPECT_EQ(CompleteResults(hall.state), 0);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_THAT(CloseRecordsOf(players), IsEmpty());
    for (const char* alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
}

TEST(History, ARecordThatCantGoOnceItsHistoriesAreWrittenHoldsUpTheNextCloseUntilItGoes) {
    // League's record can't be removed once its histories are written and on the disk: it still lists them as still to
    // write, so Spring, of the same players, is not closed until it goes, lest League's players look changed.
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    const QString league = hall.SaveAs("League.tor"), spring = hall.DataPath("Spring.tor");
    ASSERT_TRUE(QFile::copy(league, spring));
    ASSERT_TRUE(SaveClosed(hall.state));
    const QString record = RecordOf(hall);
    // The immutable flag pins this one file while the rest of the folder stays writable, so Spring
    // could be saved if nothing else held it up. Setting the flag needs privileges and a file
    // system that knows it, hence the skip.
    if (QProcess::execute("chattr", {"+i", record}) != 0)
        GTEST_SKIP() << "no file can be made immutable here";
    // Clears the flag on every way out, a failed ASSERT included, since an immutable file could
    // not be deleted with the rest of the test folder. Running it again after the call further
    // down does no harm.
    const auto immutable = qScopeGuard([&] { QProcess::execute("chattr", {"-i", record}); });
    RecordResults(hall.state);
    Open(hall, spring);
    CompleteResults(hall.state);
    hall.prompts.TakeTexts();

    EXPECT_FALSE(SaveClosed(hall.state));

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(AllOf(BeginsWith(QDir::toNativeSeparators(record) + " still lists players"),
                                  FinishesWith("Right click the tournament champion's position to close it once that "
                                               "record can be changed."))));
    EXPECT_FALSE(hall.Tour().Closed);
    QProcess::execute("chattr", {"-i", record});
    // The close first removes League's record, which is possible now, and then goes on with its
    // own. The order League, Spring in each history shows that no entry was lost or doubled while
    // Spring waited.
    ASSERT_TRUE(SaveClosed(hall.state));
    RecordResults(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), IsEmpty());
    for (const char* alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(TournamentsOf(hall, alias), ElementsAre("League", "Spring")) << alias;
}

TEST(History, ARecordOfACloseThatNeverLandedThatCantGoIsToldByItsNameAndRemovedLater) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    ASSERT_TRUE(tournament::SaveTour(hall.state));
    const QByteArray open = BytesOf(hall.state.TourPath);
    // Cut before its file was saved closed: the close never happened.
    CloseRecord record = CutShort(hall, 0);
    record.Saved = false;
    const QString path = RecordOf(hall);
    ASSERT_FALSE(WriteCloseRecord(path, record).Failed);
    // Puts the open tournament back under a record that doesn't claim a closed save. The record
    // thus owes nothing, and all that is left to do is to remove it.
    WriteBytes(hall.state.TourPath, open);
    const QByteArray players = BytesOf(hall.state.players.Path());

    // Failing to remove the record is told by its name, together with the reason why it can be
    // ignored. The next call, with the folder writable again, removes it silently, and the player
    // file never changes.
    KeepingItsNames(hall, [&] { EXPECT_EQ(CompleteResults(hall.state), 0); });

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(AllOf(BeginsWith(QDir::toNativeSeparators(path) + " could not be removed ("),
                                  Mentions("Its close never saved " + QDir::toNativeSeparators(hall.state.TourPath) +
                                           " closed, so it records nothing"),
                                  Not(Mentions("Not able")))));
    EXPECT_EQ(CompleteResults(hall.state), 0);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), IsEmpty());
    EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
}

TEST(History, ATournamentWhoseFileNameIsAsLongAsASaveAllowsCloses) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    // The longest name whose temporary still fits in a folder: 255 bytes less the temporary's mark and tag.
    const QString stem = QString(100, QChar(0xe9)) + QString(29, u'w');
    const QString path = hall.SaveAs(stem + "w.tor");
    // Guards the premise: with a file name encoding that stores the accented letter differently,
    // the name would not sit at the limit and the test would prove nothing.
    ASSERT_EQ(QFile::encodeName(QFileInfo(path).fileName()).size(), 234);
    // What the save told of the name that the record keeps is no part of the close.
    hall.prompts.TakeTexts();
    ASSERT_TRUE(SaveClosed(hall.state));

    EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), SizeIs(1));
    RecordResults(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    for (const char* alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
    EXPECT_THAT(CloseRecordsOf(hall.state.players.Path()), IsEmpty());
}

TEST(Races, FollowTheRoundOrTheSideAndSetTheTimeAllowed) {
    TestHall hall;
    // Entries 1 to 6 hold different races, so each result shows which entry was read. By round,
    // slot 129 reads entry 1; by side, slot 252 reads entry 5, and slots 1 and 254 read entry 6.
    hall.Tour().RaceTable = {0, 11, 12, 13, 14, 15, 16, 0};
    EXPECT_EQ(TellGame(hall.state, 129), 11);
    hall.Tour().SetRacing(RaceMode::BySide);
    EXPECT_THAT((std::array{TellGame(hall.state, 1), TellGame(hall.state, 252), TellGame(hall.state, 254)}),
                ElementsAre(16, 15, 16));

    // With a base of 15, the first argument picks the allowance: 0 gives none, 1 gives 15 x 60 =
    // 900, 2 gives three times that and 3 gives four times that.
    EXPECT_THAT((std::array{TimeAllowed(0, 15), TimeAllowed(1, 15), TimeAllowed(2, 15), TimeAllowed(3, 15)}),
                ElementsAre(std::nullopt, 900, 2700, 3600));
}

TEST(Races, AHandicapRaceAndItsSpotComeFromRatingsKeptOnTheScale) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Single, {"Ann", "Bob"});
    hall.Tour().Handicap = HandicapMode::Handicapped;
    hall.Tour().HandicapTable = 2;
    hall.Tour().SetRacing(RaceMode::ByHandicap);
    // The number after the slash is the race: "+0/4" is a race to 4 without a spot, and "+1/5" a
    // race to 5 with a spot of one. Different races in the two cells show which one was used.
    hall.state.myhall.HandicapCells(2, HandicapGrid::Spot, 1) = "+0/4";
    hall.state.myhall.HandicapCells(2, HandicapGrid::Spot, 3) = "+1/5";
    // Joins the spot text and the race, so that one comparison checks that both come from the same
    // state of ratings and tables.
    const auto terms = [&] {
        return SpotText(hall.state, "Ann", "Bob") + " " + QString::number(TellGame(hall.state, 125));
    };

    // One rating alone gives no difference to look up, so there is neither spot nor race. Once Bob
    // is rated 5 against Ann's 9, the cell with "+1/5" applies.
    Rate(hall, 1, "9");
    EXPECT_EQ(terms(), "See manager 0");
    Rate(hall, 2, "5");
    EXPECT_EQ(terms(), "+1/5 5");
    // A spot that the grid would refuse, read from a damaged file, gives no race.
    hall.state.myhall.HandicapCells(2, HandicapGrid::Spot, 3) = "+1/9999";
    EXPECT_EQ(TellGame(hall.state, 125), 0);
    hall.state.myhall.HandicapCells(2, HandicapGrid::Spot, 3) = "+1/5";
    EXPECT_THAT(GetMainID(hall.state, "Bob", WithLevel::Yes), BeginsWith("Bob Smith / Lvl: 5 ("));
    // Without the database the ratings can't be used. The spot is left to the manager, but the
    // race falls back on the first cell, "+0/4", and reads 4. Once table 2 is marked as not valid
    // too, even that is gone and the race is 0.
    hall.state.DatabaseSupport = false;
    EXPECT_EQ(terms(), "See manager 4");
    EXPECT_EQ(GetMainID(hall.state, "Bob", WithLevel::Yes), "Bob (Alias) / Lvl: N/A");
    hall.state.myhall.Table2Valid = false;
    EXPECT_EQ(terms(), "See manager 0");
}
