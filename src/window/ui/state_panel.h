#pragma once

#include "toolkit/controls.h"
#include "tournament/app_state.h"

namespace window {

/// The board that says how far the tournament has come, with the open icon and the link to the hall's page.
class StatePanel : public toolkit::PictureButton {
    Q_OBJECT
public:
    StatePanel(AppState& state, QWidget* parent);

signals:
    void OpenWanted();

private:
    void Refresh();

    AppState& state_;
    toolkit::Label* line_;
    QAbstractButton* webLink_;
};

} // namespace window
