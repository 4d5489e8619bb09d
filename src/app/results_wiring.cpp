/*
 * Joins the result desk to the windows around it. Slot commands from the pool go into the desk,
 * which asks for confirmation through a callback and reports what happened by signals. Those
 * signals make slots blink, flash a message or start the board scrolling. The message line and the
 * board must already be set in Program, as they are used here while connecting.
 */
#include "app/wiring.h"
#include "displays/ui/message_line.h"
#include "displays/ui/scrolling_board.h"
#include "play/result_desk.h"
#include "play/ui/confirmation_window.h"
#include "play/ui/ranking_window.h"
#include "play/ui/winner_panel.h"
#include "reports/ui/print_desk.h"
#include "window/ui/pool.h"

namespace app {

using play::ResultDesk;
using window::Blink;
using window::Command;
using window::Panel;
using window::Pool;
using window::SlotCommand;

namespace {

// Blocks until the operator answers. Only an accepted window counts as yes; closing it any other
// way returns false to the desk.
bool AskToConfirm(Program& program, const play::Confirmation& confirmation) {
    play::frmWinConf window(program.state, confirmation, program.pool.get());
    QObject::connect(&window, &play::frmWinConf::PrintConfirmedResults,
                     [&] { program.printDesk->Choose({reports::ReportId::MatchResults}); });
    return window.exec() == QDialog::Accepted;
}

void ShowRanking(Program& program) {
    play::frmWinner window(program.state, program.pool.get());
    QObject::connect(&window, &play::frmWinner::PrintRequested,
                     [&] { program.printDesk->Choose({reports::ReportId::Ranking}); });
    window.exec();
}

} // namespace

void WireResults(Program& program) {
    Pool& pool = *program.pool;
    // `program` is itself a reference, so the callback refers to the Program object and remains
    // valid after this function returns, for as long as that object lives.
    auto* desk = new ResultDesk(
        program.state, [&](const play::Confirmation& asked) { return AskToConfirm(program, asked); }, &pool);
    pool.On(SlotCommand::RegisterWin, [desk](int slot) { desk->RegisterWin(slot); });
    pool.On(SlotCommand::EditResult, [desk](int slot) { desk->UpdateScore(slot); });
    pool.On(SlotCommand::ReturnToInProgress, [desk](int slot) { desk->ReturnToInProgress(slot); });
    pool.On(SlotCommand::ReturnToWaiting, [desk](int slot) { desk->ReturnToWaiting(slot); });
    // Closing concerns the whole tournament, so the slot that comes with the command is ignored.
    pool.On(SlotCommand::CloseTour, [desk](int) { desk->CloseTour(); });

    // Both slots of a move blink together: Moved(3, 5) starts the Result blink on slots 3 and 5. A
    // refusal, below, blinks a single slot in its own style.
    QObject::connect(desk, &ResultDesk::Moved, &pool, [&pool](int winnerSlot, int otherSlot) {
        pool.StartBlinking(Blink::Result, {winnerSlot, otherSlot});
    });
    QObject::connect(desk, &ResultDesk::Obstructed, &pool,
                     [&pool](int slot) { pool.StartBlinking(Blink::Refusal, {slot}); });
    QObject::connect(desk, &ResultDesk::FlashMessage, program.messageLine, &displays::MessageLine::FlashMessage);
    QObject::connect(desk, &ResultDesk::Closed, program.board,
                     [board = program.board] { board->StartScroll(displays::BoardPage::Results); });

    auto* winnerPanel = new play::WinnerPanel(program.state, &pool);
    pool.Hold(Panel::Floating, winnerPanel);
    pool.On(Command::Ranking, [&] { ShowRanking(program); });
    // Runs the command instead of calling ShowRanking, so the panel and the command share one way
    // in.
    QObject::connect(winnerPanel, &play::WinnerPanel::AllResultsRequested, &pool,
                     [&pool] { pool.Run(Command::Ranking); });
}

} // namespace app
