#pragma once

#include "setup/ui/column.h"
#include "setup/ui/option_group.h"
#include "tournament/app_state.h"

#include <optional>

class QTimer;

namespace toolkit {
class Label;
}

namespace players {

class RosterCard;
class RosterTable;

/// The middle column of the set-up window: the roster, the way it is lined up, and the card of the selected player.
class RosterPanel : public setup::Column {
    Q_OBJECT
public:
    explicit RosterPanel(AppState& state, QWidget* parent = nullptr);

    /// `counter`, at most 40 pixels wide, goes at the end of the totals; `winner` goes under them.
    void AddBreakPool(QWidget* counter, QWidget* winner);

    void SelectPlayer(int id);

    /// Gives a number of the pot to the selected player, or takes his own back.
    void PickNumber(int number);

    /// Shows for a moment that the roster has just been shuffled.
    void ShowShuffle();

signals:
    void RosterListRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MakeLineUpOptions();
    std::optional<int> Selection() const;
    void Remove();
    void Refresh();

    AppState& state_;
    int selectedId_ = 0;
    RosterTable* table_;
    QWidget* removeButton_;
    setup::OptionGroup* modes_;
    toolkit::Label* randomized_ = nullptr;
    QWidget* shuffling_ = nullptr;
    QTimer* shuffleTimer_;
    RosterCard* card_;
    toolkit::Label* noSelection_;
};

} // namespace players
