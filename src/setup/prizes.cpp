/*
 * Works out the purse of a tournament and how it is split over the places. `Reckon` counts the
 * players who owe the pro fee, adds up the registrations, derives the purse and has `PayoutLines`
 * divide it. Both `PrizesOf` overloads share it and differ only in how they decide who is a pro.
 * Results are computed anew on each call and nothing is stored in the tournament.
 */
#include "setup/prizes.h"

#include "base/money.h"
#include "base/numbers.h"
#include "hall/payout_table.h"
#include "setup/ratings.h"

#include <algorithm>
#include <array>

namespace setup {
namespace {

// Indexed by place group, so a single elimination shape may have at most five groups and a double
// one eight.
constexpr std::array SinglePlaces{"1st place", "2nd place", "3rd - 4th", "5 to 8th", "9 to 16th"};
constexpr std::array DoublePlaces{"1st place", "2nd place", "3rd place", "4th place",
                                  "5th - 6th", "7th - 8th", "9 to 12th", "13 to 16th"};

Prizes Reckon(const TourRecord& tour, const auto& paysProFee) {
    const int players = RosterCount(tour);
    int pros = 0;
    // Without a pro fee the loop ends at once, which spares a look at each player's
    // classification.
    for (int position = 1; position <= players && tour.ProExtraFee != 0; ++position)
        pros += paysProFee(position);

    // 20 players at 25 with 3 pros at 10 extra give 530. A negative entry fee counts as 0.
    const double registrations = RoundMoney(players * std::max(0.0, tour.EntryFee) + pros * tour.ProExtraFee, 2);
    const double purse = Purse(tour, registrations);
    return {.Registrations = registrations,
            .Added = IsBarMatched(tour) ? registrations : tour.AddedMoney,
            .Purse = purse,
            .Lines = PayoutLines(tour, players, purse)};
}

} // namespace

QString PayoutLine::AmountText() const {
    return Paid ? FormatMoney(Amount) : "N/A";
}

QString PayoutLine::PercentText() const {
    if (!Paid)
        return "N/A";
    // A paid line with 0 percent shows a blank, not "0.0%".
    return Percent > 0 ? FormatNumber(Percent, u"##0.0") + "%" : QString();
}

double Prizes::PrizeOf(int placeGroup) const {
    // With eight lines, group 3 reads element 2, while groups 0 and 9 give 0.
    return placeGroup >= 1 && placeGroup <= std::ssize(Lines) ? Lines[placeGroup - 1].Amount : 0;
}

Prizes PrizesOf(const AppState& state) {
    return Reckon(state.mytour, [&](int position) { return PaysProFee(state, position); });
}

Prizes PrizesOf(const TourRecord& tour) {
    return Reckon(tour, [&](int position) { return StoredClassification(tour, position).Pro; });
}

double Purse(const TourRecord& tour, double registrations) {
    // Matched money passes through the percentage too: registrations of 530 at 90 percent give
    // 954. Unmatched, with 200.50 added, they give 477 + 200.50 = 677.50.
    if (IsBarMatched(tour))
        return hall::PrizeShare(2 * registrations, tour.PrizePercent);
    return RoundMoney(hall::PrizeShare(registrations, tour.PrizePercent) + tour.AddedMoney, 2);
}

double ExamplePrize(const TourRecord& tour, double percent, double players) {
    const double purse = hall::PrizeShare(tour.EntryFee * players, tour.PrizePercent) + tour.AddedMoney;
    // A fee of 20, 32 players, 100 percent and 160 added make 800, of which 25 percent is 200.
    return hall::PrizeShare(purse, percent);
}

std::vector<PayoutLine> PayoutLines(const TourRecord& tour, int players, double purse) {
    const hall::PayoutTable table = hall::StandardTable(tour.PayoutTable, tour.IsSingle());
    const hall::PayoutRange paysNobody{.Percents = {0}};
    const hall::PayoutRange* range = hall::RangeFor(table, players);
    const std::vector<hall::GroupPrize> prizes = hall::SplitFund(table.Shape, range ? *range : paysNobody, purse);

    std::vector<PayoutLine> lines;
    for (std::size_t group = 0; group < table.Shape.Groups.size(); ++group) {
        // `SplitFund` may return fewer prizes than there are groups; the groups left over still
        // get a line, marked unpaid.
        const bool paid = group < prizes.size();
        lines.push_back({.Place = tour.IsSingle() ? SinglePlaces[group] : DoublePlaces[group],
                         .Players = table.Shape.Groups[group].Players,
                         .Paid = paid,
                         .Amount = paid ? prizes[group].Amount : 0,
                         .Percent = paid ? prizes[group].Percent : 0});
    }
    return lines;
}

} // namespace setup
