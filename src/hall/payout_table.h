#pragma once

#include "core/hall_record.h"

#include <span>
#include <vector>

namespace hall {

/// Final places that win the same prize.
struct PlaceGroup {
    const char* Label;
    int FirstPlace;
    int Players;
};

/// What a kind of payout table consists of, and where a record's grid holds it.
struct TableShape {
    std::span<const PlaceGroup> Groups;
    int Ranges = 0;
    /// The grid's row of bounds; the place groups follow it.
    int BoundRow = 1;
};

/// The grid column of a table's first range.
constexpr int FirstRangeColumn = 2;

/// Mixed knock-out pays like double elimination, so `single` tells the two shapes of each kind apart.
TableShape StandardShape(bool single);
TableShape CalcuttaShape(bool single);

/// One column of a payout table.
struct PayoutRange {
    /// The largest field that the column serves.
    double Bound = 0;
    /// By place group: the percentage of the fund that each of its players wins.
    std::vector<double> Percents;

    bool operator==(const PayoutRange&) const = default;
};

/// A copy of one table of a record. Ranges and place groups count from 0.
struct PayoutTable {
    TableShape Shape;
    std::vector<PayoutRange> Ranges;
};

PayoutTable ReadTable(const auto& grid, const TableShape& shape) {
    PayoutTable table{shape, {}};
    for (int column = FirstRangeColumn; column < FirstRangeColumn + shape.Ranges; ++column) {
        PayoutRange& range = table.Ranges.emplace_back();
        range.Bound = grid(shape.BoundRow, column);
        for (int row = 1; row <= std::ssize(shape.Groups); ++row)
            range.Percents.push_back(grid(shape.BoundRow + row, column));
    }
    return table;
}

void WriteTable(const PayoutTable& table, auto& grid) {
    for (int column = FirstRangeColumn; const PayoutRange& range : table.Ranges) {
        int row = table.Shape.BoundRow;
        grid(row, column) = range.Bound;
        for (const double percent : range.Percents)
            grid(++row, column) = percent;
        ++column;
    }
}

/// From the hall's `dbltable` or a tournament's `PayoutTable`.
PayoutTable StandardTable(const PayoutGrid& grid, bool single);

/// The first range that serves a field of `players`; null when none does.
const PayoutRange* RangeFor(const PayoutTable& table, int players);

/// What each player of a place group wins.
struct GroupPrize {
    PlaceGroup Group;
    double Percent = 0;
    double Amount = 0;
};

/// The paid place groups, from first place down to the last before a percentage of 0. Prizes are whole amounts, and
/// first place takes or gives whatever makes them add up to `fund`. It is always there: when the range pays nobody,
/// its `Percent` is 0 and it wins the whole fund.
std::vector<GroupPrize> SplitFund(const TableShape& shape, const PayoutRange& range, double fund);

/// `percent` of `total`, without its cents.
double PrizeShare(double total, double percent);

} // namespace hall
