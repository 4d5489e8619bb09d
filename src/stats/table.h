#pragma once

#include "base/text.h"

#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace stats {

enum class Sorting { AsText, AsNumbers };

struct Column {
    const char* Header;
    /// In twips.
    int Width;
    Sorting Sorted = Sorting::AsText;
    bool InTextDump = true;
};

constexpr int NoKey = -1;

struct Row {
    /// With the blanks that fill them out, which the exports keep.
    QStringList Cells;
    /// What the row stands for, wherever a sort takes it: the index of a file, or an Id#.
    int Key = NoKey;
};

/// What one of the compiler's grids holds.
struct Table {
    std::span<const Column> Columns;
    /// The first line of a text dump whose cells are separated by blanks.
    QString DumpHeader;
    std::vector<Row> Rows;
};

/// Nothing for a cell that holds no number.
std::optional<double> NumberIn(QString cell);

/// Text is compared without regard to case. In a column of numbers, cells that hold none come first, as text. Rows
/// that compare equal keep their order.
void SortRows(Table& table, int column, bool descending);

/// A field of a record at its full width. One that was never written is all blanks.
template <std::size_t Width>
QString AsStored(const Text<Width>& field) {
    return field.Raw().replace(QChar::Null, u' ');
}

} // namespace stats
