#include "support/test_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"

#include <cmath>

using namespace tournament;
using namespace std::chrono_literals;

namespace {

/// Writes the open tournament, changed by `edit`, to a file and opens that.
Opening OpenEdited(TestHall& hall, const std::function<void(TourRecord&)>& edit) {
    TourRecord tour = hall.Tour();
    tour.RecordScores = false;
    edit(tour);
    WriteBytes(hall.DataPath("edited.tor"), EncodeRecord(tour));
    return OpenTour(hall.state, hall.DataPath("edited.tor"));
}

} // namespace

TEST(Loading, NewTournamentKeepsNothingOfTheLastButTheSimulatorsChoices) {
    TestHall hall;
    const QByteArray fresh = EncodeRecord(hall.Tour());
    hall.Tour().RosterNumbers(TourRecord::FinalPlace, 0) = PlacesRecorded;
    hall.Tour().TableOpen[3] = true;

    hall.state.simulation = Simulation{.MinutesPerGame = 110};
    LoadTour(hall.state);
    EXPECT_TRUE(hall.Tour().TableOpen[3]);
    EXPECT_EQ(hall.Tour().MinutesPerGame, 110);

    hall.state.simulation.reset();
    LoadTour(hall.state);
    EXPECT_EQ(EncodeRecord(hall.Tour()), fresh);
}

TEST(Loading, ClocksGoOnFromWhereTheyWereSaved) {
    TestHall hall;
    hall.state.clocks.Start(0);
    hall.clock.Advance(6h); // past midnight
    hall.state.clocks.Start(1);
    const QString path = hall.SaveAs();
    hall.clock.Advance(24h);

    ASSERT_EQ(OpenTour(hall.state, path), Opening::Opened);

    EXPECT_EQ(hall.state.clocks.Seconds(0), 6 * 3600);
    EXPECT_EQ(hall.state.clocks.Seconds(1), 1);
    EXPECT_EQ(hall.state.clocks.Seconds(2), std::nullopt);
}

TEST(Loading, WhatIsNoTournamentLeavesTheOpenOneUntouched) {
    TestHall hall;
    const QByteArray open = BytesOf(hall.SaveAs());

    for (const QByteArray& bytes : {open.left(8640), QByteArray(30000, 'x')}) {
        WriteBytes(hall.DataPath("bad.tor"), bytes);
        EXPECT_EQ(OpenTour(hall.state, hall.DataPath("bad.tor")), Opening::Failed);
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("is not a tournament file")));
    }
    EXPECT_EQ(OpenTour(hall.state, hall.DataPath("missing.tor")), Opening::Failed);
    EXPECT_THAT(hall.TakeErrors(), SizeIs(1));
    EXPECT_EQ(EncodeRecord(hall.Tour()), open);

    WriteBytes(hall.DataPath("short.tor"), open.left(8641));
    EXPECT_EQ(OpenTour(hall.state, hall.DataPath("short.tor")), Opening::Opened);
}

TEST(Loading, ImpossibleValuesCountAsNotSet) {
    TestHall hall;
    OpenEdited(hall, [](TourRecord& tour) {
        tour.EntryFee = tour.AddedMoney = std::nan("");
        tour.Game = GameCode{9};
        tour.Handicap = HandicapMode::Handicapped;
        tour.SetRacing(RaceMode::ByHandicap);
    });
    EXPECT_EQ(hall.Tour().EntryFee, NotSet);
    EXPECT_EQ(hall.Tour().AddedMoney, 0);
    EXPECT_EQ(hall.Tour().Game, GameCode::NotChosen);
    EXPECT_EQ(hall.Tour().HandicapTable, NoHandicapTable);
    EXPECT_EQ(hall.Tour().Racing(), RaceMode::ByRound);
}

