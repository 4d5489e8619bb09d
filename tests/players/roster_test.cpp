/*
 * Checks the rules for entering players on the roster, removing them and putting them in order, by
 * calling the functions on a hall's state and reading the tournament record back. The roster is a
 * set of parallel arrays indexed by position from 1, so whatever moves a player has to move all
 * his columns together. To prove that, one helper stamps amounts derived from the Id# into the
 * columns and another checks later that they still match. Several tests keep a line apart from the
 * database: it stays on the roster with its Id# and alias, but no longer counts as the record
 * found at that Id#.
 */
#include "player_fixtures.h"
#include "players/draw.h"
#include "players/late_entry.h"
#include "players/line_up.h"
#include "players/registration.h"
#include "players/roster_lines.h"
#include "players/teams.h"

#include <map>

using namespace players;

namespace {

/// Gives every player money of his own, all derived from his Id#.
void GiveEverybodyMoney(TourRecord& tour) {
    // Id# 3, for example, gets 3 paid, 3 tickets and 30 from "Owner 3", and Id# 4 alone has won
    // the wheel. A column left behind by a move then disagrees with the Id# beside it.
    for (const int position : RosterPositions(tour)) {
        const std::int16_t id = tour.RosterPlayerId[position];
        tour.RosterPaid[position] = id;
        tour.RosterTickets[position] = id;
        tour.RosterCalcuttaAmount[position] = 10 * id;
        tour.RosterCalcuttaOwner[position] = "Owner " + QString::number(id);
        tour.WheelWon[position] = id == 4;
    }
}

// Needs GiveEverybodyMoney to have run before the change under test. It walks all places up to
// MaxPlayers, not just the occupied ones: an empty place has Id# 0 and must show zero amounts, a
// blank owner and no wheel, so remains of a removed player are found too.
void ExpectMoneyWithItsPlayer(const TourRecord& tour) {
    for (int position = 1; position <= MaxPlayers; ++position) {
        const int id = tour.RosterPlayerId[position];
        EXPECT_EQ(tour.RosterPaid[position], id);
        EXPECT_EQ(tour.RosterTickets[position], id);
        EXPECT_EQ(tour.RosterCalcuttaAmount[position], 10 * id);
        EXPECT_EQ(tour.RosterCalcuttaOwner[position].Trimmed(), id ? "Owner " + QString::number(id) : "");
        EXPECT_EQ(tour.WheelWon[position], id == 4);
    }
}

} // namespace

TEST(Registration, WritesThePlayerWithHisLevelAndBalance) {
    ReadyHall hall;
    hall.Tour().ProExtraFee = 5;
    const int pro = hall.AddPlayer("Efren", "9");

    EXPECT_TRUE(RegisterPlayer(hall.state, pro));
    // The second attempt must fail with a prompt and leave the first registration as it is.
    EXPECT_FALSE(RegisterPlayer(hall.state, pro));

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Efren is already registered."));
    // The level is stored as an offset from ProMarker, while the rating keeps the plain 9. The
    // 15.00 in the roster line includes the extra fee of 5.
    EXPECT_EQ(hall.Tour().RosterLevel[1], ProMarker + 1);
    EXPECT_EQ(hall.Tour().RosterRating[1], 9);
    EXPECT_EQ(RosterLine(hall.state, 1), "01 Efren        0   00   15.00 M");
}

TEST(Registration, RefusesWhomTheTournamentIsNotOpenTo) {
    struct Case {
        Sex Who;
        bool Team;
        // A pointer to member names the flag that a case turns, so one loop body can serve all the
        // restrictions.
        Flag TourRecord::*Turned;
        bool To;
        QString NotOpenTo;
    };
    // A mixed team is turned away as soon as women are excluded. The last two cases turn the same
    // flag both ways: a team is refused when the event is not for teams, and a single player when
    // it is.
    for (const Case& each : {Case{Sex::Male, false, &TourRecord::OpenToMen, false, "men"},
                             Case{Sex::Female, false, &TourRecord::OpenToWomen, false, "women"},
                             Case{Sex::Mixed, true, &TourRecord::OpenToWomen, false, "women"},
                             Case{Sex::Male, true, &TourRecord::TeamEvent, false, "teams"},
                             Case{Sex::Male, false, &TourRecord::TeamEvent, true, "individual players"}}) {
        // A fresh hall for each case keeps a flag turned by one from deciding the next.
        ReadyHall hall;
        hall.Tour().PlayersPerTeam = 2;
        hall.Tour().*each.Turned = each.To;
        EXPECT_FALSE(RegisterPlayer(hall.state, AddRecord(hall, "X", each.Who, each.Team)));
        EXPECT_EQ(hall.LastMessage(), "This tournament is not open to " + each.NotOpenTo + ".");
    }
}

