/*
 * Shows a table through a model that keeps a copy of it, and passes clicks on as signals without
 * acting on them. Each Show replaces the whole copy, which makes the view forget its selection, so
 * the selected row's key is noted before and looked up again after. Column widths are fitted anew
 * each time, with the old widths as the lower limit while the columns stay the same.
 */
#include "stats/ui/grid_view.h"

#include "base/twips.h"
#include "toolkit/theme.h"

#include <QHeaderView>

#include <algorithm>

namespace stats {

using namespace toolkit;

namespace {

constexpr Typeface CellType{.Points = 7.5};
constexpr int RowHeight = 15;
/// Columns are fitted to the first rows only: the player database may have thousands.
constexpr int RowsMeasured = 50;

} // namespace

class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const Table& Shown() const { return table_; }

    void Show(const Table& table) {
        // The copy may change only between these two calls. They tell the view that its indexes
        // are void, and the selection goes with them.
        beginResetModel();
        table_ = table;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        // A valid parent is a cell, and cells have no children in a flat table.
        return parent.isValid() ? 0 : static_cast<int>(table_.Rows.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(table_.Columns.size());
    }

    /// A cell of the table; a view asks for the current one even when there is none.
    bool Holds(const QModelIndex& index) const {
        // The order matters: the row has to be known to exist before its cells are counted. The
        // column is checked against the row's own cells, which may be fewer than the table's
        // columns.
        return index.isValid() && index.model() == this && index.row() < rowCount({}) &&
               index.column() < static_cast<int>(table_.Rows[index.row()].Cells.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!Holds(index))
            return {};
        // Display drops the blanks, but the alignment below looks at the stored cell: "  07" is
        // shown as "07" and stands at the right.
        const QString& cell = table_.Rows[index.row()].Cells[index.column()];
        if (role == Qt::DisplayRole)
            return cell.trimmed();
        if (role != Qt::TextAlignmentRole)
            return {};
        // Numbers stand at the right, and so does a cell that is filled out in front.
        const bool right = cell.startsWith(u' ') || NumberIn(cell);
        return (Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount({}))
            return {};
        return QString(table_.Columns[section].Header);
    }

private:
    Table table_;
};

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    // This also creates the selection model that Show relies on.
    setModel(model_);
    setFont(ToQFont(CellType));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setWordWrap(false);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(RowHeight);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView* header = horizontalHeader();
    header->setFont(ToQFont(CellType));
    header->setFixedHeight(RowHeight + 3);
    header->setMinimumSectionSize(RowHeight);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    // sizeHintForColumn, on which FitColumns depends, measures no more rows than this.
    header->setResizeContentsPrecision(RowsMeasured);
    verticalHeader()->setResizeContentsPrecision(RowsMeasured);

    connect(header, &QHeaderView::sectionClicked, this, &GridView::HeaderClicked);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // A copy, since whoever hears of it shows another table.
        if (model_->Holds(index))
            emit RowClicked(Row(model_->Shown().Rows[index.row()]));
    });
}

void GridView::Show(const Table& table) {
    // This and the next two lines ask about the old table, so they must come before the model
    // takes the new one.
    const QModelIndexList selected = selectionModel()->selectedRows();
    const int key = selected.isEmpty() ? NoKey : model_->Shown().Rows[selected.front().row()].Key;
    // Two tables have the same columns when their spans start at the same array; the contents are
    // not compared. Before the first Show there is no array, so the preset widths apply.
    const bool sameColumns = table.Columns.data() == model_->Shown().Columns.data();
    model_->Show(table);
    FitColumns(sameColumns);

    const auto row = std::ranges::find(table.Rows, key, &Row::Key);
    // Rows without a key all carry NoKey, so the search could find one of them although nothing
    // was selected. A key that is no longer in the table leaves nothing selected.
    if (key != NoKey && row != table.Rows.end()) {
        selectionModel()->select(model_->index(static_cast<int>(row - table.Rows.begin()), 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void GridView::FitColumns(bool onlyWiden) {
    for (int index = 0; const Column& column : model_->Shown().Columns) {
        // While the columns stay the same none gets narrower, even one that the operator has
        // widened. At 60 pixels, hints of 45 and 50 leave it at 60, and a hint of 72 makes it 72.
        const int least = onlyWiden ? columnWidth(index) : ToPixels(column.Width);
        setColumnWidth(index, std::max({least, sizeHintForColumn(index), horizontalHeader()->sectionSizeHint(index)}));
        ++index;
    }
}

} // namespace stats
