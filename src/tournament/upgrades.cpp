#include "tournament/upgrades.h"

#include "core/version_mark.h"

namespace tournament {

LoserOrder LoserOrderOf(const TourRecord& tour) {
    const QChar letter = tour.FormatRevision.Raw().back();
    return letter > u'N' ? LoserOrder::RevO : letter > u'K' ? LoserOrder::RevL : LoserOrder::Oldest;
}

void Upgrade(TourRecord& tour) {
    if (IsOlderThan(tour.FormatRevision, u'E')) {
        tour.FormatRevision = ".E";
        std::fill(tour.Spare.begin() + 1, tour.Spare.end(), 0);
        tour.GreenFee = tour.ProExtraFee = 0;
        tour.LineUpMode = LineUpMode::AtRandom;
        tour.DrawNote = "";
        for (int position = 1; position <= MaxPlayers; ++position) {
            tour.RosterCalcuttaSplit[position] = false;
            tour.RosterNumbers(TourRecord::LineUpNumber, position) = 0;
        }
    }
    // Later marks stay as they are: they decide the losers' order for as long as the file exists.
    if (IsOlderThan(tour.FormatRevision, u'F')) {
        tour.FormatRevision = ".F";
        tour.BreakWinner = NoBreakWinner;
    }
}

} // namespace tournament
