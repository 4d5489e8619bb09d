#pragma once

#include "app/program.h"

// Each `Wire...` function, in a file of its own, builds the windows and panels of one subject and connects them to the
// main window's commands and to the subjects wired before it.

namespace app {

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

/// Shows the hall window until it closes. False when the operator chose there to end the program.
bool OpenHallSetup(Program& program, bool firstRun);

void OpenHandicapTables(Program& program, QWidget* parent);

} // namespace app
