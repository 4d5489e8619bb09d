/*
 * Shows two mode options and a table button, and hands each choice to ChooseHandicap with
 * callbacks that turn into this section's signals. Refresh puts the record's mode and the table
 * caption back on show.
 */
#include "setup/ui/handicap_section.h"

#include "setup/handicap_choice.h"

namespace setup {

HandicapSection::HandicapSection(AppState& state, QWidget* parent) : Section("Handicap", state, parent) {
    // The mode is the option's index + 1: "Hcp" (0) gives 1 and "No Hcp" (1) gives 2. Refresh
    // takes the 1 off again.
    choice_ = Options("OptHCP", {"Hcp", "No Hcp"}, [this](int index) { Choose(static_cast<HandicapMode>(index + 1)); });
    for (QAbstractButton* option : choice_->buttons())
        option->setToolTip("Select if this is a Handicapped tournament");
    tableButton_ = Button("cmdHT", {}, [this] { emit TablesRequested(); });
    tableButton_->setFixedWidth(RowHeight + 2);
    tableButton_->setToolTip("Handicap table currently selected (\"S\" not yet selected).  Click to edit");

    DropMargins();
    AddRow({choice_->button(0), choice_->button(1), tableButton_});
}

void HandicapSection::Choose(HandicapMode mode) {
    const auto openTables = [this] { emit TablesRequested(); };
    if (ChooseHandicap(state_, mode, openTables, [this](int position) { emit PlayerPointedAt(position); }))
        Acknowledge();
}

void HandicapSection::Refresh() {
    // A Handicap of 0 becomes -1, which no button has, so neither option is chosen.
    choice_->Show(static_cast<int>(tour_.Handicap) - 1);
    tableButton_->setText(HandicapTableCaption(tour_));
}

} // namespace setup
