#include "bracket/histories.h"
#include "bracket/identity.h"
#include "bracket/races.h"
#include "bracket/results.h"
#include "support/playing_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"

#include <QFile>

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

/// The order in which the close writes the histories; the first never loses.
QStringList WritingOrder(const PlayingHall& hall) {
    QStringList aliases;
    for (const ResultGroup& group : ListResults(hall.state))
        aliases << group.Aliases;
    return aliases;
}

QStringList TournamentsOf(const PlayingHall& hall, const QString& alias) {
    QStringList names;
    for (const HistoryEntry& entry : hall.HistoryOf(alias))
        names << entry.Tournament.Trimmed();
    return names;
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
        hall.Tour().TourName = QString("%1 of the season").arg(round);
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
    hall.BreakDisk();
    hall.prompts.WillAnswer({Answer::Retry, Answer::Cancel});

    RecordResults(hall.state);

    const auto failure = BeginsWith("Not able to save player tournament date");
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(failure, failure,
                                                      "The results of Cup could not be recorded in the players' "
                                                      "records.  They will be when the tournament is opened again."));
    EXPECT_THAT(hall.HistoryOf("Ann"), IsEmpty());
    EXPECT_EQ(hall.Tour().RosterNumbers(TourRecord::FinalPlace, 3), 3);
}

TEST(History, OpeningAClosedTournamentWritesOnlyTheEntriesThatItsCloseLeftOut) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
    hall.PlayToChampion();
    const auto lastEntry = [&](const QString& alias) { return hall.HistoryOf(alias).back(); };
    const auto drop = [&](const QString& alias) {
        hall.state.ChangePlayer(
            hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), alias)], [](PlayerRecord& player) {
                auto newest = std::ranges::find(player.History | std::views::drop(1), Flag{false}, &HistoryEntry::Used);
                (--newest)->Used = false;
            });
    };
    // Cy played a tournament of the same name on another day.
    HistoryEntry elsewhere;
    elsewhere.Used = true;
    elsewhere.Date = "Feb 27/10";
    elsewhere.Tournament = "Cup";
    elsewhere.Place = "1st place";
    hall.state.ChangePlayer(3, [&](PlayerRecord& player) { player.History[1] = elsewhere; });
    hall.PlayToClose();
    const HistoryEntry annsEntry = lastEntry("Ann");
    const HistoryEntry cysEntry = lastEntry("Cy");
    drop("Ann");
    drop("Cy");
    // Di has played so many tournaments since that this one has left his history.
    elsewhere.Date = "Apr 2/10";
    hall.state.ChangePlayer(
        4, [&](PlayerRecord& player) { std::fill(player.History.begin() + 1, player.History.end(), elsewhere); });
    hall.Tour().RosterNumbers(TourRecord::FinalPlace, 0) = 0;
    ASSERT_TRUE(tournament::SaveTour(hall.state));
    hall.prompts.TakeTexts();

    EXPECT_EQ(CompleteResults(hall.state), 2);

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The results of Cup were missing from 2 players' records.  They have now been recorded."
                            "  One player's record was left as it is: his history is full of results of that evening "
                            "or later."));
    ASSERT_THAT(hall.HistoryOf("Ann"), SizeIs(1));
    EXPECT_EQ(EncodeRecord(hall.HistoryOf("Ann")[0]), EncodeRecord(annsEntry));
    EXPECT_THAT(hall.HistoryOf("Bob"), SizeIs(1));
    ASSERT_THAT(hall.HistoryOf("Cy"), SizeIs(2));
    EXPECT_EQ(EncodeRecord(hall.HistoryOf("Cy")[1]), EncodeRecord(cysEntry));
    for (const HistoryEntry& entry : hall.HistoryOf("Di"))
        EXPECT_EQ(entry.Date.Trimmed(), "Apr 2/10");
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath)).RosterNumbers(TourRecord::FinalPlace, 0),
              PlacesRecorded);

    // Opened again, from a disk that can't be written: nothing is missing, so nothing asks to be written.
    const QByteArray players = BytesOf(hall.state.players.Path());
    hall.BreakDisk();
    EXPECT_EQ(CompleteResults(hall.state), 0);
    hall.MendDisk();
    EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
}

