#pragma once

#include "hall/payout_table.h"

#include <QString>

namespace hall {

struct RangeCheck {
    /// The sum ("100.0%"), "N/A" when nobody is paid, or "Space" when a place is skipped.
    QString Caption;
    bool Passed = false;
};

/// A range must pay out the whole fund, or nothing, to places that follow each other from the first.
RangeCheck CheckPer(const TableShape& shape, const PayoutRange& range);

/// No bound is larger than the next.
bool CheckRanges(const PayoutTable& table);

bool IsBalanced(const PayoutTable& table);

} // namespace hall
