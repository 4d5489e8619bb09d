/*
 * Builds the rows of two tables from a compiled tournament: the results of one tournament, and one
 * player's history over several. Both end in the same payout cells, made by PayoutCells, and
 * differ in what stands before them. Places, points and winnings come from CompiledTour, while
 * names are looked up in the player file.
 */
#include "stats/result_rows.h"

#include "base/numbers.h"

namespace stats {
namespace {

using enum Sorting;

// The grid sorts its columns 2 to 5 and 8 as numbers, whichever of the two tables it shows.
// clang-format off
constexpr Column ResultColumns[]{
    {"Place", 885},
    {"Player", 1080}, {"Full name", 1515, AsNumbers}, {"Level", 450, AsNumbers}, {"ID#", 375, AsNumbers},
    {"Fee Prize", 780, AsNumbers}, {"Calc Prize", 720}, {"Total Payout", 855},
    {"Owner", 1605, AsNumbers}, {"Split", 345}, {"Owner Payout", 945}};

// Four cells for the event come before the ten of PayoutCells, where the results have one. A cell
// added there needs a column in both lists, at the same place.
constexpr Column HistoryColumns[]{
    {"Tournament", 825}, {"Date", 840}, {"Place", 885, AsNumbers}, {"Points", 465, AsNumbers},
    {"Player", 1080, AsNumbers}, {"Full name", 1515, AsNumbers}, {"Level", 450}, {"ID#", 375},
    {"Fee Prize", 780, AsNumbers}, {"Calc Prize", 720}, {"Total Payout", 855},
    {"Owner", 1605}, {"Split", 345}, {"Owner Payout", 945}};
// clang-format on

constexpr auto ResultsDumpHeader = " Place     Alias    ID # FeePrize CalPrize   Payout Owner           S OwnerPayout";
constexpr auto HistoryDumpHeader =
    " Tournament      Date      Place     Pts  Alias    ID #   Prize    Payout    Total Owner           S OwnerPayout";

constexpr int NameWidth = 15;

// Pads to a fixed width so that amounts line up in the spaced dump: 12.5 becomes "12.50" with
// three spaces before it.
QString Amount(double amount, QStringView pattern = u"0.00") {
    constexpr int AmountWidth = 8;
    return AlignRight(FormatNumber(amount, pattern), AmountWidth);
}

/// From "Player" to "Owner Payout".
QStringList PayoutCells(const AppState& state, const CompiledTour& compiled, int position) {
    const TourRecord& tour = compiled.Tour();
    // The total leaves out the owner's share: a fee prize of 50 and a split Calcutta prize of 100
    // give the player 50 + 50 = 100.00 and the owner 50.00.
    const Winnings winnings = compiled.WinningsOf(position);
    const auto& owner = tour.RosterCalcuttaOwner[position];
    const auto split = tour.RosterCalcuttaSplit[position] ? "Y" : "N";
    // The name follows the binding but the ID# is the roster's own, so a line kept apart from its
    // record shows "N/A" beside its number.
    return {AsStored(tour.RosterAlias[position]),
            PlayerFullName(state.players, compiled.PlayerId(position)),
            QString::number(tour.RosterRating[position]),
            FormatNumber(tour.RosterPlayerId[position], u"0000"),
            Amount(winnings.FeePrize),
            Amount(winnings.CalcuttaShare),
            Amount(winnings.FeePrize + winnings.CalcuttaShare, u"00.00"),
            owner.IsBlank() ? "-" : AsStored(owner).left(NameWidth),
            tour.RosterCalcuttaAmount[position] > 0 ? split : "-",
            Amount(winnings.OwnerShare)};
}

} // namespace

Table TourResults(const AppState& state, const CompiledTour& compiled) {
    Table results{ResultColumns, ResultsDumpHeader, {}};
    for (const int position : compiled.Ranking())
        results.Rows.push_back({QStringList{compiled.PlaceLabel(position)} + PayoutCells(state, compiled, position)});
    return results;
}

Table EmptyHistory() {
    return {HistoryColumns, HistoryDumpHeader, {}};
}

Row HistoryRow(const AppState& state, const CompiledTour& compiled, int position) {
    const TourRecord& tour = compiled.Tour();
    // The position need not have been placed: such a row has an empty place and "0000" points.
    const QStringList event{AsStored(tour.TourName).left(NameWidth), ShortDrawDate(tour), compiled.PlaceLabel(position),
                            FormatNumber(compiled.Points(state.myhall, position), u"0000")};
    return {event + PayoutCells(state, compiled, position)};
}

} // namespace stats