TEST(Loading, ValuesOutsideWhatTheirBoxesTakeAreBroughtBack) {
    const struct {
        const char* What;
        std::function<void(TourRecord&)> Damage;
        std::function<double(const TourRecord&)> Read;
        double Becomes;
    } cases[] = {
        {"prize 150 %", [](TourRecord& t) { t.PrizePercent = 150; }, [](auto& t) { return t.PrizePercent; }, 100},
        {"entry fee 12000", [](TourRecord& t) { t.EntryFee = 12000; }, [](auto& t) { return t.EntryFee; }, NotSet},
        {"green fee -20", [](TourRecord& t) { t.GreenFee = -20; }, [](auto& t) { return t.GreenFee; }, 0},
        {"pro fee NaN", [](TourRecord& t) { t.ProExtraFee = std::nan(""); }, [](auto& t) { return t.ProExtraFee; }, 0},
        {"added -100", [](TourRecord& t) { t.AddedMoney = -100; }, [](auto& t) { return t.AddedMoney; }, 0},
        {"unmatched bar 128000", [](TourRecord& t) { t.AddedMoney = 128000; }, [](auto& t) { return t.AddedMoney; },
         128000},
        {"added past any match", [](TourRecord& t) { t.AddedMoney = 64 * 2 * 9999 + 1; },
         [](auto& t) { return t.AddedMoney; }, 0},
        {"added infinite", [](TourRecord& t) { t.AddedMoney = INFINITY; }, [](auto& t) { return t.AddedMoney; }, 0},
        {"tickets drawn 0", [](TourRecord& t) { t.TicketsToDraw = 0; },
         [](auto& t) { return static_cast<double>(t.TicketsToDraw); }, 1},
        {"tickets drawn -7", [](TourRecord& t) { t.TicketsToDraw = -7; },
         [](auto& t) { return static_cast<double>(t.TicketsToDraw); }, 1},
        {"tickets drawn not set", [](TourRecord& t) { t.TicketsToDraw = NotSet; },
         [](auto& t) { return static_cast<double>(t.TicketsToDraw); }, NotSet},
        {"tickets drawn 100", [](TourRecord& t) { t.TicketsToDraw = 100; },
         [](auto& t) { return static_cast<double>(t.TicketsToDraw); }, NotSet},
        {"matched bar 150000",
         [](TourRecord& t) {
             t.BarMatch = BarMatchOn;
             t.AddedMoney = 150000;
         },
         [](auto& t) { return t.AddedMoney; }, 150000},
        {"ticket -5", [](TourRecord& t) { t.TicketCost = -5; }, [](auto& t) { return t.TicketCost; }, 0},
        {"pot 200000", [](TourRecord& t) { t.StartingPot = 200000; }, [](auto& t) { return t.StartingPot; }, NotSet},
        {"allotment 0", [](TourRecord& t) { t.CalcuttaAllotment = 0; }, [](auto& t) { return t.CalcuttaAllotment; },
         100},
        {"wager -50", [](TourRecord& t) { t.RosterCalcuttaAmount[3] = -50; },
         [](auto& t) { return t.RosterCalcuttaAmount[3]; }, 0},
        {"race 0", [](TourRecord& t) { t.RaceTable[2] = 0; },
         [](auto& t) { return static_cast<double>(t.RaceTable[2]); }, 1},
        {"race 40", [](TourRecord& t) { t.RaceTable[6] = 40; },
         [](auto& t) { return static_cast<double>(t.RaceTable[6]); }, 25},
        {"fee in range", [](TourRecord& t) { t.GreenFee = 9999; }, [](auto& t) { return t.GreenFee; }, 9999},
    };
    TestHall hall;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        ASSERT_EQ(OpenEdited(hall, expected.Damage), Opening::Opened);
        EXPECT_EQ(expected.Read(hall.Tour()), expected.Becomes);
    }
}

TEST(Loading, OlderRevisionsAreUpgradedAndKeepTheirLosersOrder) {
    const struct {
        QString Mark, Becomes;
        LoserOrder Order;
        bool Bracket64, KeepsGreenFee;
    } cases[] = {
        {".D", ".F", LoserOrder::Oldest, true, false}, {".E", ".F", LoserOrder::Oldest, true, true},
        {".J", ".J", LoserOrder::Oldest, true, true},  {".K", ".K", LoserOrder::Oldest, false, true},
        {".N", ".N", LoserOrder::RevL, false, true},   {".O", ".O", LoserOrder::RevO, false, true},
        {"xN", ".F", LoserOrder::RevL, true, false},   {"", ".F", LoserOrder::Oldest, true, false},
    };
    TestHall hall;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Mark.toStdString());
        OpenEdited(hall, [&](TourRecord& tour) {
            tour.FormatRevision = expected.Mark;
            tour.GreenFee = 5;
        });
        EXPECT_EQ(hall.Tour().FormatRevision.Raw(), expected.Becomes);
        EXPECT_EQ(hall.state.loserOrder, expected.Order);
        EXPECT_EQ(hall.state.Bracket64(), expected.Bracket64);
        EXPECT_EQ(hall.Tour().GreenFee == 5, expected.KeepsGreenFee);
    }
}

