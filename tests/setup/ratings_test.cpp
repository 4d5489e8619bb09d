/*
 * Checks how a rating becomes a level, what the pro fee makes of that level and where a player's
 * classification is read from. Before the draw it comes from the player's database record and
 * afterwards from the roster, and balances and prize money follow it. Every case builds its own
 * TestHall, so no rating carries over.
 */
#include "setup/fees.h"
#include "setup/prizes.h"
#include "setup/ratings.h"
#include "support/test_hall.h"

namespace setup {
namespace {

// Takes the id from the roster position but changes the player's record, not the level kept in the
// roster.
void Rate(TestHall& hall, int position, const QString& rating) {
    hall.state.ChangePlayer(hall.Tour().RosterPlayerId[position], [&](PlayerRecord& player) { player.Level = rating; });
}

// With 60 in the cell, the level is 63 less the rating, held between 0 and 17: 59 gives 4, 46
// gives 17 and so does 20. A half goes up, 2.5 to 3, and text that is no number gives 18.
TEST(Ratings, CountFromFourteenBelowTheTopToThreeAbove) {
    TestHall hall;
    HallRecord& room = hall.state.myhall;
    room.HandicapCells(1, HandicapGrid::Rating, 1) = "60";
    const std::pair<const char*, int> levels[]{{"60", 3},  {"59", 4},  {"60.5", 3}, {"63", 0},  {"70", 0},
                                               {"46", 17}, {"20", 17}, {"", 18},    {"N/A", 18}};
    for (const auto& [rating, level] : levels)
        EXPECT_EQ(LevelIndex(room, rating), level) << rating;

    room.RoomLevel = 0;
    EXPECT_EQ(LevelIndex(room, "62"), 0);
}

TEST(Ratings, ListOffersThreeProRatingsAboveTheScale) {
    TestHall hall;
    const std::vector<RatingChoice> list = RatingList(hall.state.myhall);

    ASSERT_THAT(list, SizeIs(19));
    EXPECT_EQ(list[0].Rating, "N/A");
    EXPECT_EQ(list[1].Line, "10   Pro");
    EXPECT_EQ(list[4].Line, "7   A    ");
    EXPECT_EQ(list[18].Line, "-7  F    ");
}

TEST(Ratings, ProFeeFollowsTheRatingUntilTheDraw) {
    TestHall hall;
    hall.SetUpEvent();
    hall.Register(2);
    hall.Tour().ProExtraFee = 5;
    hall.Tour().ProFeeLevel = 3;
    Rate(hall, 1, "7");
    // Rating 7 is level 3, which is within ProFeeLevel: 10 + 5 = 15, and the other player's 10
    // makes 25.
    EXPECT_EQ(BalanceOwing(hall.state, 1), 15);
    EXPECT_EQ(PrizesOf(hall.state).Registrations, 25);

    // The level has to be in the roster before the state moves on, because the ratings changed
    // below no longer count after that.
    hall.Tour().RosterLevel[1] = Ispro(hall.state, 1).RosterLevel();
    hall.Tour().State = TournamentState::InProgress;
    Rate(hall, 1, "0");
    Rate(hall, 2, "10");

    EXPECT_EQ(BalanceOwing(hall.state, 1), 15);
    EXPECT_EQ(BalanceOwing(hall.state, 2), 10);
    EXPECT_EQ(PrizesOf(hall.Tour()).Registrations, 25);
}

TEST(Ratings, RosterDecidesWhenTheDatabaseCannot) {
    TestHall hall;
    hall.Register(1);
    hall.Tour().RosterLevel[1] = ProMarker + 3;
    const Classification stored{.Level = 3, .Pro = true};
    EXPECT_EQ(Ispro(hall.state, 1), Classification());

    hall.state.DatabaseSupport = false;
    EXPECT_EQ(Ispro(hall.state, 1), stored);

    hall.state.DatabaseSupport = true;
    hall.Tour().Closed = true;
    EXPECT_EQ(Ispro(hall.state, 1), stored);

    hall.Tour().Closed = false;
    hall.Tour().RosterPlayerId[1] = 99;
    EXPECT_EQ(Ispro(hall.state, 1), stored);
}

} // namespace
} // namespace setup
