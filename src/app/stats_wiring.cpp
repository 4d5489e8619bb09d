#include "app/program.h"
#include "stats/ui/stats_window.h"
#include "window/ui/pool.h"

namespace app {

void WireStats(Program& program) {
    program.pool->On(window::Command::Compiler,
                     [&program] { stats::frmData(program.state, program.pool.get()).exec(); });
}

} // namespace app
