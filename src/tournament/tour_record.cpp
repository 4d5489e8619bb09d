/*
 * Treats one index across many parallel arrays as a roster line: counts, finds, marks, clears and
 * copies such lines. The number of players is stored nowhere; it follows from the sex codes, so
 * the searches stop at the first empty line.
 */
#include "tournament/tour_record.h"

#include "core/levels.h"

#include <numeric>

// The file is this record byte for byte, so a field added, dropped or resized stops the build
// here.
static_assert(RecordSize<TourRecord> == 25696);

namespace {

/// Calls `visit` with a pointer to each member that has one element per roster position.
void ForEachRosterArray(auto&& visit) {
    const auto each = [&](auto... members) { (visit(members), ...); };
    // An array left out here would keep its old value in `ClearPosition` and stay behind in
    // `CopyPosition`. `RosterNumbers` is a grid by row, so both handle it on their own.
    each(&TourRecord::RosterRating, &TourRecord::RosterCalcuttaSplit, &TourRecord::RosterEmailReg,
         &TourRecord::RosterAlias, &TourRecord::RosterPlayerId, &TourRecord::RosterSex, &TourRecord::RosterLevel,
         &TourRecord::RosterPaid, &TourRecord::RosterCalcuttaOwner, &TourRecord::RosterCalcuttaAmount,
         &TourRecord::RosterTickets, &TourRecord::RosterSeeded, &TourRecord::RosterCalcuttaAddress,
         &TourRecord::RosterCalcuttaCity, &TourRecord::RosterCalcuttaContact, &TourRecord::RosterCalcuttaMemo,
         &TourRecord::RosterCalcuttaPaid, &TourRecord::RosterCalcuttaIdCard, &TourRecord::RosterPrizeWon,
         &TourRecord::WheelWon);
}

std::optional<int> FindPosition(const TourRecord& tour, auto&& matches) {
    // Runs upwards, so of duplicates the lowest position is found.
    for (int position = 1, count = RosterCount(tour); position <= count; ++position) {
        if (matches(position))
            return position;
    }
    return std::nullopt;
}

} // namespace

int RosterCount(const TourRecord& tour) {
    int count = 0;
    // The limit is tested first: at 64 the next index would be 65, past the end of the array.
    // Codes M, F, empty, M count as 2.
    while (count < MaxPlayers && tour.RosterSex[count + 1] > SexCode::Empty)
        ++count;
    return count;
}

std::vector<int> RosterPositions(const TourRecord& tour) {
    std::vector<int> positions(RosterCount(tour));
    std::iota(positions.begin(), positions.end(), 1);
    return positions;
}

std::optional<int> PositionOfId(const TourRecord& tour, int id) {
    return FindPosition(tour, [&](int position) { return tour.RosterPlayerId[position] == id; });
}

std::optional<int> PositionOfAlias(const TourRecord& tour, const QString& alias) {
    const QString wanted = TrimBlanks(alias);
    return FindPosition(tour, [&](int position) { return tour.RosterAlias[position].Trimmed() == wanted; });
}

bool IsUntitled(const TourRecord& tour) {
    return IsUntitledName(tour.FileTitle.Raw());
}

bool IsUntitledName(const QString& title) {
    return title.contains("UNTITLED", Qt::CaseInsensitive);
}

QString ShortDrawDate(const TourRecord& tour) {
    return tour.DrawMonth.Trimmed().left(3) + " " + tour.DrawDay.Raw() + "/" + tour.DrawYear.Raw().right(2);
}

bool IsKeptApart(const TourRecord& tour, int position) {
    const std::int16_t id = tour.RosterPlayerId[position];
    // Only the line's own Id# marks it, so bytes that were never written for this mean nothing.
    return id != 0 && tour.RosterNumbers(TourRecord::KeptApart, position) == id;
}

void SetKeptApart(TourRecord& tour, int position, bool apart) {
    // Stores the Id# that the line has now, so the Id# must be set first; a later change of it
    // undoes the mark. A line with Id# 0 can't be marked.
    tour.RosterNumbers(TourRecord::KeptApart, position) = apart ? tour.RosterPlayerId[position] : std::int16_t{0};
}

void ClearPosition(TourRecord& tour, int position) {
    // This also sets the sex code to empty, which ends the roster here: lines after it no longer
    // count until they are moved up.
    ForEachRosterArray([&](auto member) {
        auto& element = (tour.*member)[position];
        if constexpr (requires { element.IsBlank(); })
            element = "";
        else
            element = {};
    });
    // Must follow the loop, which leaves zeros: level 0 is a level of its own, not "unrated".
    tour.RosterRating[position] = NoRating;
    tour.RosterLevel[position] = UnratedLevel;
    for (const int row : {TourRecord::KeptApart, TourRecord::LineUpNumber, TourRecord::FinalPlace})
        tour.RosterNumbers(row, position) = 0;
}

void CopyPosition(const TourRecord& from, int fromPosition, TourRecord& to, int toPosition) {
    // The Id# travels here and its kept-apart mark in the rows below; both are needed for
    // `IsKeptApart` to answer alike at the new position.
    ForEachRosterArray([&](auto member) { (to.*member)[toPosition] = (from.*member)[fromPosition]; });
    for (const int row : {TourRecord::KeptApart, TourRecord::LineUpNumber, TourRecord::FinalPlace})
        to.RosterNumbers(row, toPosition) = from.RosterNumbers(row, fromPosition);
}
