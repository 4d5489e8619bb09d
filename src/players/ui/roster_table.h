#pragma once

#include "tournament/app_state.h"

#include <QWidget>

#include <optional>

namespace toolkit {
class Label;
}

namespace players {

class PickList;

/// The roster's lines, between their column heads and their totals.
class RosterTable : public QWidget {
    Q_OBJECT
public:
    RosterTable(AppState& state, QWidget* parent);

    void Show(std::optional<int> selectedPosition);

    /// `counter` goes at the end of the totals, `winner` under them.
    void AddBreakPool(QWidget* counter, QWidget* winner);

signals:
    void Picked(int position);
    void RosterListRequested();

private:
    QWidget* MakeTotals();

    AppState& state_;
    QStringList lines_;
    PickList* list_;
    QWidget* totals_ = nullptr;
    toolkit::Label* calcutta_ = nullptr;
    toolkit::Label* tickets_ = nullptr;
    toolkit::Label* balance_ = nullptr;
};

} // namespace players
