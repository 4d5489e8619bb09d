#pragma once

#include "tournament/app_state.h"

#include <memory>

class QWidget;

namespace setup {
class frmTour;
}
namespace players {
class RosterPanel;
}
namespace reports {
class PrintDesk;
}
namespace play {
class Announcer;
class Simulator;
} // namespace play
namespace displays {
class MessageLine;
class ScrollingBoard;
} // namespace displays
namespace window {
class Pool;
}

namespace app {

/// The main window, and those of its long-lived parts that the wiring of more than one subject needs.
struct Program {
    explicit Program(AppState& appState);
    ~Program();

    AppState& state;
    /// The parent, and so the owner, of the parts below.
    std::unique_ptr<window::Pool> pool;

    setup::frmTour* tourSetup = nullptr;
    players::RosterPanel* roster = nullptr;
    QWidget* playerInfo = nullptr;
    reports::PrintDesk* printDesk = nullptr;
    play::Simulator* simulator = nullptr;
    play::Announcer* announcer = nullptr;
    displays::ScrollingBoard* board = nullptr;
    displays::MessageLine* messageLine = nullptr;

    // Warnings that are given once in a run, by windows that are made anew each time they open.
    bool roomLevelAsked = false;
    bool randomizeWarned = false;
};

} // namespace app
