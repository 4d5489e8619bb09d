/*
 * Ties five check boxes and a team size list to the tournament. The boxes go through SetOpenTo,
 * the list writes PlayersPerTeam directly, and Refresh shows both from the record.
 */
#include "setup/ui/open_to_section.h"

#include "setup/entries.h"
#include "setup/ui/count_list.h"

namespace setup {

OpenToSection::OpenToSection(AppState& state, QWidget* parent) : Section("Frame15", state, parent) {
    // The position of a caption is cast to Entrants, so the order must match that type, with one
    // caption for each box.
    constexpr std::array Captions{"Male", "Female", "Pro", "Amateur", "Team of"};
    for (int who = 0; who < std::ssize(boxes_); ++who) {
        boxes_[who] = Check(toolkit::Indexed("chkWho", who), Captions[who], [this, who](bool open) {
            if (SetOpenTo(state_, Entrants{who}, open))
                Acknowledge();
        });
    }
    teamSize_ = List("cmbTeam", CountList(CountNotChosen, MaxTeamMembers), [this](int index) {
        // Row 0 stands for CountNotChosen and row 2 for CountNotChosen + 2; Refresh subtracts the
        // same offset.
        tour_.PlayersPerTeam = static_cast<std::int16_t>(CountNotChosen + index);
        emit state_.TourChanged();
    });

    AddRow({Heading("8) Open to"), boxes_[0], boxes_[1], Gap});
    AddRow({boxes_[2], boxes_[3], Gap, boxes_[4], teamSize_});
}

void OpenToSection::Refresh() {
    for (int who = 0; who < std::ssize(boxes_); ++who)
        boxes_[who]->setChecked(IsOpenTo(tour_, Entrants{who}));
    teamSize_->setEnabled(tour_.TeamEvent);
    teamSize_->setCurrentIndex(tour_.PlayersPerTeam - CountNotChosen);
}

} // namespace setup
