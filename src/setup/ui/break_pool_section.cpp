/*
 * Lets the operator switch the break pool on or off and type its ticket cost, tickets to draw and
 * starting pot. Typed text goes to functions that work on the shared state and report whether it
 * was stored or refused; a stored cost or ticket count raises SettingChanged. Refresh writes the
 * tournament record back into the controls and enables the three boxes only while there is a break
 * pool.
 */
#include "setup/ui/break_pool_section.h"

#include "base/numbers.h"
#include "toolkit/entry_field.h"

#include <QHBoxLayout>

namespace setup {

using namespace toolkit;

BreakPoolSection::BreakPoolSection(AppState& state, QWidget* parent) : Section("Frame5", state, parent) {
    // Buttons count from 0 and the stored values from 1, so index 0 is stored as 1; Refresh takes
    // the 1 off again.
    choice_ = Options("optBreak", {"Yes", "No"}, [this](int index) { Choose(static_cast<YesNoOption>(index + 1)); });
    runningPot_ = Figure("txtBPot", 0);
    cost_ = Field("txtBreakCost", Keys::Money, 40, [this](const QString& typed) {
        if (BreakCostWrap(state_, typed) == BreakEntry::Stored)
            emit SettingChanged();
    });
    ticketsToDraw_ = Field("Text1", Keys::Digits, 16, [this](const QString& typed) {
        const BreakEntry entry = TicketDrawWrap(state_, typed);
        if (entry == BreakEntry::Stored)
            emit SettingChanged();
        else if (entry == BreakEntry::Refused)
            AskForTicketCount();
    });
    // Only a click selects the tickets to draw.
    ticketsToDraw_->SetSelectsOnEntry(false);
    startingPot_ = Field("txtCurPot", Keys::Money, 0, [this](const QString& typed) {
        if (CheckBPot(state_, typed) == BreakEntry::Refused)
            startingPot_->setFocus();
    });

    AddRow(
        {Heading("5) Break Pool"), choice_->button(0), choice_->button(1), Gap, Caption("Cummulative:"), runningPot_});
    // The largest amounts need every pixel of this row.
    AddRow({Caption("T. Cost:"), cost_, Caption("T. Drawn:"), ticketsToDraw_, Caption("Starting pot:"), startingPot_})
        ->setSpacing(1);
    for (EntryField* box : {cost_, ticketsToDraw_, startingPot_})
        box->setTextMargins(-2, 0, -2, 0);
}

void BreakPoolSection::AskForTicketCount() {
    FocusAndSelect(ticketsToDraw_);
}

void BreakPoolSection::Choose(YesNoOption choice) {
    if (ChooseBreakPool(state_, choice))
        Acknowledge();
    // A disabled box takes no focus, so this has to follow the choice, which decides whether the
    // box is enabled.
    if (choice == YesNoOption::Yes)
        cost_->setFocus();
}

void BreakPoolSection::Refresh() {
    choice_->Show(static_cast<int>(tour_.BreakPool) - 1);
    runningPot_->setText(RunningPotText(tour_));
    cost_->Show(FormatMoney(tour_.TicketCost));
    ticketsToDraw_->Show(tour_.TicketsToDraw == NotSet ? "" : QString::number(tour_.TicketsToDraw));
    // A negative pot is shown as an empty box; 0 still appears as an amount.
    startingPot_->Show(tour_.StartingPot < 0 ? "" : FormatMoney(tour_.StartingPot));
    for (QWidget* box : {cost_, ticketsToDraw_, startingPot_})
        box->setEnabled(tour_.HasBreakPool());
}

} // namespace setup
