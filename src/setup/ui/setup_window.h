#pragma once

#include "setup/web_status.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "tournament/app_state.h"

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QTimer;

namespace setup {

class BreakPoolSection;
class FinalizeSection;
class GameSection;

/// What the player database and the roster bring to the set-up window.
struct PlayerPanels {
    QWidget* Roster;
    /// Between the roster and the database. It shows and hides itself.
    QWidget* NumberPad;
    QWidget* Database;
    /// For the last row of "9) Finalize".
    QWidget* DrawButtons;
    /// Asked before the window's own closing question; false keeps the window open.
    std::function<bool()> MayClose;
};

/// The tournament set-up window. It lives for the whole run and is shown with `exec()`. `close()` asks its questions
/// and saves the tournament; `accept()` only hides it.
class frmTour : public toolkit::Dialog {
    Q_OBJECT
public:
    frmTour(AppState& state, QWidget* parent);

    void SetPlayerPanels(PlayerPanels panels);

    /// The reminder, after a change, that registered players should be told of it.
    void AdvisePlayer();

    /// The option chosen in "9) Finalize".
    WebStatusCode WebStatus() const;

    /// Puts the operator in the box of the break-pool tickets to draw.
    void AskForTicketCount();

    /// After a refused command, puts him in the box of the other game if that still needs a name.
    void PointAtUnnamedGame();

signals:
    void HallSetupRequested();
    void HandicapTablesRequested();
    /// The player at this roster position should be selected.
    void PlayerPointedAt(int position);
    /// The set-up is complete and has been saved.
    void CalcuttaRequested();
    /// The set-up is locked.
    void FlyerRequested();
    void UploadRequested();

private:
    bool MayClose() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    QLayout* MakeTopLine();
    QWidget* MakeSetupColumn();
    QWidget* MakeQuestions(QWidget* parent);
    QLayout* MakeRosterColumn();

    void Refresh();
    void OpenCalcutta();
    void OpenWebLink();

    AppState& state_;
    toolkit::Label* location_;
    toolkit::Label* webLink_;
    QHBoxLayout* columns_;
    /// Sections 1) to 8), and what stands in their place while the set-up is locked.
    QWidget* questions_;
    QWidget* cardMount_;
    GameSection* game_;
    BreakPoolSection* breakPool_;
    FinalizeSection* finalize_;
    /// The roster's place; the instructions and the advice lie over it.
    QGridLayout* rosterPlace_;
    QWidget* instructions_;
    QWidget* advice_;
    QTimer* adviceTimer_;
    std::function<bool()> playersMayClose_;
};

} // namespace setup