TEST(Loading, AnotherDatabasesTournamentOpensOnlyOnceDrawn) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});

    EXPECT_EQ(OpenEdited(hall, [](TourRecord& tour) { tour.DatabaseId = "ELSE1234"; }), Opening::Refused);
    EXPECT_THAT(hall.LastMessage(), FinishesWith("A new tournament will now open..."));

    const Opening drawn = OpenEdited(hall, [](TourRecord& tour) {
        tour.DatabaseId = "ELSE1234";
        tour.State = TournamentState::InProgress;
    });
    EXPECT_EQ(drawn, Opening::Opened);
    EXPECT_THAT(hall.LastMessage(), Mentions("without database support"));
    EXPECT_FALSE(hall.state.DatabaseSupport);
}

TEST(Loading, SwappedAliasesStayTwoPlayersAndAnUnreadableRecordRenamesNobody) {
    TestHall hall;
    hall.Register({"Ann", "Bob", "Cy"});
    hall.state.ChangePlayer(1, [](PlayerRecord& player) { player.Alias = "Bob"; });
    hall.state.ChangePlayer(2, [](PlayerRecord& player) { player.Alias = "Ann"; });

    OpenEdited(hall, [](TourRecord& tour) {
        tour.SlotName[1] = tour.TablePlayer1[0] = "Ann";
        tour.SlotName[2] = "Bob";
        tour.RosterPlayerId[3] = 99;
    });

    EXPECT_EQ(hall.Tour().SlotName[1].Trimmed(), "Bob");
    EXPECT_EQ(hall.Tour().SlotName[2].Trimmed(), "Ann");
    EXPECT_EQ(hall.Tour().TablePlayer1[0].Trimmed(), "Bob");
    EXPECT_EQ(hall.Tour().RosterAlias[3].Trimmed(), "Cy");
    EXPECT_THAT(hall.TakeErrors(), ElementsAre(BeginsWith("Procedure: SetTour. ")));
}

TEST(Loading, AnAliasThatTheDatabaseWouldRefuseIsNotTakenOver) {
    TestHall hall;
    hall.Register({"Ann", "Bob", "Cy", "Di", "Eve", "Fay"});
    const QStringList damaged{"", "n/a", "Eve", "Ann", "Eve", "Gus"};
    for (int id = 1; id <= 6; ++id)
        hall.state.ChangePlayer(id, [&](PlayerRecord& player) { player.Alias = damaged[id - 1]; });

    OpenEdited(hall, [](TourRecord& tour) {
        tour.State = TournamentState::InProgress;
        tour.SlotName[1] = "Ann";
        tour.SlotName[2] = "Fay";
    });

    QStringList roster;
    for (int position = 1; position <= 6; ++position)
        roster << hall.Tour().RosterAlias[position].Trimmed();
    // Di's new alias is Ann's, which Ann keeps.
    EXPECT_THAT(roster, ElementsAre("Ann", "Bob", "Cy", "Di", "Eve", "Gus"));
    EXPECT_EQ(hall.Tour().SlotName[1].Trimmed(), "Ann");
    EXPECT_EQ(hall.Tour().SlotName[2].Trimmed(), "Gus");
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The player database gives Ann the Alias \"\", which cannot be used in this tournament.  "
                            "This tournament keeps the Alias Ann.",
                            Mentions("gives Bob the Alias \"n/a\""), Mentions("gives Cy the Alias \"Eve\""),
                            Mentions("gives Di the Alias \"Ann\""), BeginsWith("Please take note that Alias Fay")));
}

TEST(Loading, APlayerWhoCannotBeReadIsToldInHisTurnAmongTheChangedAliases) {
    TestHall hall;
    hall.Register({"Ann", "Bob", "Cy"});
    for (const int id : {1, 3})
        hall.state.ChangePlayer(id, [](PlayerRecord& player) { player.Alias = player.Alias.Trimmed() + "ie"; });

    OpenEdited(hall, [](TourRecord& tour) { tour.RosterPlayerId[2] = 99; });

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("Please take note that Alias Ann "),
                                                      BeginsWith("An error occured while loading this tournament."),
                                                      BeginsWith("Please take note that Alias Cy ")));
    EXPECT_THAT(hall.TakeErrors(), ElementsAre(Mentions("Player 99 cannot be read")));
}

TEST(Loading, RecordedScoresTurnTheConfirmationOn) {
    TestHall hall;
    hall.state.mysettings.ConfirmWinner = false;

    OpenEdited(hall, [](TourRecord& tour) { tour.RecordGames = true; });

    EXPECT_THAT(hall.LastMessage(), FinishesWith("Your Confirm setting has been set ON."));
    EXPECT_TRUE(DecodeRecord<SettingsRecord>(BytesOf(hall.state.folders.SettingsPath())).ConfirmWinner);
}
