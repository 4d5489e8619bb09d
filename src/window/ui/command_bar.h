#pragma once

#include "toolkit/controls.h"
#include "tournament/app_state.h"
#include "window/commands.h"

namespace window {

/// The strip across the top of the main window.
class CommandBar : public toolkit::Picture {
    Q_OBJECT
public:
    CommandBar(AppState& state, QWidget* parent);

    void ShowTablesIcon(bool tablesShown);
    void ShowLocalServer(bool local);

signals:
    void Chosen(window::Command command);

private:
    AppState& state_;
    toolkit::PictureButton* tablesIcon_;
    QLabel* localServer_;
};

} // namespace window
