/*
 * Decides whether a payout table can be used. CheckPer judges one column and supplies its caption,
 * CheckRanges judges the order of the bounds, and IsBalanced needs both to pass.
 */
#include "hall/payout_checks.h"

#include "base/money.h"
#include "hall/payout_cells.h"

#include <algorithm>

namespace hall {

RangeCheck CheckPer(const TableShape& shape, const PayoutRange& range) {
    // Whole tenths add up exactly, where 40.1 + 32.2 + 27.7 would miss 100.
    constexpr double WholeFund = 1000;
    double tenths = 0;
    bool skipped = false;
    for (std::size_t group = 0; group < shape.Groups.size(); ++group) {
        if (range.Percents[group] <= 0)
            skipped = true;
        else if (skipped)
            return {"Space", false};
        else
            tenths += RoundMoney(range.Percents[group] * 10) * shape.Groups[group].Players;
    }
    if (tenths == 0)
        return {"N/A", true};
    return {PercentText(tenths / 10), tenths == WholeFund};
}

bool CheckRanges(const PayoutTable& table) {
    // Equal bounds pass too: 8, 8, 16 counts as sorted, and RangeFor then picks the first 8.
    return std::ranges::is_sorted(table.Ranges, {}, &PayoutRange::Bound);
}

bool IsBalanced(const PayoutTable& table) {
    return CheckRanges(table) && std::ranges::all_of(table.Ranges, [&](const PayoutRange& range) {
               return CheckPer(table.Shape, range).Passed;
           });
}

} // namespace hall
