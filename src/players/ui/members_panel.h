#pragma once

#include "tournament/app_state.h"

#include <QFrame>

#include <vector>

class QPushButton;

namespace toolkit {
class Label;
}

namespace players {

class PickList;

/// The members of one team. It stays on that team while the operator picks players in the listing to add to it.
class MembersPanel : public QFrame {
    Q_OBJECT
public:
    MembersPanel(AppState& state, QWidget* parent);

    void Open(int teamId);
    /// 0 while the panel is closed.
    int TeamId() const { return teamId_; }
    void Close();

    /// The record selected in the listing, whom "Add" puts in the team.
    void SetCandidate(int id);

signals:
    void Closed();

private:
    void Refresh();

    AppState& state_;
    int teamId_ = 0;
    int candidateId_ = 0;
    int selectedId_ = 0;
    std::vector<int> members_;
    QStringList lines_;
    toolkit::Label* title_;
    PickList* list_;
    QPushButton* addButton_;
    QPushButton* removeButton_;
};

} // namespace players