TEST(History, NothingIsCompletedOfAnOpenTournamentASimulationOrAnotherDatabasesOne) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Single, {"Ann", "Bob"});
    hall.PlayToChampion();
    EXPECT_EQ(CompleteResults(hall.state), 0);

    hall.Tour().Closed = true;
    hall.state.DatabaseSupport = false;
    EXPECT_EQ(CompleteResults(hall.state), 0);
    hall.state.DatabaseSupport = true;
    hall.state.simulation = Simulation{};
    EXPECT_EQ(CompleteResults(hall.state), 0);

    EXPECT_THAT(hall.HistoryOf("Ann"), IsEmpty());
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
}

TEST(History, ACopyUnderAnotherNameCompletesTheEntriesUnderTheNameTheyWereWrittenWith) {
    for (const QString copy : {"cup 2024.tor", "CUP.tor"}) {
        SCOPED_TRACE(copy.toStdString());
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
        hall.PlayToClose();
        const HistoryEntry annsEntry = hall.HistoryOf("Ann").back();
        // Bob played a second event that evening and finished it in the same place for the same prize.
        hall.state.ChangePlayer(hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), "Bob")],
                                [](PlayerRecord& player) {
                                    player.History[2] = player.History[1];
                                    player.History[1].Tournament = "League";
                                });
        DropNewest(hall, "Ann");
        DropNewest(hall, "Bob");
        const QString path = hall.DataPath(copy);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(hall.state.TourPath, path));
        ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
        hall.prompts.TakeTexts();

        EXPECT_EQ(CompleteResults(hall.state), 2);

        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(FinishesWith("were missing from 2 players' records.  They have "
                                             "now been recorded.")));
        ASSERT_THAT(hall.HistoryOf("Ann"), SizeIs(1));
        EXPECT_EQ(EncodeRecord(hall.HistoryOf("Ann")[0]), EncodeRecord(annsEntry));
        EXPECT_THAT(TournamentsOf(hall, "Bob"), ElementsAre("League", "Cup"));
        EXPECT_THAT(TournamentsOf(hall, "Cy"), ElementsAre("Cup"));
        EXPECT_THAT(TournamentsOf(hall, "Di"), ElementsAre("Cup"));
        EXPECT_EQ(CompleteResults(hall.state), 0);
    }
}

TEST(History, AnotherEventOfTheEveningNamesNoEntryOfACloseCutShort) {
    const auto renameEntry = [](PlayingHall& hall, const QString& alias, const QString& name) {
        hall.state.ChangePlayer(hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), alias)],
                                [&](PlayerRecord& player) { player.History[1].Tournament = name; });
    };

    // Cut short before its first history; a later player took the same place and prize in the League that evening.
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
    hall.PlayToClose();
    const QStringList order = WritingOrder(hall);
    for (const QString& alias : order.sliced(0, 2) + order.sliced(3))
        DropNewest(hall, alias);
    renameEntry(hall, order[2], "League");
    ASSERT_EQ(tournament::OpenTour(hall.state, hall.state.TourPath), tournament::Opening::Opened);

    EXPECT_EQ(CompleteResults(hall.state), 4);
    for (const QString& alias : order)
        EXPECT_TRUE(TournamentsOf(hall, alias).contains("Cup")) << alias.toStdString();

    // Saved under another name after a close that wrote its first two players under the old one, which it keeps.
    PlayingHall renamed;
    renamed.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
    renamed.PlayToClose();
    const QStringList written = WritingOrder(renamed);
    for (const QString& alias : written.sliced(2))
        DropNewest(renamed, alias);
    renamed.SaveAs("spring.tor");
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(renamed.state.TourPath)).TourName.Trimmed(), "Cup");
    ASSERT_EQ(tournament::OpenTour(renamed.state, renamed.state.TourPath), tournament::Opening::Opened);
    renamed.prompts.TakeTexts();

    EXPECT_EQ(CompleteResults(renamed.state), 2);
    for (const QString& alias : written)
        EXPECT_THAT(TournamentsOf(renamed, alias), ElementsAre("Cup")) << alias.toStdString();
}

