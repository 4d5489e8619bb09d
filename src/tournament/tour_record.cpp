#include "tournament/tour_record.h"

#include "core/levels.h"

static_assert(RecordSize<TourRecord> == 25696);

namespace {

/// Calls `visit` with a pointer to each member that has one element per roster position.
void ForEachRosterArray(auto&& visit) {
    const auto each = [&](auto... members) { (visit(members), ...); };
    each(&TourRecord::RosterRating, &TourRecord::RosterCalcuttaSplit, &TourRecord::RosterEmailReg,
         &TourRecord::RosterAlias, &TourRecord::RosterPlayerId, &TourRecord::RosterSex, &TourRecord::RosterLevel,
         &TourRecord::RosterPaid, &TourRecord::RosterCalcuttaOwner, &TourRecord::RosterCalcuttaAmount,
         &TourRecord::RosterTickets, &TourRecord::RosterSeeded, &TourRecord::RosterCalcuttaAddress,
         &TourRecord::RosterCalcuttaCity, &TourRecord::RosterCalcuttaContact, &TourRecord::RosterCalcuttaMemo,
         &TourRecord::RosterCalcuttaPaid, &TourRecord::RosterCalcuttaIdCard, &TourRecord::RosterPrizeWon,
         &TourRecord::WheelWon);
}

} // namespace

int RosterCount(const TourRecord& tour) {
    int count = 0;
    while (count < MaxPlayers && tour.RosterSex[count + 1] > SexCode::Empty)
        ++count;
    return count;
}

bool IsUntitled(const TourRecord& tour) {
    return tour.FileTitle.Raw().contains("UNTITLED", Qt::CaseInsensitive);
}

QString ShortDrawDate(const TourRecord& tour) {
    return tour.DrawMonth.Trimmed().left(3) + " " + tour.DrawDay.Raw() + "/" + tour.DrawYear.Raw().right(2);
}

void ClearPosition(TourRecord& tour, int position) {
    ForEachRosterArray([&](auto member) {
        auto& element = (tour.*member)[position];
        if constexpr (requires { element.IsBlank(); })
            element = "";
        else
            element = {};
    });
    tour.RosterRating[position] = NoRating;
    tour.RosterLevel[position] = UnratedLevel;
    tour.RosterNumbers(TourRecord::LineUpNumber, position) = 0;
    tour.RosterNumbers(TourRecord::FinalPlace, position) = 0;
}

void CopyPosition(const TourRecord& from, int fromPosition, TourRecord& to, int toPosition) {
    ForEachRosterArray([&](auto member) { (to.*member)[toPosition] = (from.*member)[fromPosition]; });
    for (const int row : {TourRecord::LineUpNumber, TourRecord::FinalPlace})
        to.RosterNumbers(row, toPosition) = from.RosterNumbers(row, fromPosition);
}
