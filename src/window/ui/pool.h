#pragma once

#include "tournament/app_state.h"

#include <QMainWindow>

namespace window {

/// The main window: a frame for the chart, and for the panels that the other folders bring.
class Pool : public QMainWindow {
    Q_OBJECT
public:
    explicit Pool(AppState& state);
};

} // namespace window