TEST(Registration, NeedsACompleteSetUpAndAPlaceOnTheBracket) {
    ReadyHall hall;
    const int id = hall.AddPlayer("Last");
    hall.Tour().EntryFee = NotSet;
    EXPECT_FALSE(RegisterPlayer(hall.state, id));
    EXPECT_THAT(hall.LastMessage(), Mentions("Entry fee"));

    // A fee of 0 is a valid setting, unlike NotSet: registration now goes on until all 64 places
    // are filled.
    hall.Tour().EntryFee = 0;
    hall.Register(MaxPlayers);
    EXPECT_FALSE(RegisterPlayer(hall.state, id));
    EXPECT_THAT(hall.LastMessage(), Mentions("more than 64"));
}

TEST(Registration, WarnsFirstAndRaisesTheMaximumLast) {
    ReadyHall hall;
    TourRecord& tour = hall.Tour();
    hall.Register(2);
    // Cy meets three obstacles at once: amateurs are not admitted, he has no rating for a
    // handicapped event, and both entries are taken.
    tour.MaxEntries = 2;
    tour.OpenToAmateur = false;
    tour.Handicap = HandicapMode::Handicapped;
    tour.HandicapTable = 1;
    const int id = hall.AddPlayer("Cy");

    // The No falls on the second warning. The maximum must still be 2 afterwards, which is why
    // raising it has to come last: asked earlier, it would have changed for a player who was never
    // registered.
    hall.prompts.WillAnswer({Answer::Yes, Answer::No});
    EXPECT_FALSE(RegisterPlayer(hall.state, id));
    EXPECT_EQ(tour.MaxEntries, 2);
    // Discards the texts of the refused attempt, so that the next check sees those of the second
    // one alone.
    hall.prompts.TakeTexts();

    hall.prompts.WillAnswer({Answer::Yes, Answer::Yes, Answer::Yes});
    EXPECT_TRUE(RegisterPlayer(hall.state, id));
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(AllOf(Mentions("Amateur"), FinishesWith("Register anyway?")),
                                                      AllOf(Mentions("not rated"), FinishesWith("Register anyway?")),
                                                      "Maximum entries reached.  Increase maximum to 3?"));
    EXPECT_EQ(tour.MaxEntries, 3);
}

TEST(Registration, RefusesAnAliasThatALostPlayersLineKeepsOnTheRoster) {
    // An empty refusal means that the newcomer is expected to be accepted. The second case shows
    // that aliases are compared without regard to case, while the message repeats the newcomer's
    // own spelling.
    const struct {
        const char* Alias;
        bool Late;
        QString Refusal;
    } cases[] = {
        {"Guest11", false, "Alias Guest11 is already registered."},
        {"GUEST11", false, "Alias GUEST11 is already registered."},
        {"Guest11", true, "Alias Guest11 is already registered."},
        {"Cy", false, ""},
        {"Cy", true, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.Alias << (expected.Late ? " as a late entry" : ""));
        ReadyHall hall;
        hall.Register({"Ann", "Bob", "Guest11"});
        // The database lost Guest11's record: his line keeps his alias, apart from any record.
        hall.KeepApart(3);
        // A late entrant presupposes a draw, so the case stops here if the draw fails.
        if (expected.Late) {
            hall.Tour().RandomizeCount = 1;
            ASSERT_TRUE(Draw(hall.state));
        }
        const int newcomer = hall.AddPlayer(expected.Alias);
        // Drops what the set-up may have prompted, so that a refusal has to be the sole text.
        hall.prompts.TakeTexts();

        const bool taken =
            expected.Late ? ChooseLateEntrant(hall.state, newcomer) : RegisterPlayer(hall.state, newcomer);

        EXPECT_EQ(taken, expected.Refusal.isEmpty());
        if (!taken) {
            EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(expected.Refusal));
        }
        QStringList roster{"Ann", "Bob", "Guest11"};
        // Choosing a late entrant does not yet put him on the roster, so the list grows for an
        // ordinary registration alone.
        if (taken && !expected.Late)
            roster << expected.Alias;
        EXPECT_EQ(RosterOf(hall), roster);
    }
}

