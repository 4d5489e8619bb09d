/*
 * Creates the pool's displays, hands each to the panel place it fills and ties the pool's commands
 * and signals to them. The widgets are made with the pool as parent, which owns them; the pointers
 * kept in `Program` are for other code to reach them.
 */
#include "app/wiring.h"
#include "displays/ui/banner_box.h"
#include "displays/ui/banner_window.h"
#include "displays/ui/calculator_panel.h"
#include "displays/ui/message_line.h"
#include "displays/ui/scrolling_board.h"
#include "displays/ui/wheel_window.h"
#include "toolkit/form.h"
#include "window/ui/pool.h"

namespace app {

using window::Command;
using window::Panel;
using window::Pool;

namespace {

void WireBoard(Program& program) {
    Pool& pool = *program.pool;
    auto* board = program.board = new displays::ScrollingBoard(program.state, &pool);
    // The board and its title are held as two panels, though the title comes from the board.
    pool.Hold(Panel::Board, board);
    pool.Hold(Panel::BoardTitle, board->Title());
    QObject::connect(&pool, &Pool::StartScroll, board, [board] { board->StartScroll(); });
    QObject::connect(&pool, &Pool::StopScroll, board, &displays::ScrollingBoard::StopScroll);

    program.messageLine = new displays::MessageLine(program.state, &pool);
    pool.Hold(Panel::MessageLine, program.messageLine);
}

void WireBanners(AppState& state, Pool& pool) {
    auto* box = new displays::BannerBox(state, &pool);
    pool.Hold(Panel::Banner, box);
    toolkit::OnRightClick(box, [&pool](QPoint) { pool.PopBannerMenu(); });
    QObject::connect(box, &displays::BannerBox::AdvertisingChanged, &pool, &Pool::SetAdvertising);
    pool.On(Command::ToggleAdvertising, [box] { box->ToggleAdvertising(); });
    // `box` is copied because the local pointer is gone when the command runs; `state` and `pool`
    // refer to objects that must outlive the handler.
    pool.On(Command::EditAdvertising, [&, box] { displays::frmBanner(state, box->Pictures(), &pool).exec(); });
}

} // namespace

void WireDisplays(Program& program) {
    AppState& state = program.state;
    Pool& pool = *program.pool;
    WireBoard(program);
    WireBanners(state, pool);
    // Reads `program.playerInfo` when asked and not now, so that panel may be made after this
    // wiring, but must exist by the first question.
    const auto keysAreText = [&program] { return program.playerInfo->isVisible(); };
    pool.Hold(Panel::Calculator, new displays::CalculatorPanel(state, keysAreText, &pool));
    pool.On(Command::Wheel, [&] { displays::frmWheel(state, &pool).exec(); });
}

} // namespace app
