/*
 * Opens a new statistics window for each Compiler command and destroys it on closing.
 */
#include "app/wiring.h"
#include "stats/ui/stats_window.h"
#include "window/ui/pool.h"

namespace app {

using window::Command;

void WireStats(Program& program) {
    program.pool->On(Command::Compiler, [&program] { stats::frmData(program.state, program.pool.get()).exec(); });
}

} // namespace app