TEST(History, TwoEventsOfOneEveningWithOneChampionEachLeaveOneEntryOfTheirOwn) {
    enum class Cut { BeforeTheFirstHistory, AfterTwoHistories, ByACancel };
    for (const Cut cut : {Cut::BeforeTheFirstHistory, Cut::AfterTwoHistories, Cut::ByACancel}) {
        SCOPED_TRACE(static_cast<int>(cut));
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
        hall.PlayToChampion();
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        const QString cup = hall.state.TourPath;
        const auto open = [&](const QString& path) {
            ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
            hall.prompts.TakeTexts();
        };
        // The same players played the League that evening, to the same places and prizes, and it closed first.
        const QString league = hall.DataPath("league.tor");
        ASSERT_TRUE(QFile::copy(cup, league));
        open(league);
        hall.PlayToClose();

        // The Cup's file says closed, and its histories are cut short.
        open(cup);
        hall.Tour().Closed = true;
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        if (cut == Cut::ByACancel) {
            hall.BreakDisk();
            hall.prompts.WillAnswer(Answer::Cancel);
            RecordResults(hall.state);
            EXPECT_FALSE(tournament::SaveTour(hall.state));
            hall.MendDisk();
            EXPECT_THAT(hall.prompts.TakeTexts(),
                        ElementsAre(BeginsWith("Not able to save player tournament date"),
                                    "The results of Cup could not be recorded in the players' records.  They will be "
                                    "when the tournament is opened again.",
                                    BeginsWith("Not able to save Tournament")));
        } else {
            RecordResults(hall.state);
            for (const QString& alias : WritingOrder(hall).sliced(cut == Cut::AfterTwoHistories ? 2 : 0))
                DropNewest(hall, alias);
        }

        open(cup);
        EXPECT_EQ(CompleteResults(hall.state), cut == Cut::AfterTwoHistories ? 2 : 4);
        open(league);
        EXPECT_EQ(CompleteResults(hall.state), 0);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        open(cup);
        EXPECT_EQ(CompleteResults(hall.state), 0);
        for (const char* alias : {"Ann", "Bob", "Cy", "Di"})
            EXPECT_THAT(TournamentsOf(hall, alias), ElementsAre("League", "Cup")) << alias;
    }
}

TEST(History, AnEntryInAnotherReleasesWordsIsHeldAndAReadOnlyArchiveOpensUntouched) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToClose();
    // An older release labelled the places its own way; an entry carried over from the former folder paid nothing.
    const auto change = [&](const QString& alias, const std::function<void(HistoryEntry&)>& edit) {
        hall.state.ChangePlayer(hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), alias)],
                                [&](PlayerRecord& player) { edit(player.History[1]); });
    };
    change("Ann", [](HistoryEntry& entry) { entry.Place = "1st"; });
    change("Bob", [](HistoryEntry& entry) {
        entry.Place = "Runner-up";
        entry.Prize = 0;
    });
    const QString players = hall.state.players.Path(), path = hall.state.TourPath;
    const QByteArray playersBefore = BytesOf(players), tourBefore = BytesOf(path);
    hall.BreakDisk();
    ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
    hall.prompts.TakeTexts();

    EXPECT_EQ(CompleteResults(hall.state), 0);

    hall.MendDisk();
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(BytesOf(players), playersBefore);
    EXPECT_EQ(BytesOf(path), tourBefore);
    EXPECT_TRUE(hall.state.TourIsOnDisk());
}