TEST(Registration, RefusesTheRecordAtTheIdOfALineKeptApart) {
    ReadyHall hall;
    hall.Register({"Ann", "Bob"});
    // Another copy of the database holds Zed at Bob's Id#: Bob's line keeps Id# 2, apart from Zed's record.
    ASSERT_TRUE(hall.state.ChangePlayer(2, [](PlayerRecord& player) { player.Alias = "Zed"; }));
    // The record was renamed after Bob registered, so his line still says Bob. Zed's alias is
    // free, but his Id# is not: accepting him would put two lines with Id# 2 on the roster.
    hall.KeepApart(2);

    EXPECT_FALSE(RegisterPlayer(hall.state, 2));

    EXPECT_EQ(hall.LastMessage(), "Id# 0002 stands on the roster for Bob, whose record the player database no longer "
                                  "holds, so Zed cannot be registered in this tournament.");
    EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Bob"));
}

TEST(Roster, RemovalNamesTheMoneyAndLeavesTheOthersTheirs) {
    ReadyHall hall;
    hall.Register({"Ann", "Bob", "Cy", "Di"});
    GiveEverybodyMoney(hall.Tour());
    // The sequence holds Id#s from index 1 on: 2, 4, 2, 1. Removing Id# 2 closes both gaps and
    // clears the end, giving 4, 1, 0, 0. Di's 4 stays 4 although she moves up to position 3.
    std::ranges::copy(std::array<std::int16_t, 5>{0, 2, 4, 2, 1}, hall.Tour().BreakSequence.begin());

    // The first call is declined and must return false without removing anybody; the second
    // removes Bob.
    hall.prompts.WillAnswer({Answer::No, Answer::Yes});
    EXPECT_FALSE(RemoveFromRoster(hall.state, 2));
    EXPECT_TRUE(RemoveFromRoster(hall.state, 2));

    EXPECT_THAT(hall.LastMessage(), AllOf(BeginsWith("Remove Bob"), Mentions("Payment of 2.00"),
                                          Mentions("2 break pool tickets"), Mentions("20.00 by Owner 2")));
    EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Cy", "Di"));
    ExpectMoneyWithItsPlayer(hall.Tour());
    EXPECT_THAT(std::span(hall.Tour().BreakSequence).subspan(1, 4), ElementsAre(4, 1, 0, 0));
}

TEST(Roster, RemovingALostPlayerWithdrawsHisTicketsAndNoOneElses) {
    ReadyHall hall;
    hall.Register({"Ann", "Bob", "Cy"});
    // A line kept apart from the record at its Id# keeps that Id#, and its tickets are named by it.
    hall.KeepApart(2);
    hall.Tour().RosterTickets[2] = 2;
    // Both tickets of Id# 2 must go and the others close up in their order: 2, 3, 1, 2 becomes 3,
    // 1, 0, 0.
    std::ranges::copy(std::array<std::int16_t, 5>{0, 2, 3, 1, 2}, hall.Tour().BreakSequence.begin());

    hall.prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(RemoveFromRoster(hall.state, 2));

    EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Cy"));
    EXPECT_THAT(std::span(hall.Tour().BreakSequence).subspan(1, 4), ElementsAre(3, 1, 0, 0));
}

TEST(Roster, ALineKeptApartStaysApartWhereverARemovalMovesIt) {
    ReadyHall hall;
    hall.Register({"Ann", "Bob", "Cy"});
    hall.KeepApart(2);

    // Removing Ann moves Bob from place 2 to 1 and Cy from 3 to 2. The mark has to travel with
    // Bob: left at place 2, it would cut Cy off from his record and tie Bob to a wrong one.
    hall.prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(RemoveFromRoster(hall.state, 1));

    EXPECT_THAT(RosterOf(hall), ElementsAre("Bob", "Cy"));
    EXPECT_TRUE(IsKeptApart(hall.Tour(), 1)) << "the file that is saved next keeps Bob apart";
    // A line kept apart answers with 0 here, so callers do not take the record at its Id# for his.
    EXPECT_EQ(hall.state.PlayerIdAt(1), 0);
    EXPECT_FALSE(IsKeptApart(hall.Tour(), 2));
    // The place emptied at the end must not retain a mark either.
    EXPECT_EQ(hall.Tour().RosterNumbers(TourRecord::KeptApart, 3), 0);
}

