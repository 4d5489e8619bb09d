#pragma once

#include "setup/ui/column.h"
#include "tournament/app_state.h"

class QPushButton;

namespace players {

class HistoryList;
class ListingView;
class MembersPanel;
class PlayerFields;

/// The right column of the set-up window: the listing of the player database and the editor of its selected record.
class DatabasePanel : public setup::Column {
    Q_OBJECT
public:
    explicit DatabasePanel(AppState& state, QWidget* parent = nullptr);

    /// Offers to save unsaved edits, and ends a new entry. False when the record was refused, and so is still shown.
    bool SettleEdits();

signals:
    void Registered(int id);
    void RegistrationRefused();
    /// A late entrant has been chosen, and the operator is due back at the bracket.
    void LateEntryChosen();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* Command(const QString& name, const QString& caption, void (DatabasePanel::*action)());

    void LoadBank(int id);
    void Reload();
    void Refresh();

    void Pick(int id);
    void NewOrCancel();
    void Save();
    void Delete();
    void Register();
    void ChooseLate();
    void OpenMembers();
    void TellTeams();

    AppState& state_;
    /// The record selected in the listing, or 0. It stays selected behind a new entry.
    int currentId_ = 0;
    bool entering_ = false;
    bool isTeam_ = false;

    ListingView* listing_;
    QPushButton* registerButton_;
    QPushButton* newButton_;
    QPushButton* saveButton_;
    QPushButton* deleteButton_;
    QPushButton* lateButton_;
    PlayerFields* fields_;
    QWidget* results_;
    QPushButton* membersButton_;
    QPushButton* teamsButton_;
    HistoryList* history_;
    MembersPanel* members_;
};

} // namespace players
