/*
 * Sorts a table's rows in place by one column, with a key worked out once for each row, and
 * decides which cells count as numbers.
 */
#include "stats/table.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stats {

std::optional<double> NumberIn(QString cell) {
    bool isNumber = false;
    const double number = cell.replace(DecimalSeparator(), u'.').toDouble(&isNumber);
    // "Nan" is somebody's name.
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

void SortRows(Table& table, int column, bool descending) {
    using SortKey = std::pair<std::optional<double>, QString>;
    std::vector<std::pair<SortKey, Row>> keyed;
    keyed.reserve(table.Rows.size());
    for (Row& row : table.Rows) {
        const QString cell = row.Cells.at(column);
        const std::optional<double> number =
            table.Columns[column].Sorted == Sorting::AsNumbers ? NumberIn(cell) : std::nullopt;
        // An empty optional is less than any number: "10", "--", "9" sort upward as "--", 9, 10,
        // and downward the "--" comes last.
        keyed.emplace_back(SortKey{number, number ? QString() : cell.toCaseFolded()}, std::move(row));
    }
    // Swapping the operands, instead of reversing the result, keeps equal rows in order downward
    // too.
    std::ranges::stable_sort(keyed, [descending](const auto& left, const auto& right) {
        return descending ? right.first < left.first : left.first < right.first;
    });
    std::ranges::transform(keyed, table.Rows.begin(), [](auto& entry) { return std::move(entry.second); });
}

} // namespace stats
