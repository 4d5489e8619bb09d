#pragma once

#include "tournament/app_state.h"

#include <memory>

class QWidget;

namespace players {
class RosterPanel;
}

namespace displays {
class MessageLine;
class ScrollingBoard;
} // namespace displays

namespace play {
class Announcer;
class Simulator;
} // namespace play

namespace reports {
class PrintDesk;
}

namespace setup {
class frmTour;
}

namespace window {
class Pool;
}

namespace app {

/// The windows and panels that live for the whole run. Each `Wire...` function builds those of one subject, and
/// connects them to the main window's commands and to the subjects wired before it.
struct Program {
    explicit Program(AppState& appState);
    ~Program();

    AppState& state;
    /// The parent, and so the owner, of everything below.
    std::unique_ptr<window::Pool> pool;
    setup::frmTour* tourSetup = nullptr;
    players::RosterPanel* roster = nullptr;
    QWidget* playerInfo = nullptr;
    /// The warning about changing the room level is given once in a run.
    bool roomLevelAsked = false;
    displays::ScrollingBoard* board = nullptr;
    displays::MessageLine* messageLine = nullptr;
    play::Simulator* simulator = nullptr;
    play::Announcer* announcer = nullptr;
    reports::PrintDesk* printDesk = nullptr;
};

void WireFiles(Program& program);
void WireDisplays(Program& program);
void WireTables(Program& program);
void WireSetup(Program& program);
void WireReports(Program& program);
void WireSheets(Program& program);
void WireHall(Program& program);
void WireCalcutta(Program& program);
void WirePlayers(Program& program);
void WireRaces(Program& program);
void WireResults(Program& program);
void WireStats(Program& program);

void OpenHandicapTables(Program& program, QWidget* parent);

} // namespace app
