/*
 * Joins the listing of the player database to the editor of one record and to the commands that
 * act on it. `LoadBank` is the one way to put a stored record on show: it sets the shared state
 * (`currentId_`, `entering_`, `isTeam_`), fills the child widgets and ends in `Refresh`, which
 * derives the state of the buttons from it. Commands that leave or use the record first pass
 * through `SettleEdits`, and stop if that returns false. Changes from elsewhere arrive as signals
 * of `AppState` and lead to `Reload` or `Refresh`.
 */
#include "players/ui/database_panel.h"

#include "bracket/statuses.h"
#include "players/editing.h"
#include "players/late_entry.h"
#include "players/registration.h"
#include "players/teams.h"
#include "players/ui/compact_style.h"
#include "players/ui/history_list.h"
#include "players/ui/listing_view.h"
#include "players/ui/members_panel.h"
#include "players/ui/player_fields.h"
#include "setup/ui/section.h"
#include "toolkit/entry_field.h"
#include "toolkit/theme.h"

namespace players {

using namespace toolkit;

namespace {

constexpr int ColumnWidth = 244;
constexpr int LowerPanelHeight = 98;

} // namespace

// The initializers call `Command`, which uses `state_`, so `state_` has to stay declared ahead of
// the buttons.
DatabasePanel::DatabasePanel(AppState& state, QWidget* parent)
    : Column("Frame6", "Player database  ", parent), state_(state), listing_(new ListingView(state, this)),
      registerButton_(Command("cmdBank_2", "<-- Register", &DatabasePanel::Register)),
      newButton_(Command("cmdBank_0", "New", &DatabasePanel::NewOrCancel)),
      saveButton_(Command("cmdBank_4", "Save", &DatabasePanel::Save)),
      deleteButton_(Command("cmdDelete", "Delete", &DatabasePanel::Delete)),
      lateButton_(Command("cmdLate", " Select Player for Late Entry", &DatabasePanel::ChooseLate)),
      fields_(new PlayerFields(state, PlayerFields::Scope::Everything, this)),
      membersButton_(Command("cmdMember", "Members", &DatabasePanel::OpenMembers)),
      teamsButton_(Command("cmdMemberShip", "Teams", &DatabasePanel::TellTeams)),
      history_(Make<HistoryList>("List3", this)), members_(Make<MembersPanel>("PicMember", this, state)) {
    setFixedWidth(ColumnWidth);
    QWidget* registerHelp = setup::MakeHelp(state, setup::HelpTopic::Register, this);
    QWidget* commands =
        Strip(this, {registerButton_, registerHelp, {newButton_, 1}, {saveButton_, 1}, {deleteButton_, 1}});
    QWidget* heading = Strip(this, {new Label("Last results", this), Gap, membersButton_, teamsButton_});
    results_ = Sheet(this, {heading, {history_, 1}});
    // The results and the members panel have the same height because they take turns in one place;
    // `Refresh` hides the results while a team is open.
    results_->setFixedHeight(LowerPanelHeight);
    members_->setFixedHeight(LowerPanelHeight);
    Add(Sheet(this, {{listing_, 1}}), 1);
    Add(Sheet(this, {commands, lateButton_, fields_}));
    Add(results_);
    Add(members_);
    SetBackColor(lateButton_, Brass);

    // The listing passes an id, so this doesn't go through `Command`. An edit in hand is committed
    // by `SettleEdits` instead.
    connect(listing_, &ListingView::Picked, this,
            [this](int id) { state_.errors.Guard("LoadAny", [&] { Pick(id); }); });
    connect(fields_, &PlayerFields::Edited, this, &DatabasePanel::Refresh);
    connect(members_, &MembersPanel::Closed, this, &DatabasePanel::Refresh);
    connect(&state, &AppState::PlayersChanged, this, &DatabasePanel::Reload);
    connect(&state, &AppState::TourChanged, this, &DatabasePanel::Refresh);
    // Comes last, since it ends in `Refresh`, which touches nearly every widget made above.
    LoadBank(0);
}

QPushButton* DatabasePanel::Command(const QString& name, const QString& caption, void (DatabasePanel::*action)()) {
    QPushButton* button = CompactButton(name, caption, this);
    connect(button, &QPushButton::clicked, this, state_.errors.Guarded(name, [this, action] {
        // The field being typed in has to hand over its text first, or the action would work
        // without the latest input.
        CommitEditInHand(this);
        (this->*action)();
    }));
    return button;
}

void DatabasePanel::showEvent(QShowEvent* event) {
    Column::showEvent(event);
    // `Reload` does nothing while the panel is hidden, so changes made meanwhile are caught up
    // with here.
    Reload();
}

void DatabasePanel::hideEvent(QHideEvent* event) {
    Column::hideEvent(event);
    // Left open, it would stand in the way of registering anybody else at the next visit.
    members_->Close();
}

void DatabasePanel::LoadBank(int id) {
    const std::optional<PlayerRecord> stored = state_.players.Read(id);
    // An id that can't be read or is no longer active loads as a blank record with `currentId_` 0.
    // That covers a record deleted since it was selected.
    const bool listed = stored && stored->Active;
    const PlayerRecord player = listed ? *stored : PlayerRecord{};
    currentId_ = listed ? id : 0;
    entering_ = false;
    isTeam_ = player.IsTeam();
    fields_->Show(currentId_, player);
    history_->Show(player);
    listing_->Select(currentId_);
    members_->SetCandidate(currentId_);
    Refresh();
}

void DatabasePanel::Reload() {
    if (!isVisible())
        return;
    listing_->LoadBook();
    // The listing is renewed in any case, but a new entry or unsaved edits stay on show, as
    // `LoadBank` would overwrite them.
    if (!entering_ && !fields_->IsEdited())
        LoadBank(currentId_);
}

void DatabasePanel::Refresh() {
    const bool saved = !entering_ && currentId_ > 0;
    // While a team's members panel is open, another selected record is a candidate for that team,
    // not somebody to register. With team 12 open, record 30 gives true and record 12 false; a
    // closed panel has team 0 and gives false.
    const bool otherThanTeam = members_->TeamId() > 0 && members_->TeamId() != currentId_;
    listing_->SetBrowsing(!entering_);
    fields_->SetHasRecord(entering_ || saved);
    newButton_->setText(entering_ ? "Cancel" : "New");
    saveButton_->setEnabled(fields_->IsEdited());
    deleteButton_->setEnabled(saved);
    registerButton_->setEnabled(saved && !otherThanTeam && !state_.mytour.IsDrawn());
    lateButton_->setVisible(!state_.IsSimulation() && bracket::IsLateEntryOpen(state_));
    lateButton_->setEnabled(saved && !otherThanTeam);
    membersButton_->setEnabled(saved && isTeam_);
    teamsButton_->setEnabled(saved && !isTeam_);
    results_->setVisible(members_->TeamId() == 0);
}

bool DatabasePanel::SettleEdits() {
    CommitEditInHand(this);
    if (fields_->IsEdited()) {
        const QString question =
            entering_ ? "Save this new database entry?"
                      : "Save changes to " + ReadPlayer(state_.players, currentId_).Alias.Trimmed() + "?";
        if (state_.prompts.Confirm(question)) {
            Save();
            // A refused save leaves the fields edited, and so the caller stops. An accepted one
            // has already loaded the saved record, which makes `currentId_` the id of a new entry.
            return !fields_->IsEdited();
        }
    }
    // Reached with nothing edited or with saving declined: reloading the stored record drops the
    // edits and ends a new entry.
    LoadBank(currentId_);
    return true;
}

void DatabasePanel::Pick(int id) {
    // Picking the shown record again is ignored and keeps its edits. During a new entry it does
    // count, as `currentId_` is then the record behind that entry.
    if ((id != currentId_ || entering_) && SettleEdits())
        LoadBank(id);
}

void DatabasePanel::NewOrCancel() {
    if (entering_) {
        // Cancelling drops the entry without a question and returns to the record that was
        // selected before.
        LoadBank(currentId_);
        return;
    }
    if (!SettleEdits())
        return;
    if (state_.players.IsFull()) {
        state_.prompts.Tell("The player database is full.");
        return;
    }
    // `currentId_` is left alone here, although the listing and the candidate are set to 0; Cancel
    // needs it to find the way back.
    entering_ = true;
    fields_->Show(NewRecord, {});
    history_->Show({});
    listing_->Select(0);
    members_->SetCandidate(0);
    Refresh();
    // The focus is set after `Refresh`, which has by then told the fields that there is an entry
    // to edit.
    fields_->FocusOn(PlayerForm::Alias);
}

void DatabasePanel::Save() {
    // No id means that nothing was saved; the input stays on show to be corrected.
    const std::optional<int> id = fields_->Save();
    if (!id)
        return;
    // "Save" is about to be disabled, and would hand the focus on to "Delete".
    newButton_->setFocus();
    LoadBank(*id);
}

void DatabasePanel::Delete() {
    // Without this `currentId_` would go on naming the deleted record.
    if (DeletePlayer(state_, currentId_))
        LoadBank(0);
}

void DatabasePanel::Register() {
    if (!SettleEdits())
        return;
    // `currentId_` is read only after `SettleEdits`, which may have changed it. If the edits
    // aren't settled, neither signal is sent.
    if (RegisterPlayer(state_, currentId_))
        emit Registered(currentId_);
    else
        emit RegistrationRefused();
}

void DatabasePanel::ChooseLate() {
    if (SettleEdits() && ChooseLateEntrant(state_, currentId_))
        emit LateEntryChosen();
}

void DatabasePanel::OpenMembers() {
    if (!SettleEdits())
        return;
    members_->Open(currentId_);
    // Opening gives the panel a team id, and only `Refresh` turns that into hidden results and
    // disabled registration.
    Refresh();
}

void DatabasePanel::TellTeams() {
    QString list;
    // Works from the stored records, so edits not yet saved don't show in the answer.
    for (const int id : TeamsOf(state_.players, currentId_))
        list += "\n-" + NameOf(ReadPlayer(state_.players, id));
    const QString alias = ReadPlayer(state_.players, currentId_).Alias.Trimmed();
    state_.prompts.Tell(alias + (list.isEmpty() ? " is not a member of any team." : " is a member of...\n" + list));
}

} // namespace players
