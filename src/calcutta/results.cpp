/*
 * Turns the final standings into prizes recorded per roster position, and words the champion's
 * result from that record. SettleCalcutta computes the money at each call but records prizes only
 * for a completed tournament.
 */
#include "calcutta/results.h"

#include "base/numbers.h"
#include "bracket/places.h"

namespace calcutta {

void CalcuttaPrizes(TourRecord& tour, const CalcuttaMoney& money, const Standings& standings) {
    std::fill(tour.RosterPrizeWon.begin() + 1, tour.RosterPrizeWon.end(), 0);
    for (int place = 1; place <= PrizePlaces; ++place) {
        // Roster positions start at 1, so 0 can stand for an alias that isn't found.
        const int position = PositionOfAlias(tour, standings[place]).value_or(0);
        // An unsold finisher below first place keeps the 0 set above, even if his place pays.
        if (position > 0 && (place == 1 || tour.RosterCalcuttaAmount[position] > 0))
            tour.RosterPrizeWon[position] = money.Prize[place];
    }
}

CalcuttaMoney SettleCalcutta(TourRecord& tour, Prompts& prompts) {
    const CalcuttaMoney money = GetCalcutta(tour, prompts);
    if (tour.State == TournamentState::Completed)
        CalcuttaPrizes(tour, money, bracket::GetStandings(tour));
    return money;
}

QString WinnerLine(const TourRecord& tour, const QString& champion) {
    // The prize is read from the record and not computed, so CalcuttaPrizes must have run before.
    const int position = PositionOfAlias(tour, champion).value_or(0);
    if (position == 0 || tour.RosterPrizeWon[position] <= 0)
        return {};
    const QString prize = FormatMoney(tour.RosterPrizeWon[position]);
    if (tour.RosterCalcuttaAmount[position] <= 0)
        return "Calcutta winner: Not auctionned / Unclaimed prize: " + prize;
    return "Calcutta winner: " + tour.RosterCalcuttaOwner[position].Trimmed() + " / Prize: " + prize;
}

} // namespace calcutta
