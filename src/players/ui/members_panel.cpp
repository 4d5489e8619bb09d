/*
 * Shows the members of one team and lets the operator add the candidate from the listing or remove
 * the selected member. Open sets the team, and Refresh then rebuilds the lines, the title and the
 * buttons from the database. The same Refresh runs after a pick, a new candidate or
 * PlayersChanged, and it closes the panel when the record is no longer an active team.
 */
#include "players/ui/members_panel.h"

#include "base/numbers.h"
#include "players/player_form.h"
#include "players/teams.h"
#include "players/ui/compact_style.h"
#include "players/ui/pick_list.h"
#include "toolkit/form.h"
#include "toolkit/theme.h"

namespace players {

using namespace toolkit;

MembersPanel::MembersPanel(AppState& state, QWidget* parent)
    : QFrame(parent), state_(state),
      title_(Form(this).Caption("lblTeam", {}, {}, {{.Points = CompactType.Points, .Bold = true}, Ivory})),
      list_(Make<PickList>("lstMember", this, [this](int row) { return lines_[row]; })),
      addButton_(CompactButton("cmdAddMember", "Add selected", this)),
      removeButton_(CompactButton("cmdRemoveMember", "Remove", this)) {
    SetBackColor(this, DarkFelt);
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    list_->setFont(ToQFont({.Family = Face::Courier, .Points = 7.5}));
    addButton_->setToolTip("Add the player who is selected in the listing above");
    QPushButton* closeButton = CompactButton("cmdCloseMember", "Close", this);

    QVBoxLayout* column = Stack(this, 3);
    column->addWidget(title_);
    column->addWidget(list_, 1);
    column->addLayout(Row({{addButton_, 3}, {removeButton_, 2}, {closeButton, 2}}));

    // The selection is kept as an Id#, not as a row, so it stays on the same member when the list
    // is rebuilt in another order.
    connect(list_, &PickList::Picked, this, [this](int row) {
        selectedId_ = members_[row];
        Refresh();
    });
    connect(addButton_, &QPushButton::clicked, this,
            state.errors.Guarded("AddMember", [this] { AddMember(state_, teamId_, candidateId_); }));
    connect(removeButton_, &QPushButton::clicked, this,
            state.errors.Guarded("RemoveMember", [this] { RemoveMember(state_, teamId_, selectedId_); }));
    connect(closeButton, &QPushButton::clicked, this, &MembersPanel::Close);
    connect(&state, &AppState::PlayersChanged, this, &MembersPanel::Refresh);
    hide();
}

// The panel is shown before Refresh because Refresh may close it. In the other order, show() would
// bring back a panel that had just been closed.
void MembersPanel::Open(int teamId) {
    teamId_ = teamId;
    selectedId_ = 0;
    show();
    Refresh();
}

// The team is set to 0 first, so a second call returns early and Closed is emitted once per
// opening. Refresh relies on this, since SetCandidate and PlayersChanged can run it while the
// panel is already closed.
void MembersPanel::Close() {
    if (std::exchange(teamId_, 0) == 0)
        return;
    hide();
    emit Closed();
}

void MembersPanel::SetCandidate(int id) {
    candidateId_ = id;
    Refresh();
}

void MembersPanel::Refresh() {
    const std::optional<PlayerRecord> team = state_.players.Read(teamId_);
    if (!team || !team->Active || !team->IsTeam()) {
        Close();
        return;
    }
    members_ = MembersOf(*team);
    lines_.clear();
    // This stays empty when the selected member has left the team, which also disables "Remove"
    // below.
    std::optional<int> selectedRow;
    for (const int id : members_) {
        if (id == selectedId_)
            selectedRow = lines_.size();
        // A member that can't be read still gets a line, made from a blank record. Row n of lines_
        // must match members_[n], or a click would select the wrong player.
        const PlayerRecord member = state_.players.Read(id).value_or(PlayerRecord{});
        lines_ << AlignLeft(member.Alias.Trimmed(), 9) + member.FullName.Trimmed();
    }
    list_->ShowLines(static_cast<int>(members_.size()), selectedRow);
    title_->setText(NameOf(*team) + ": " + QString::number(members_.size()) +
                    (members_.size() == 1 ? " member" : " members"));
    addButton_->setEnabled(candidateId_ > 0 && candidateId_ != teamId_);
    removeButton_->setEnabled(selectedRow.has_value());
}

} // namespace players