TEST(Roster, PaymentsStayEditableUntilTheTournamentIsClosed) {
    ReadyHall hall;
    hall.Register(2);
    // Completed is not yet closed: 7.5 is still accepted, while 9 is refused with one prompt once
    // Closed is set.
    hall.Tour().State = TournamentState::Completed;
    ApplyPaid(hall.state, 2, "7.5");
    hall.Tour().Closed = true;
    ApplyPaid(hall.state, 2, "9");

    EXPECT_EQ(hall.Tour().RosterPaid[2], 7.5);
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("now closed")));
}

TEST(LineUp, ShufflesEvenlyAroundTheSeeds) {
    ReadyHall hall;
    hall.Register({"Ann", "Bob", "Cy", "Di"});
    GiveEverybodyMoney(hall.Tour());
    // Bob's seeded place is fixed, so the other three can stand in 3! = 6 orders.
    SetSeeded(hall.state, 2, true);
    const TourRecord start = hall.Tour();

    std::map<QStringList, int> seen;
    for (int round = 0; round < 600; ++round) {
        // Going back to the same start makes the rounds independent. It also resets the counter,
        // which is why the text at the end speaks of 1 time and not of 600.
        hall.Tour() = start;
        Randomize(hall.state);
        ++seen[RosterOf(hall)];
    }

    EXPECT_THAT(seen, SizeIs(6));
    for (const auto& [order, times] : seen) {
        EXPECT_EQ(order[1], "Bob");
        // 600 rounds over 6 orders give 100 each on average, with a standard deviation of about 9.
        // The margin of 35 is nearly four of those, so an even shuffle rarely fails.
        EXPECT_NEAR(times, 100, 35);
    }
    ExpectMoneyWithItsPlayer(hall.Tour());
    EXPECT_EQ(RandomizedText(hall.Tour()), "Positions have been randomized 1 time.");
}

TEST(LineUp, PotNumbersRankTheRoster) {
    ReadyHall hall;
    hall.Register({"Ann", "Bob", "Cy", "Di"});
    GiveEverybodyMoney(hall.Tour());
    SetLineUpMode(hall.state, LineUpMode::Manually);
    // With numbers drawn by hand, shuffling is refused.
    EXPECT_FALSE(Randomize(hall.state));

    // The first argument after the state is the current position, not the Id#. Di draws 40 and
    // moves ahead of those without a number, which leaves Cy at position 4. He draws 7 and goes in
    // front of Di.
    PickNumber(hall.state, 4, 40);
    PickNumber(hall.state, 4, 7);
    EXPECT_THAT(RosterOf(hall), ElementsAre("Cy", "Di", "Ann", "Bob"));
    PickNumber(hall.state, 3, 7);
    EXPECT_EQ(hall.LastMessage(), "Number 7 has already been drawn by Cy.");

    // Picking his own number again takes it back from Cy. He drops behind Di, who still has 40,
    // but stays ahead of Ann and Bob, who have none either.
    PickNumber(hall.state, 1, 7);
    EXPECT_THAT(RosterOf(hall), ElementsAre("Di", "Cy", "Ann", "Bob"));
    EXPECT_THAT(RosterLine(hall.state, 2), BeginsWith("02#Cy"));
    EXPECT_FALSE(IsLineUpComplete(hall.Tour()));
    ExpectMoneyWithItsPlayer(hall.Tour());
}

TEST(LineUp, IsFixedByTheDraw) {
    ReadyHall hall;
    hall.Register(4);
    hall.Tour().State = TournamentState::InProgress;
    // Comparing the whole encoded record catches a change in any stored field, not just in the
    // order.
    const QByteArray before = EncodeRecord(hall.Tour());

    Randomize(hall.state);
    SetLineUpMode(hall.state, LineUpMode::Manually);
    SetSeeded(hall.state, 1, true);
    PickNumber(hall.state, 2, 1);

    EXPECT_EQ(EncodeRecord(hall.Tour()), before);
    // Four calls, four prompts: none of them may be ignored silently.
    EXPECT_THAT(hall.prompts.TakeTexts(), AllOf(SizeIs(4), Each(BeginsWith("The draw took place"))));
}
