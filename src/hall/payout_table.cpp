/*
 * Defines the place groups of the payout tables and turns a fund into prizes. A shape says which
 * rows and columns of a record's grid make up a table, StandardTable copies them out, RangeFor
 * picks the column for a field and SplitFund divides the money by it.
 */
#include "hall/payout_table.h"

#include "base/money.h"

#include <algorithm>
#include <array>

namespace hall {

namespace {

// Shapes hold spans into these arrays, which last as long as the program, so shapes can be copied
// freely. The Players of each array add up to 16, and FirstPlace follows from the groups before
// it.
constexpr auto DoubleGroups = std::to_array<PlaceGroup>({{"1st", 1, 1},
                                                         {"2nd", 2, 1},
                                                         {"3rd", 3, 1},
                                                         {"4th", 4, 1},
                                                         {"5th & 6th", 5, 2},
                                                         {"7th & 8th", 7, 2},
                                                         {"9 to 12th", 9, 4},
                                                         {"13 to 16th", 13, 4}});
constexpr auto SingleGroups = std::to_array<PlaceGroup>(
    {{"1st", 1, 1}, {"2nd", 2, 1}, {"3rd & 4th", 3, 2}, {"5 to 8th", 5, 4}, {"9 to 16th", 9, 8}});

} // namespace

TableShape StandardShape(bool single) {
    // Both standard tables live in one grid: the double table has its bounds in row 1, and the
    // single one starts after SinglePayoutOffset rows.
    return single ? TableShape{.Groups = SingleGroups, .Ranges = 5, .BoundRow = SinglePayoutOffset + 1}
                  : TableShape{.Groups = DoubleGroups, .Ranges = 7};
}

TableShape CalcuttaShape(bool single) {
    // A Calcutta pays down to 8th place.
    return single ? TableShape{.Groups = std::span(SingleGroups).first(4), .Ranges = 5}
                  : TableShape{.Groups = std::span(DoubleGroups).first(6), .Ranges = 5};
}

PayoutTable StandardTable(const PayoutGrid& grid, bool single) {
    return ReadTable(grid, StandardShape(single));
}

const PayoutRange* RangeFor(const PayoutTable& table, int players) {
    // Relies on ascending bounds, as CheckRanges demands. With bounds 8, 16 and 32, a field of 9
    // gets the second range.
    const auto found =
        std::ranges::find_if(table.Ranges, [&](const PayoutRange& range) { return players <= range.Bound; });
    return found == table.Ranges.end() ? nullptr : &*found;
}

std::vector<GroupPrize> SplitFund(const TableShape& shape, const PayoutRange& range, double fund) {
    std::vector<GroupPrize> prizes;
    for (std::size_t group = 0; group < shape.Groups.size() && range.Percents[group] > 0; ++group) {
        const double percent = range.Percents[group];
        prizes.push_back({shape.Groups[group], percent, RoundMoney(percent / 100 * fund)});
    }
    // Besides giving the fund a taker, this keeps the list from being empty, which subspan(1) and
    // front() below require.
    if (prizes.empty())
        prizes.push_back({shape.Groups.front()});

    // First place's own rounded amount is replaced by the remainder. For 50, 30 and 10 in the
    // single table and a fund of 333, second gets 100, third and fourth 33 each, and first 333 -
    // 100 - 66 = 167.
    double rest = fund;
    for (const GroupPrize& prize : std::span(prizes).subspan(1))
        rest -= prize.Amount * prize.Group.Players;
    prizes.front().Amount = RoundMoney(rest, 2);
    return prizes;
}

double PrizeShare(double total, double percent) {
    // Cents are cut, not rounded: 85% of 250 is 212.5 and gives 212.
    return TruncateMoney(percent / 100 * total);
}

} // namespace hall
