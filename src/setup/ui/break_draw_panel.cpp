/*
 * Holds two parts of the break pool's user interface: the buttons that generate the draw and the
 * panel that records the winner. The first passes the outcome of `RandoBreak` on as signals. The
 * second shows either the winner's name or the list to choose from, and appears only for a drawn
 * tournament with a break pool.
 */
#include "setup/ui/break_draw_panel.h"

#include "setup/break_draw.h"
#include "setup/break_pool.h"

#include <algorithm>

namespace setup {

using namespace toolkit;

BreakDrawButtons::BreakDrawButtons(AppState& state, QWidget* parent) : Section("BreakDraw", state, parent) {
    // Shared by the picture and the counter, so a click on either does the same.
    const auto draw = [this] { Run("RandoBreak", [this] { Draw(); }); };
    auto* shuffle = Make<PictureButton>("Image3", this, "shuffle");
    shuffle->setFixedSize(RowHeight, RowHeight);
    shuffle->setToolTip("Shuffle and generate Break pool listing");
    connect(shuffle, &QAbstractButton::clicked, this, draw);

    count_ = Figure("lblBC", 0);
    count_->setToolTip("Click to generate the break pool sequence / Also indicates how many times the sequence has "
                       "been generated.");
    count_->OnClick(draw);

    DropMargins();
    AddRow({shuffle, count_});
}

void BreakDrawButtons::Draw() {
    // An outcome other than these two emits nothing.
    const BreakDraw outcome = RandoBreak(state_);
    if (outcome == BreakDraw::LacksTicketCount)
        emit TicketCountNeeded();
    else if (outcome == BreakDraw::Generated)
        emit Generated();
}

void BreakDrawButtons::Refresh() {
    count_->setText(QString::number(tour_.BreakDrawCount));
}

BreakWinnerPanel::BreakWinnerPanel(AppState& state, QWidget* parent) : Section("PicBreak", state, parent) {
    auto* ticket = Make<Picture>("Image5", this, "break-ticket");
    ticket->setFixedSize(25, RowHeight);
    winner_ = Figure("lblBreakWin", 0);
    candidates_ = List("cmbBreak", {}, [this](int index) {
        tour_.BreakWinner = candidates_->itemText(index);
        // The list closes before the signal goes out, so listeners find the name showing again.
        ShowList(false);
        emit state_.TourChanged();
    });
    candidates_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* toggle = Make<PictureButton>("ImaBreak", this, "break-list");
    toggle->setFixedSize(RowHeight, RowHeight);
    connect(toggle, &QAbstractButton::clicked, this, [this] { Run("ImaBreak", [this] { ToggleList(); }); });
    AddRow(
        {ticket, Caption("Break pool winner:"), winner_, candidates_, Gap, toggle, Help(HelpTopic::BreakPoolWinner)});

    const auto appear = [this] { setVisible(tour_.IsDrawn() && tour_.HasBreakPool()); };
    connect(&state, &AppState::TourChanged, this, appear);
    // A list left open would still offer the entrants of the tournament loaded before.
    connect(&state, &AppState::TourLoaded, this, [this] { ShowList(false); });
    ShowList(false);
    // Called directly because no signal has arrived yet to set the first visibility.
    appear();
}

void BreakWinnerPanel::ToggleList() {
    if (TicketsSold(tour_) == 0) {
        state_.prompts.Tell("Break pool ticket sold: 0.");
        return;
    }
    // Refilled at each click, so the choices follow the present roster and tickets.
    candidates_->clear();
    candidates_->addItems(BreakWinnerChoices(tour_));
    candidates_->setCurrentIndex(BreakWinnerPosition(tour_));
    // `isHidden` reports the list's own flag, whereas `isVisible` would also depend on the panel
    // around it.
    ShowList(candidates_->isHidden());
}

void BreakWinnerPanel::ShowList(bool shown) {
    winner_->setVisible(!shown);
    candidates_->setVisible(shown);
}

void BreakWinnerPanel::Refresh() {
    winner_->setText(BreakWinnerName(tour_));
}

} // namespace setup
