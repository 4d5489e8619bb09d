#pragma once

#include "toolkit/controls.h"
#include "tournament/app_state.h"

namespace players {

/// The cue ball and the name of the late entrant, shown on the main window for as long as one may still join.
class LateEntryPanel : public toolkit::Picture {
    Q_OBJECT
public:
    LateEntryPanel(AppState& state, QWidget* parent);

signals:
    /// Before the name or the cue ball acts.
    void Clicked();
    /// The entrant is to be chosen in the set-up window.
    void SetupRequested();
    void Entered(const QString& alias);

private:
    void Choose();
    void Enter();
    void Refresh();

    AppState& state_;
    toolkit::Label* name_;
    toolkit::Label* cancel_;
    toolkit::Label* calcuttaWarning_;
};

} // namespace players
