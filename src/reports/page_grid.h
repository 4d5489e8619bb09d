#pragma once

#include "reports/print_target.h"

namespace reports {

/// A ruled table of equal cells, one pixel apart. Rows and columns count from 1.
struct PageGrid {
    PagePoint Origin;
    int Rows = 0;
    int Columns = 0;
    TwipsSize Cell{615, 225};

    /// The top left corner of a cell's inside.
    PagePoint CellAt(int row, int column) const;
};

/// The box, in the target's fill, and the black rules between the cells.
void PrintRuling(PrintTarget& target, const PageGrid& grid);

/// Centres a text across a cell, `drop` twips below its top, in the current font.
void PrintCell(PrintTarget& target, const PageGrid& grid, int row, int column, const QString& text, double drop = 0);

} // namespace reports
