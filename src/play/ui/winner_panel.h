#pragma once

#include "toolkit/controls.h"
#include "tournament/app_state.h"

namespace play {

/// Floats over the chart of a closed tournament, with its champion and a turning trophy.
class WinnerPanel : public toolkit::Picture {
    Q_OBJECT
public:
    explicit WinnerPanel(AppState& state, QWidget* parent = nullptr);

signals:
    void AllResultsRequested();

private:
    void Refresh();

    AppState& state_;
    QLabel* champion_;
    QLabel* tournament_;
    QLabel* calcutta_;
};

} // namespace play
