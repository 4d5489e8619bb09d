#pragma once

#include "stats/table.h"

#include <QTableView>

namespace stats {

class GridModel;

/// Shows a table as it was at the last `Show`, so that the table may change while a message is on screen.
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent);

    /// The selected row stays selected, wherever it has gone.
    void Show(const Table& table);

signals:
    void HeaderClicked(int column);
    void RowClicked(const stats::Row& row);

private:
    void FitColumns(bool onlyWiden);

    GridModel* model_;
};

} // namespace stats
