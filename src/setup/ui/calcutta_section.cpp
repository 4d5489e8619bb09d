/*
 * Shows the Calcutta choice and the total of the auctions, and offers the Manager button only
 * while the tournament has a Calcutta. A click on that button is passed on as a signal; the total
 * is worked out anew at each Refresh.
 */
#include "setup/ui/calcutta_section.h"

#include "base/numbers.h"
#include "setup/entries.h"

namespace setup {

CalcuttaSection::CalcuttaSection(AppState& state, QWidget* parent) : Section("Frame9", state, parent) {
    choice_ = Options("optCalc", {"Yes", "No"}, [this](int index) {
        if (ChooseCalcutta(state_, static_cast<YesNoOption>(index + 1)))
            Acknowledge();
    });
    managerButton_ = Button("cmdManager", "Manager", [this] { emit ManagerClicked(); });
    total_ = Figure("lblCPot", 48);

    AddRow({Heading("4) Calcutta"), choice_->button(0), choice_->button(1), Gap, managerButton_});
    AddRow({Caption("Total of auctions:"), total_, Gap});
}

void CalcuttaSection::Refresh() {
    choice_->Show(static_cast<int>(tour_.Calcutta) - 1);
    managerButton_->setVisible(tour_.HasCalcutta());
    total_->setText(FormatMoney(AuctionTotal(tour_)));
}

} // namespace setup
