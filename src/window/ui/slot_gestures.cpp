/*
 * Turns presses and drops on the chart into drags, pop-up menus and commands. A press goes through
 * the error guard to PressSlot or PressRack, which start a drag or open a menu. The menu's choice
 * goes to CarryOut, which either blinks slots itself or emits Chosen for others to act on. Drops
 * come back from the chart as queued signals, after the drag is over.
 */
#include "window/ui/slot_gestures.h"

#include "bracket/waiting.h"
#include "toolkit/art.h"
#include "toolkit/controls.h"
#include "toolkit/placing.h"
#include "tournament/saving.h"
#include "tournament/state_line.h"
#include "window/starting_positions.h"
#include "window/ui/chart.h"

#include <QCursor>
#include <QDrag>
#include <QMenu>

namespace window {

using namespace bracket;
using namespace toolkit;

// The chart is the parent and deletes this object along with itself, so chart_ stays valid for as
// long as it is used here.
SlotGestures::SlotGestures(AppState& state, Chart& chart, Blinker& blinker)
    : QObject(&chart), state_(state), chart_(chart), blinker_(blinker) {
    connect(&chart, &Chart::SlotPressed, this, [this](int slot, Qt::MouseButton button) {
        state_.errors.Guard("PlayrootMD", [&] { PressSlot(slot, button); });
    });
    connect(&chart, &Chart::RackPressed, this,
            [this](int slot) { state_.errors.Guard("ImaRackMD", [&] { PressRack(slot); }); });

    // Queued, since no message box may open while the drag still holds the mouse.
    connect(
        &chart, &Chart::PlayerDropped, this,
        [this](int from, int to) {
            state_.errors.Guard("PlayRootDG", [&] { SwapStartingPositions(state_, from, to); });
        },
        Qt::QueuedConnection);
    connect(
        &chart, &Chart::RackDropped, this,
        [this] {
            state_.prompts.Tell(QString("The %1 icon must be dragged on a %1.").arg(state_.presentation.TableNoun));
        },
        Qt::QueuedConnection);
}

// The simulation may be unset, so it is tested before it is read. This holds back drags and the
// player menu, but not presses on the slots of a closed tournament.
bool SlotGestures::IsDeaf() const {
    return (state_.simulation && state_.simulation->Running) || chart_.RacesShown();
}

void SlotGestures::PressSlot(int slot, Qt::MouseButton button) {
    // Tested first, so that in a closed tournament neither button reaches the player menu or
    // starts a drag.
    if (state_.mytour.Closed)
        PressClosedSlot(slot);
    else if (button == Qt::RightButton)
        PopMenu(slot, false);
    else if (button == Qt::LeftButton && !IsDeaf() && MayPickUp(state_, slot))
        Drag(Dragged::Player, slot, chart_.grab(ToQRect(*chart_.Layout().Slots[slot])));
}

void SlotGestures::PressClosedSlot(int slot) {
    // A finished slot below the overall champion still offers to edit its result. Dismissing that
    // menu ends the press quietly, and a simulation gets a refusal after the choice instead of an
    // edit.
    if (state_.mytour.SlotState[slot] == SlotState::Finished && slot != OverallChampion) {
        if (!Choose("mnuMatch", {{"mnuRS", "Edit match result and scores", MenuChoice::EditResult}}))
            return;
        if (state_.IsSimulation())
            state_.prompts.Tell("You may not edit scores in simulation.");
        else
            CarryOut(MenuChoice::EditResult, slot);
    } else if (state_.IsSimulation()) {
        state_.prompts.Tell("This tournament simulation is now completed.  In a real tournament, you can modify the "
                            "final winner as long as the final result has not been confirmed.");
    } else {
        tournament::RefuseIfClosed(state_);
    }
}

void SlotGestures::PressRack(int slot) {
    if (!tournament::RefuseIfClosed(state_) && !IsDeaf())
        Drag(Dragged::Rack, slot, Art(state_.presentation.Art("rack"), {}, chart_.devicePixelRatioF()));
}

void SlotGestures::Drag(Dragged what, int slot, const QPixmap& picture) {
    auto* drag = new QDrag(&chart_);
    // The drag takes ownership of the data, hence release().
    drag->setMimeData(DragData(what, slot).release());
    drag->setPixmap(picture);
    // The hot spot counts in logical pixels. A 200 x 40 picture at a ratio of 2 measures 100 x 20,
    // so the cursor holds it at (49, 9); the raw size would put the hot spot near the far corner.
    drag->setHotSpot(QRect({}, picture.deviceIndependentSize().toSize()).center());
    drag->exec(Qt::MoveAction);
}

void SlotGestures::PopMenu(int slot, bool atTable) {
    const TourRecord& tour = state_.mytour;
    const QString name = tour.NameAt(slot);
    // A bye or an unplayed slot has no player to act on. Returning here also means that
    // MenuOpening isn't sent.
    if (IsDeaf() || name == ByeName || name == NotPlayedName)
        return;
    emit MenuOpening();
    // The champion gets the question of closing in place of the usual menu.
    if (HasChampion(tour) && slot == ChampionSlot(tour)) {
        OfferToClose(slot);
        return;
    }

    // Comes before the lines are built, so the blinking ends even when there turns out to be no
    // menu to show.
    blinker_.StopAll();
    const std::vector<MenuLine> lines = PlayerMenu(state_, slot, atTable);
    if (lines.empty())
        return;
    // A dismissed menu counts as Nothing: CarryOut does nothing and ChoiceCarriedOut isn't sent,
    // but the automatic save below is still called.
    const MenuChoice choice = Choose("mnuPopPlayer", lines).value_or(MenuChoice::Nothing);
    CarryOut(choice, slot);
    if (choice != MenuChoice::Nothing && choice != MenuChoice::Position && choice != MenuChoice::LosersPath)
        emit ChoiceCarriedOut();
    // Showing the position or the loser's path leaves the bracket as it is, so these two skip both
    // the signal and the save.
    if (choice != MenuChoice::Position && choice != MenuChoice::LosersPath)
        tournament::AutoSave(state_);
}

void SlotGestures::OfferToClose(int slot) {
    if (state_.IsSimulation())
        return;
    // The final's result may be on screen only, its save refused: coming back to the champion tries it again, before
    // a question that may stay up for a while, and whatever the answer.
    if (state_.AutoSaveActive() && !state_.TourIsOnDisk())
        tournament::SaveTour(state_);
    if (state_.prompts.Confirm(Champion(state_.mytour) +
                               " is currently holding the champion's position.  Would you like to confirm the final "
                               "results and close the tournament?"))
        emit Chosen(SlotCommand::CloseTour, slot);
    else
        state_.prompts.Tell("Please make necessary corrections and return here to close the tournament.");
}

// Returns an empty value when the menu is dismissed. The handlers may capture by reference,
// because exec doesn't return until the menu is closed, and both the lines and the choice outlive
// the menu.
std::optional<MenuChoice> SlotGestures::Choose(const QString& menuName, const std::vector<MenuLine>& lines) {
    std::optional<MenuChoice> choice;
    QMenu menu(&chart_);
    menu.setObjectName(menuName);
    for (const MenuLine& line : lines) {
        if (line.OpensGroup)
            menu.addSeparator();
        QAction* action = menu.addAction(PlainCaption(line.Caption));
        action->setObjectName(line.Name);
        action->setEnabled(line.Enabled);
        connect(action, &QAction::triggered, &menu, [&] { choice = line.Does; });
    }
    menu.exec(QCursor::pos());
    return choice;
}

void SlotGestures::ShowLosersPath(int slot) {
    // With no path to blink, the operator gets a message instead, so the menu item never seems to
    // do nothing.
    if (const auto path = DrillAllWay(slot, ShapeOf(state_)); path.empty())
        state_.prompts.Tell(AtTheBar);
    else
        blinker_.Start(Blink::Search, path);
}

void SlotGestures::CarryOut(MenuChoice choice, int slot) {
    switch (choice) {
    case MenuChoice::Nothing:
    case MenuChoice::Position:
        break;
    case MenuChoice::FlashContender:
        blinker_.Start(Blink::Contender, WaitLog(LiveBracket(state_), slot).Contenders);
        break;
    case MenuChoice::LosersPath:
        ShowLosersPath(slot);
        break;
    case MenuChoice::Win:
        emit Chosen(SlotCommand::RegisterWin, slot);
        break;
    case MenuChoice::Lose:
        // A loss is registered as the opponent's win, so whoever receives the signal has one
        // command to handle for both.
        emit Chosen(SlotCommand::RegisterWin, Opponent(slot));
        break;
    case MenuChoice::EditResult:
        // Needed for the way in from PressClosedSlot, which, unlike PopMenu, has not stopped the
        // blinking before.
        blinker_.StopAll();
        emit Chosen(SlotCommand::EditResult, slot);
        break;
    case MenuChoice::ReturnToWaiting:
        emit Chosen(SlotCommand::ReturnToWaiting, slot);
        break;
    case MenuChoice::ReturnToInProgress:
        emit Chosen(SlotCommand::ReturnToInProgress, slot);
        break;
    case MenuChoice::PlayerInfo:
        emit Chosen(SlotCommand::PlayerInfo, slot);
        break;
    case MenuChoice::Announce:
        emit Chosen(SlotCommand::Announce, slot);
        break;
    }
}

} // namespace window
