#pragma once

#include "hall/payout_table.h"

#include <QString>

// A payout table as a grid of cells: what they read, which can be edited, and how the arrow keys move among them.

namespace hall {

struct PayoutCell {
    static constexpr int BoundRow = -1;

    int Range = 0;
    /// A place group, or `BoundRow`.
    int Row = 0;

    bool IsBound() const { return Row == BoundRow; }
    bool operator==(const PayoutCell&) const = default;
};

enum class Arrow { Left, Right, Up, Down };

/// "47.0%".
QString PercentText(double percent);

/// "<= 16" or "47.0%"; empty for 0.
QString CellText(const PayoutTable& table, PayoutCell cell);
/// The same without the signs, for the box that edits it.
QString EditText(const PayoutTable& table, PayoutCell cell);
/// A bound is a whole number up to the largest field; a percentage keeps one decimal.
void StoreCell(PayoutTable& table, PayoutCell cell, const QString& typed);

/// Any cell of the table but the last bound, which makes sure that every field has a range.
bool IsEditable(const TableShape& shape, PayoutCell cell);
/// The editable cell that an arrow key leads to, round the edges.
PayoutCell Neighbour(const TableShape& shape, PayoutCell cell, Arrow arrow);

} // namespace hall
