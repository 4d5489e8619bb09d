#pragma once

#include "calcutta/ui/calcutta_style.h"
#include "calcutta/wagers.h"
#include "hall/payout_table.h"
#include "tournament/app_state.h"

namespace hall {
class PayoutEditor;
}

namespace calcutta {

/// The Calcutta's payout table. Edits are made on a copy, which reaches the tournament through `Store`.
class TableFrame : public Frame {
    Q_OBJECT
public:
    TableFrame(AppState& state, Auction& auction, QWidget* parent);

    void SetEditing(bool editing);
    void ShowNoAllocation(bool shown);

    /// False, and nothing is stored, while the table is unbalanced.
    bool Store();

signals:
    /// "Edit", or "Done".
    void EditClicked();

private:
    void AddTool(const QString& name, int left, int width, const QString& caption, std::function<void()> command);
    void OfferTable(const QString& question, const hall::PayoutTable& table);
    void SetAsHallDefault();

    AppState& state_;
    Auction& auction_;
    hall::PayoutEditor* editor_;
    QPushButton* editButton_;
    QLabel* noAllocation_;
    std::vector<QPushButton*> tools_;
};

} // namespace calcutta
