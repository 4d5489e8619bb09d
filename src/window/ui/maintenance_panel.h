#pragma once

#include "toolkit/controls.h"
#include "tournament/app_state.h"

class QTimer;

namespace window {

/// The chalk on the dark chart. For a few seconds after a double-click on a hidden spot of the logo, a double-click
/// on one of its cubes switches to the local test server or shows a web key.
class MaintenancePanel : public toolkit::Picture {
    Q_OBJECT
public:
    MaintenancePanel(AppState& state, QWidget* parent);

    /// A child of the panel's parent, to be laid over the logo.
    QWidget* ArmingSpot() const { return armingSpot_; }

signals:
    void LocalServerSwitched(bool local);

private:
    void Use(int spot);

    AppState& state_;
    /// Runs for as long as the gesture is armed.
    QTimer* armed_;
    QWidget* armingSpot_;
};

} // namespace window
