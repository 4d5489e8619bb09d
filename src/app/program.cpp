/*
 * Builds the main window, then runs the wiring steps in an order that matters: later ones use
 * parts that earlier ones store in Program.
 */
#include "app/program.h"

#include "app/wiring.h"
#include "window/ui/pool.h"

namespace app {

Program::Program(AppState& appState) : state(appState), pool(std::make_unique<window::Pool>(state)) {
    WireFiles(*this);
    WireDisplays(*this);
    WireTables(*this);
    WireSetup(*this);
    WireReports(*this);
    WireSheets(*this);
    WireHall(*this);
    WireCalcutta(*this);
    WirePlayers(*this);
    WireRaces(*this);
    WireResults(*this);
    WireStats(*this);
}

// Defaulted here, where window::Pool is a complete type, because the unique_ptr must be able to
// delete it.
Program::~Program() = default;

} // namespace app
