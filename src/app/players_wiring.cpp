/*
 * Creates the players' widgets and connects them: the columns of the set-up window, the late entry
 * panel and the player information panel. The columns don't know one another; picks, registrations
 * and draws pass between them as signals connected here. `WirePlayers` needs the pool and the
 * set-up window to exist, and fills in `program.roster` and `program.playerInfo`.
 */
#include "app/wiring.h"
#include "players/ui/database_panel.h"
#include "players/ui/draw_buttons.h"
#include "players/ui/late_entry_panel.h"
#include "players/ui/number_pad.h"
#include "players/ui/player_info_panel.h"
#include "players/ui/roster_panel.h"
#include "setup/ui/setup_window.h"
#include "window/ui/pool.h"

namespace app {

using namespace players;
using window::Command;
using window::Panel;
using window::Pool;
using window::SlotCommand;

namespace {

void WireSetupColumns(Program& program) {
    AppState& state = program.state;
    setup::frmTour* tourSetup = program.tourSetup;
    auto* roster = program.roster = new RosterPanel(state, tourSetup);
    auto* numbers = new NumberPad(state, tourSetup);
    auto* database = new DatabasePanel(state, tourSetup);
    // The buttons get the database panel's `SettleEdits` as a function, so they can have pending
    // edits settled without knowing that panel.
    auto* buttons = new DrawButtons(
        state, [database] { return database->SettleEdits(); }, tourSetup);
    tourSetup->SetPlayerPanels({roster, numbers, database, buttons, [&state, database] {
                                    // Starts as false, so edits whose settling throws count as not
                                    // settled, and the set-up window hears so.
                                    bool settled = false;
                                    state.errors.Guard("CloseSetupWindow", [&] { settled = database->SettleEdits(); });
                                    return settled;
                                }});

    QObject::connect(numbers, &NumberPad::Picked, roster, &RosterPanel::PickNumber);
    QObject::connect(database, &DatabasePanel::Registered, roster, &RosterPanel::SelectPlayer);
    QObject::connect(database, &DatabasePanel::LateEntryChosen, tourSetup, &QWidget::close);
    // A refused registration and a refused draw both lead to the same hint in the set-up window.
    QObject::connect(database, &DatabasePanel::RegistrationRefused, tourSetup, &setup::frmTour::PointAtUnnamedGame);
    QObject::connect(buttons, &DrawButtons::DrawRefused, tourSetup, &setup::frmTour::PointAtUnnamedGame);
    QObject::connect(buttons, &DrawButtons::Shuffled, roster, &RosterPanel::ShowShuffle);
    // A draw accepts the dialog, while a late entry chosen above merely closes it.
    QObject::connect(buttons, &DrawButtons::Drawn, tourSetup, &QDialog::accept);
    // Goes through the pool's command, so the list opens just as it does when that command is run
    // elsewhere.
    QObject::connect(roster, &RosterPanel::RosterListRequested, roster,
                     [&program] { program.pool->Run(Command::RosterPreview); });
}

void WireLateEntry(AppState& state, Pool& pool) {
    auto* panel = new LateEntryPanel(state, &pool);
    pool.Hold(Panel::LateEntry, panel);
    QObject::connect(panel, &LateEntryPanel::Clicked, &pool, &Pool::StopAllBlinking);
    QObject::connect(panel, &LateEntryPanel::SetupRequested, &pool, [&pool] { pool.Run(Command::TourSetup); });
    QObject::connect(panel, &LateEntryPanel::Entered, &pool, [&pool](const QString& alias) {
        // The board is told to scroll through the pool's own signal, so this panel needs no
        // pointer to it; the new player is then looked up by alias.
        emit pool.StartScroll();
        pool.FindPlayerOnBracket(alias);
    });
}

void WirePlayerInfo(Program& program) {
    AppState& state = program.state;
    Pool& pool = *program.pool;
    auto* panel = new PlayerInfoPanel(state, &pool);
    program.playerInfo = panel;
    pool.Hold(Panel::Floating, panel);
    // The name is read from the slot when the command runs, so it is that of the tournament open
    // at that moment.
    pool.On(SlotCommand::PlayerInfo, [&state, panel](int slot) { panel->ShowPlayer(state.mytour.NameAt(slot)); });
    QObject::connect(&pool, &Pool::ClosePlayerInfo, panel, &QWidget::close);
}

} // namespace

void WirePlayers(Program& program) {
    WireSetupColumns(program);
    WireLateEntry(program.state, *program.pool);
    WirePlayerInfo(program);
}

} // namespace app
