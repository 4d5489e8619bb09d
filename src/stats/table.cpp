#include "stats/table.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace stats {
namespace {

using SortKey = std::pair<std::optional<double>, QString>;

SortKey KeyOf(QString cell, Sorting sorting, QChar separator) {
    if (sorting == Sorting::AsNumbers) {
        bool isNumber = false;
        const double number = QString(cell).replace(separator, u'.').toDouble(&isNumber);
        // "Nan" is somebody's name.
        if (isNumber && std::isfinite(number))
            return {number, {}};
    }
    return {std::nullopt, std::move(cell).toCaseFolded()};
}

} // namespace

void SortRows(Table& table, int column, bool descending) {
    const QChar separator = DecimalSeparator();
    std::vector<std::pair<SortKey, Row>> keyed;
    keyed.reserve(table.Rows.size());
    for (Row& row : table.Rows) {
        SortKey key = KeyOf(row.Cells.at(column), table.Columns[column].Sorted, separator);
        keyed.emplace_back(std::move(key), std::move(row));
    }
    std::ranges::stable_sort(keyed, [descending](const auto& left, const auto& right) {
        return descending ? right.first < left.first : left.first < right.first;
    });
    std::ranges::transform(keyed, table.Rows.begin(), [](auto& entry) { return std::move(entry.second); });
}

} // namespace stats
