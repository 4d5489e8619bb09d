#pragma once

#include "base/prompts.h"
#include "hall/payout_cells.h"
#include "hall/payout_simulation.h"

#include <QWidget>

#include <optional>

class QKeyEvent;

namespace toolkit {
class EntryField;
class Label;
} // namespace toolkit

namespace hall {

/// A payout table as a grid whose cells are edited in place, with the check of each range underneath. It works on
/// its own copy of the table, and is as tall as that needs.
class PayoutEditor : public QWidget {
    Q_OBJECT
public:
    /// The grid has columns for `ranges` ranges, whether or not the table uses them all.
    PayoutEditor(int ranges, Color ink, Prompts& prompts, QWidget* parent);

    void LoadTable(PayoutTable table);
    const PayoutTable& Table() const { return table_; }

    /// Shows amounts in place of the percentages, until the next `LoadTable`.
    void ShowAmounts(ExampleAmounts amounts);

    void SetEditable(bool editable);
    /// Commits and hides the box that is open on a cell.
    void CloseBox();

    static QRect CellRect(PayoutCell cell);

signals:
    void Edited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetUpBox(toolkit::EntryField* box, Color color);
    toolkit::EntryField* BoxFor(PayoutCell cell) const;
    void OpenBox(PayoutCell cell);
    bool FollowArrow(const QKeyEvent& key);
    void ShowChecks();
    int Groups() const { return static_cast<int>(table_.Shape.Groups.size()); }

    int ranges_;
    Color ink_;
    PayoutTable table_;
    std::optional<ExampleAmounts> amounts_;
    bool editable_ = true;
    std::optional<PayoutCell> openCell_;

    toolkit::EntryField* boundBox_;
    toolkit::EntryField* percentBox_;
    toolkit::Label* boundsError_;
    std::vector<toolkit::Label*> checks_;
};

} // namespace hall
