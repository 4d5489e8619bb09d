/*
 * Checks how the auction's money is split. `Auctioned` fills in its own copy of a tournament
 * record, `ComputeCalcutta` or `GetCalcutta` turns that into a fund and prizes by place, and
 * `CalcuttaPrizes` enters the prizes for a list of winners. Changes to the hall's own record must
 * therefore come before the copy is taken.
 */
#include "calcutta/results.h"
#include "support/test_hall.h"

#include <numeric>

namespace calcutta {
namespace {

TourRecord Auctioned(TourRecord tour, EliminationFormat format, int competitors, double pot, double allotment) {
    tour.Elimination = format;
    tour.CalcuttaAllotment = allotment;
    for (int position = 1; position <= competitors; ++position) {
        tour.RosterSex[position] = SexCode::Male;
        tour.RosterAlias[position] = QString::number(position);
        tour.RosterPlayerId[position] = static_cast<std::int16_t>(position);
    }
    // The last competitor alone is given an amount, so he carries the whole pot.
    tour.RosterCalcuttaAmount[competitors] = pot;
    return tour;
}

TEST(CalcuttaPrizes, TheFundIsWholeAndFirstPlaceTakesTheRest) {
    TestHall hall;
    const CalcuttaMoney money = ComputeCalcutta(Auctioned(hall.Tour(), EliminationFormat::Double, 40, 1234.5, 80));
    // 80% of 1234.5 is 987.6, cut to 987.
    EXPECT_EQ(money.Fund, 987);
    // Index 0 is no place. Places 2 to 8 add up to 443, which leaves 987 - 443 = 544 for the
    // first.
    EXPECT_THAT(money.Prize, ElementsAre(0, 544, 197, 79, 49, 39, 39, 20, 20));
    EXPECT_THAT(ComputeCalcutta(Auctioned(hall.Tour(), EliminationFormat::Single, 40, 1234.5, 80)).Prize,
                ElementsAre(0, 594, 99, 49, 49, 49, 49, 49, 49));
    EXPECT_EQ(ComputeCalcutta(Auctioned(hall.Tour(), EliminationFormat::Mixed, 8, 700, 70)).Fund, 490);
}

TEST(CalcuttaPrizes, EveryFieldIsPaidExactlyTheFund) {
    TestHall hall;
    for (const auto format : {EliminationFormat::Single, EliminationFormat::Double}) {
        for (int competitors = 1; competitors <= MaxPlayers; ++competitors) {
            const CalcuttaMoney money =
                ComputeCalcutta(Auctioned(hall.Tour(), format, competitors, 37 * competitors, 82.5));
            // Even a single competitor's pot of 37 gives 30.525 at 82.5%, and so a fund of 30.
            EXPECT_GT(money.Fund, 0);
            EXPECT_EQ(std::accumulate(money.Prize.begin(), money.Prize.end(), 0.0), money.Fund) << competitors;
        }
    }
}

TEST(CalcuttaPrizes, WithoutARangeNothingIsPaid) {
    TestHall hall;
    // With this cell at zero, no range takes in 40 competitors.
    hall.Tour().CalcuttaTableDouble(1, 6) = 0;
    const CalcuttaMoney money =
        GetCalcutta(Auctioned(hall.Tour(), EliminationFormat::Double, 40, 500, 100), hall.prompts);
    EXPECT_THAT(hall.LastMessage(), BeginsWith("Could not match a player range"));
    EXPECT_EQ(money.Fund, 0);
    EXPECT_THAT(money.Prize, Each(0));
}

TEST(CalcuttaPrizes, ACorrectedResultTakesThePrizeFromTheFormerWinner) {
    TestHall hall;
    TourRecord tour = Auctioned(hall.Tour(), EliminationFormat::Double, 12, 100, 100);
    tour.RosterCalcuttaOwner[12] = "Pat Lee";
    const CalcuttaMoney money = ComputeCalcutta(tour);

    // The fund of 100 splits into 70 and 30. Number 1 wins without an owner, so the 70 is
    // unclaimed.
    CalcuttaPrizes(tour, money, {"", "1", "12"});
    EXPECT_EQ(WinnerLine(tour, "1"), "Calcutta winner: Not auctionned / Unclaimed prize: 70.00");
    EXPECT_EQ(tour.RosterPrizeWon[12], 30);

    CalcuttaPrizes(tour, money, {"", "12", "1"});
    EXPECT_EQ(WinnerLine(tour, "12"), "Calcutta winner: Pat Lee / Prize: 70.00");
    // Number 1 now stands second, yet the 30 of that place is not entered for him, as nobody
    // bought him.
    EXPECT_EQ(tour.RosterPrizeWon[1], 0);
}

} // namespace
} // namespace calcutta
