#include "calcutta/results.h"

#include "base/numbers.h"

namespace calcutta {

int PositionOf(const TourRecord& tour, const QString& alias) {
    int position = RosterCount(tour);
    while (position > 0 && tour.RosterAlias[position].Trimmed() != alias.trimmed())
        --position;
    return position;
}

void CalcuttaPrizes(TourRecord& tour, const CalcuttaMoney& money, const Standings& standings) {
    std::fill(tour.RosterPrizeWon.begin() + 1, tour.RosterPrizeWon.end(), 0);
    for (int place = 1; place <= PrizePlaces; ++place) {
        const int position = PositionOf(tour, standings[place]);
        if (position > 0 && (place == 1 || tour.RosterCalcuttaAmount[position] > 0))
            tour.RosterPrizeWon[position] = money.Prize[place];
    }
}

QString WinnerLine(const TourRecord& tour, const QString& champion) {
    const int position = PositionOf(tour, champion);
    if (position == 0 || tour.RosterPrizeWon[position] <= 0)
        return {};
    const QString prize = FormatMoney(tour.RosterPrizeWon[position]);
    if (tour.RosterCalcuttaAmount[position] <= 0)
        return "Calcutta winner: Not auctionned / Unclaimed prize: " + prize;
    return "Calcutta winner: " + tour.RosterCalcuttaOwner[position].Trimmed() + " / Prize: " + prize;
}

} // namespace calcutta
