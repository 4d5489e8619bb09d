/*
 * Puts the elimination format, the switch boxes and the handicap controls into one section. The
 * switches and the handicap part are children working on the same state, so Refresh here sets only
 * the format buttons.
 */
#include "setup/ui/format_section.h"

#include "setup/elimination.h"
#include "setup/prize_fund.h"
#include "setup/ui/handicap_section.h"
#include "setup/ui/switch_boxes.h"

namespace setup {

FormatSection::FormatSection(AppState& state, QWidget* parent) : Section("Frame2", state, parent) {
    formats_ = Options("optSD", {"Sgl", "Dbl", "Mixed"}, [this](int index) {
        // The format is written to the record before TourStat gets the state. Button 2, "Mixed",
        // is stored as 3, and Refresh takes the 1 off again.
        SetFormat(tour_, static_cast<EliminationFormat>(index + 1));
        TourStat(state_);
        Acknowledge();
    });
    for (QAbstractButton* option : formats_->buttons())
        option->setToolTip("Select Tour format, Single, Double or Mix Knockout");
    auto* switches = new SwitchBoxes("chkSwitch", state, this);
    switches->Box(1)->setToolTip(
        "Used for Mixed Knockout format / Options will become enabled as registration increases.");

    AddRow({Heading("3) Elim. / Hcp"), formats_->button(0), formats_->button(1), formats_->button(2), Gap,
            Help(HelpTopic::MixedKnockOut)});
    handicap_ = new HandicapSection(state, this);
    AddRow({switches, Gap, handicap_});
}

void FormatSection::Refresh() {
    formats_->Show(static_cast<int>(tour_.Elimination) - 1);
}

} // namespace setup
