/*
 * Offers a check box per entry of SwitchRounds, writes a click to the record through
 * SetKnockOutRound, and reads both ticks and availability back in Refresh.
 */
#include "setup/ui/switch_boxes.h"

#include "setup/elimination.h"

namespace setup {

SwitchBoxes::SwitchBoxes(const QString& boxName, AppState& state, QWidget* parent) : Section(boxName, state, parent) {
    DropMargins();
    QHBoxLayout* row = AddRow({});
    for (int round = 0; round < std::ssize(SwitchRounds); ++round) {
        boxes_.push_back(Check(toolkit::Indexed(boxName, round), SwitchRounds[round].Caption,
                               [this, round](bool on) { SetKnockOutRound(state_, round, on); }));
        row->addWidget(boxes_.back());
    }
}

void SwitchBoxes::Refresh() {
    for (int round = 0; round < std::ssize(boxes_); ++round) {
        // Availability follows the number of registered players, while the tick shows the record
        // even for a disabled box.
        boxes_[round]->setEnabled(SwitchOffered(round, RosterCount(tour_)));
        boxes_[round]->setChecked(IsKnockOutRound(tour_, round));
    }
}

} // namespace setup
