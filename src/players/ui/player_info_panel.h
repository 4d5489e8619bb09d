#pragma once

#include "tournament/app_state.h"

#include <QFrame>

class QPushButton;

namespace toolkit {
class Label;
}

namespace players {

class HistoryList;
class PlayerFields;

/// A player's record over the bracket, where what does not touch the tournament can be corrected.
class PlayerInfoPanel : public QFrame {
    Q_OBJECT
public:
    PlayerInfoPanel(AppState& state, QWidget* parent);

    /// Opens on the registered player who is known on the bracket as `alias`.
    void ShowPlayer(const QString& alias);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// Offers to save unsaved edits first. False when they were refused, and the panel stays.
    bool ClosePlayerInfo();
    void Load();
    bool Save();

    AppState& state_;
    int id_ = 0;
    toolkit::Label* title_;
    toolkit::Label* number_;
    PlayerFields* fields_;
    HistoryList* history_;
    QPushButton* saveButton_;
};

} // namespace players
