/*
 * Turns row and column numbers into page positions, for drawing a table's rules and centring texts
 * in its cells. Corner is the base of it all, so rules and texts stay aligned when a grid's origin
 * or cell size changes.
 */
#include "reports/page_grid.h"

namespace reports {
namespace {

constexpr int Gap = TwipsPerPixel;

/// Where the rules above and left of a cell meet.
PagePoint Corner(const PageGrid& grid, int row, int column) {
    // One cell and one rule per step: with cells 615 wide, column 3 starts 2 * (615 + Gap) right
    // of the origin.
    return {grid.Origin.X + (column - 1) * (grid.Cell.Width + Gap),
            grid.Origin.Y + (row - 1) * (grid.Cell.Height + Gap)};
}

} // namespace

PagePoint PageGrid::CellAt(int row, int column) const {
    const PagePoint corner = Corner(*this, row, column);
    return {corner.X + Gap, corner.Y + Gap};
}

void PrintRuling(PrintTarget& target, const PageGrid& grid) {
    // The corner of the cell just past the last row and column closes the box.
    const PagePoint end = Corner(grid, grid.Rows + 1, grid.Columns + 1);
    target.Box(grid.Origin, end);
    // Starts at 2 because the box already draws the outer edge.
    for (int column = 2; column <= grid.Columns; ++column) {
        const double x = Corner(grid, 1, column).X;
        target.Line({x, grid.Origin.Y + Gap}, {x, end.Y}, Black);
    }
    for (int row = 2; row <= grid.Rows; ++row) {
        const double y = Corner(grid, row, 1).Y;
        target.Line({grid.Origin.X + Gap, y}, {end.X, y}, Black);
    }
}

void PrintCell(PrintTarget& target, const PageGrid& grid, int row, int column, const QString& text, double drop) {
    const PagePoint cell = grid.CellAt(row, column);
    // A text wider than the cell makes the offset negative and overhangs both sides equally;
    // nothing is clipped here.
    target.Print(text, {cell.X + (grid.Cell.Width - target.TextWidth(text)) / 2, cell.Y + drop});
}

} // namespace reports