TEST(History, AFullHistoryTakesTheMissingEntryOnlyWhenAllThatItHoldsIsSurelyOlder) {
    struct Case {
        const char* Newest;
        bool Taken;
    };
    // The other 24 entries are of the last century, which a history full of it leaves surely older; the newest
    // decides.
    for (const Case& expected : {Case{"Dec 30/99", true}, Case{"Mar 12/10", true}, Case{"Mar 13/10", false},
                                 Case{"Mar 14/10", false}, Case{"xxx xx/xx", false}, Case{"", false}}) {
        SCOPED_TRACE(expected.Newest);
        PlayingHall hall;
        hall.Draw(EliminationFormat::Single, {"Ann", "Bob"});
        hall.PlayToClose();
        const HistoryEntry annsEntry = hall.HistoryOf("Ann").back();
        HistoryEntry older = annsEntry;
        older.Date = "Dec 30/99";
        older.Tournament = "Winter";
        HistoryEntry newest = older;
        newest.Date = expected.Newest;
        newest.Tournament = "Masters";
        hall.state.ChangePlayer(hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), "Ann")],
                                [&](PlayerRecord& player) {
                                    std::fill(player.History.begin() + 1, player.History.end() - 1, older);
                                    player.History.back() = newest;
                                });
        const QByteArray players = BytesOf(hall.state.players.Path());

        EXPECT_EQ(CompleteResults(hall.state), expected.Taken ? 1 : 0);

        ASSERT_THAT(hall.HistoryOf("Ann"), SizeIs(25));
        if (expected.Taken)
            EXPECT_EQ(EncodeRecord(hall.HistoryOf("Ann").back()), EncodeRecord(annsEntry));
        else
            EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
    }
}

TEST(History, AnEventPushedOutOfAFullHistoryPushesOutNoOtherOfItsEvening) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Single, {"Ann", "Bob"});
    hall.PlayToChampion();
    hall.SaveAs("league.tor");
    const QString league = hall.state.TourPath;
    hall.PlayToClose();
    // The Masters was played the same evening, and closed after the League.
    TourRecord masters = DecodeRecord<TourRecord>(BytesOf(league));
    masters.TourName = "Masters";
    const QString mastersPath = hall.DataPath("masters.tor");
    WriteBytes(mastersPath, EncodeRecord(masters));
    // 24 later tournaments have filled both histories since, and pushed the Masters out.
    HistoryEntry later = hall.HistoryOf("Ann").back();
    later.Date = "Apr 2/10";
    later.Tournament = "Spring";
    for (const QString alias : {"Ann", "Bob"}) {
        hall.state.ChangePlayer(hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), alias)],
                                [&](PlayerRecord& player) {
                                    ASSERT_EQ(player.History[1].Tournament.Trimmed(), "League");
                                    std::fill(player.History.begin() + 2, player.History.end(), later);
                                });
    }
    const QByteArray players = BytesOf(hall.state.players.Path());

    for (const QString& path : {mastersPath, league, mastersPath}) {
        ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
        EXPECT_EQ(CompleteResults(hall.state), 0) << path.toStdString();
    }

    EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
    EXPECT_EQ(TournamentsOf(hall, "Ann").front(), "League");
}

TEST(History, ACompletionTellsOfTheFullHistoriesThatItLeaves) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Single, {"Ann", "Bob"});
    hall.PlayToChampion();
    hall.SaveAs("league.tor");
    hall.PlayToClose();
    // A close cut short left Bob without the League; Ann's history is full of that evening and later ones, and may
    // have dropped it already.
    HistoryEntry later = hall.HistoryOf("Ann").back();
    later.Tournament = "Spring";
    const auto idOf = [&](const char* alias) {
        return hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), alias)];
    };
    hall.state.ChangePlayer(
        idOf("Ann"), [&](PlayerRecord& player) { std::fill(player.History.begin() + 1, player.History.end(), later); });
    hall.state.ChangePlayer(idOf("Bob"), [](PlayerRecord& player) { player.History[1] = {}; });
    hall.prompts.TakeTexts();

    ASSERT_EQ(tournament::OpenTour(hall.state, hall.state.TourPath), tournament::Opening::Opened);
    EXPECT_EQ(CompleteResults(hall.state), 1);

    EXPECT_THAT(TournamentsOf(hall, "Bob"), ElementsAre("League"));
    EXPECT_THAT(TournamentsOf(hall, "Ann"), Each(testing::Eq("Spring")));
    EXPECT_THAT(hall.prompts.TakeTexts(),
                Contains("The results of League were missing from one player's record.  They have now been recorded."
                         "  One player's record was left as it is: his history is full of results of that evening or "
                         "later."));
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
