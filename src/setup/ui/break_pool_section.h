#pragma once

#include "setup/break_pool.h"
#include "setup/ui/section.h"

namespace setup {

/// "5) Break Pool"
class BreakPoolSection : public Section {
    Q_OBJECT
public:
    BreakPoolSection(AppState& state, QWidget* parent);

    /// Puts the operator in the box of the tickets to draw.
    void AskForTicketCount();

private:
    void Choose(YesNoOption choice);
    void Refresh() override;

    OptionGroup* choice_;
    toolkit::Label* runningPot_;
    toolkit::EntryField* cost_;
    toolkit::EntryField* ticketsToDraw_;
    toolkit::EntryField* startingPot_;
};

} // namespace setup
