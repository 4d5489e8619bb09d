#pragma once

#include "setup/ui/section.h"

namespace setup {

/// The shuffle picture and the number of sequences made so far. Either one draws the break pool's tickets.
class BreakDrawButtons : public Section {
    Q_OBJECT
public:
    BreakDrawButtons(AppState& state, QWidget* parent);

signals:
    /// The number of tickets to draw has yet to be typed.
    void TicketCountNeeded();
    /// There is a new sequence to show.
    void Generated();

private:
    void Draw();
    void Refresh() override;

    toolkit::Label* count_;
};

/// Records who won the break pool. It is there only once a tournament with a break pool has been drawn.
class BreakWinnerPanel : public Section {
    Q_OBJECT
public:
    BreakWinnerPanel(AppState& state, QWidget* parent);

private:
    void ToggleList();
    void ShowList(bool shown);
    void Refresh() override;

    toolkit::Label* winner_;
    QComboBox* candidates_;
};

} // namespace setup
