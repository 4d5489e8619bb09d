/*
 * Checks the hall's payout rules on the standard tables and on hand-made ranges: which range a
 * field falls in, how a fund is split, when a table balances, and how cells are typed, shown and
 * walked through. DefaultTable fills a grid with the defaults and picks the single or double
 * elimination table from it, while Paying builds one range from bare percentages. Each test makes
 * its own table, so no case depends on another test.
 */
#include "core/hall_defaults.h"
#include "hall/payout_cells.h"
#include "hall/payout_checks.h"
#include "hall/payout_simulation.h"
#include "support/matchers.h"

namespace hall {
namespace {

PayoutTable DefaultTable(bool single) {
    PayoutGrid grid;
    ResetPayoutDefaults(grid, PayoutTables::Both);
    return StandardTable(grid, single);
}

// Places left out are padded with zeros up to the number of groups, so {75, 25} means that only
// the first two groups are paid.
PayoutRange Paying(std::vector<double> percents) {
    percents.resize(StandardShape(false).Groups.size());
    return {64, percents};
}

TEST(PayoutTable, AFieldTakesTheFirstRangeThatHoldsIt) {
    const PayoutTable table = DefaultTable(false);
    for (const auto& [players, bound] : {std::pair{0, 4}, {4, 4}, {5, 12}, {32, 32}, {40, 48}, {64, 64}})
        EXPECT_EQ(RangeFor(table, players)->Bound, bound) << players;
    EXPECT_EQ(RangeFor(DefaultTable(true), 40)->Bound, 64);
    EXPECT_EQ(RangeFor(table, 65), nullptr);
}

TEST(PayoutTable, FirstPlaceMakesThePrizesAddUpToTheFund) {
    const struct {
        std::vector<double> Percents;
        double Fund;
        std::vector<double> Prizes;
    } cases[]{
        {{47, 16, 7, 5, 3, 2.5, 2, 1.5}, 1001, {471, 160, 70, 50, 30, 25, 20, 15}},
        {{75, 25}, 50, {38, 12}},
        {{65, 25, 10}, 10, {7, 2, 1}},
        {{70, 30}, 100.25, {70.25, 30}},
        {{70, 0, 30}, 100, {100}},
        {{60, 60}, 100, {40, 60}},
        {{}, 80, {80}},
    };
    // Lower places are rounded to whole amounts and first place takes the rest. Of 1001 the others
    // receive 530, counting every player of the groups of two and four, so first gets 471. A zero
    // ends the list: {70, 0, 30} pays first the full 100.
    for (const auto& [percents, fund, expected] : cases) {
        std::vector<double> prizes;
        for (const GroupPrize& prize : SplitFund(StandardShape(false), Paying(percents), fund))
            prizes.push_back(prize.Amount);
        EXPECT_EQ(prizes, expected);
    }
}

TEST(PayoutChecks, ARangePaysEverythingOrNothingWithoutAGap) {
    const struct {
        std::vector<double> Percents;
        const char* Caption;
        bool Passed;
    } cases[]{
        {{40.1, 32.2, 27.7}, "100.0%", true},
        {{50, 20, 10, 10, 5}, "100.0%", true},
        {{70, 29.9}, "99.9%", false},
        {{70, 0, 30}, "Space", false},
        {{}, "N/A", true},
    };
    for (const auto& [percents, caption, passed] : cases) {
        const RangeCheck check = CheckPer(StandardShape(false), Paying(percents));
        EXPECT_EQ(check.Caption, caption);
        EXPECT_EQ(check.Passed, passed) << caption;
    }
}

TEST(PayoutChecks, BoundsMayRepeatButNotFall) {
    PayoutTable table = DefaultTable(true);
    for (const auto& [bound, balanced] : {std::pair{8, true}, {4, true}, {0, false}, {17, false}}) {
        table.Ranges[1].Bound = bound;
        EXPECT_EQ(IsBalanced(table), balanced) << bound;
    }
}

TEST(PayoutCells, TypedValuesAreRoundedAndLimited) {
    PayoutTable table = DefaultTable(false);
    constexpr int Bound = PayoutCell::BoundRow;
    // Ties go to the even tenth: 12.25 becomes 12.2 but 12.75 becomes 12.8. What rounds to 0 shows
    // as blank, and a bound above 64 is cut to 64.
    for (const auto& [row, typed, shown] : {std::tuple{0, "12.25", "12.2%"},
                                            {0, "12.75", "12.8%"},
                                            {0, "0.04", ""},
                                            {Bound, "100", "<= 64"},
                                            {Bound, "", ""}}) {
        StoreCell(table, {0, row}, typed);
        EXPECT_EQ(CellText(table, {0, row}), shown);
    }
}

TEST(PayoutCells, ArrowsGoRoundTheEdgesAndPassOverTheLastBound) {
    const struct {
        PayoutCell From;
        Arrow Key;
        PayoutCell To;
    } moves[]{
        {{0, 1}, Arrow::Left, {4, 1}},    {{4, 1}, Arrow::Right, {0, 1}}, {{0, -1}, Arrow::Left, {3, -1}},
        {{3, -1}, Arrow::Right, {0, -1}}, {{1, 4}, Arrow::Down, {1, 0}},  {{1, -1}, Arrow::Down, {1, 0}},
        {{1, 0}, Arrow::Up, {1, -1}},     {{4, 0}, Arrow::Up, {4, 4}},    {{1, -1}, Arrow::Up, {1, -1}},
    };
    // The last range's bound is no stop: Left from the first bound lands on range 3, and Up from
    // {4, 0} goes round to row 4.
    for (const auto& [from, key, to] : moves)
        EXPECT_TRUE(Neighbour(StandardShape(true), from, key) == to) << from.Range << ", " << from.Row;
}

TEST(PayoutSimulation, OnlyTheFeesShareLosesItsCents) {
    const PayoutTable table = DefaultTable(false);
    const auto firstTwo = [&](ExampleEvent event, int players) {
        return SimulateField(table, event, players)->at(1).first(2);
    };
    // Seven fees of 12.50 make 87.50, and 90% of that is 78.75, which drops to 78 before the 70 to
    // 30 split. In the next case 126 from the fees plus 0.5 stays 126.50.
    EXPECT_THAT(firstTwo({12.5, 0, 90}, 7), ElementsAre("54.60", "23.40"));
    EXPECT_THAT(firstTwo({20, 0.5, 70}, 9), ElementsAre("88.55", "37.95"));
    EXPECT_THAT(SimulateAllRanges(table, {25, 0, 100}).back(),
                ElementsAre("752.00", "256.00", "112.00", "80.00", "48.00", "40.00", "32.00", "24.00"));
}

} // namespace
} // namespace hall
