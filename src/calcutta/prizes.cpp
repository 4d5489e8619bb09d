/*
 * Works out the Calcutta's pot, the part of it that is paid out, and the prize for each place.
 * `ComputeCalcutta` does so silently, while `GetCalcutta` also tells the operator when the payout
 * table has no fitting range.
 */
#include "calcutta/prizes.h"

#include "base/money.h"

namespace calcutta {

hall::PayoutTable CalcuttaTable(const TourRecord& tour) {
    const bool single = tour.IsSingle();
    return hall::ReadTable(single ? tour.CalcuttaTableSingle : tour.CalcuttaTableDouble, hall::CalcuttaShape(single));
}

CalcuttaMoney ComputeCalcutta(const TourRecord& tour) {
    const int competitors = RosterCount(tour);
    CalcuttaMoney money;
    // Rounding after each addition keeps binary fractions of a cent from piling up in the pot.
    for (int position = 1; position <= competitors; ++position)
        money.Pot = RoundMoney(money.Pot + tour.RosterCalcuttaAmount[position], 2);
    money.Fund = hall::PrizeShare(money.Pot, tour.CalcuttaAllotment);

    const hall::PayoutTable table = CalcuttaTable(tour);
    // The range goes by the size of the roster, whether or not every competitor was sold.
    const hall::PayoutRange* range = hall::RangeFor(table, competitors);
    money.HasRange = range != nullptr;
    if (!range)
        return money;
    for (const auto& [group, percent, amount] : hall::SplitFund(table.Shape, *range, money.Fund)) {
        // Everyone in a group gets the same amount: a group of 2 players from place 3 fills
        // elements 3 and 4.
        std::fill_n(money.Prize.begin() + group.FirstPlace, group.Players, amount);
        std::fill_n(money.Percent.begin() + group.FirstPlace, group.Players, percent);
    }
    return money;
}

CalcuttaMoney GetCalcutta(const TourRecord& tour, Prompts& prompts) {
    CalcuttaMoney money = ComputeCalcutta(tour);
    if (!money.HasRange) {
        prompts.Tell("Could not match a player range with the Calcutta payout table.  Please make correction to the "
                     "Calcutta table in use.");
        // Without a range no prizes are set, so the fund is cleared to agree with them; the pot
        // stays.
        money.Fund = 0;
    }
    return money;
}

} // namespace calcutta
