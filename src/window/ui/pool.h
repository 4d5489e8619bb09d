#pragma once

#include "base/twips.h"
#include "tournament/app_state.h"
#include "window/commands.h"
#include "window/ui/blinker.h"

#include <QMainWindow>

#include <functional>
#include <map>

namespace window {

class Chart;
class ChartFurniture;
class CommandBar;
class Menus;
class MiniMap;
class SlotGestures;
class Viewport;

/// The panels that other folders bring. Each keeps its own size, but for the tables and the message line.
enum class Panel {
    // Placed, shown and hidden by the main window.
    Tables,
    Board,
    BoardTitle,
    MessageLine,
    Banner,
    Calculator,
    /// Placed by the main window; it shows and hides itself.
    LateEntry,
    /// Lies over everything else, and places, shows, raises and hides itself. There may be several.
    Floating,
};

/// The main window: a frame for the chart, and for the panels that the other folders bring.
class Pool : public QMainWindow {
    Q_OBJECT
public:
    explicit Pool(AppState& state);

    /// What a command does once its refusals are passed. It runs under the error guard.
    void On(Command command, std::function<void()> action);
    /// The same for the pop-up menus. The automatic save follows by itself.
    void On(SlotCommand command, std::function<void(int slot)> action);

    /// Runs a command as if the operator had chosen it, even when its menu item is disabled.
    void Run(Command command);

    /// The questions of leaving the program; false keeps the window open.
    void SetMayClose(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

    /// Takes a panel in, and becomes its owner.
    void Hold(Panel kind, QWidget* panel);

    /// The chart is in its narrow form, which has no room for the scrolling board.
    bool IsSqueezed() const;

    void StartBlinking(Blink kind, std::vector<int> blinking) { blinker_->Start(kind, std::move(blinking)); }
    void StopAllBlinking() { blinker_->StopAll(); }
    /// Blinks every slot whose name contains `text`.
    void FindPlayerOnBracket(const QString& text);

    /// The pop-up menu of the player at `slot`, opened from his name at a table.
    void PopMenu(int slot);

    /// The simulator's "Show races". Meanwhile the chart takes no presses.
    void SetRacesShown(bool shown);

    /// Tells the menus whether the banners are rotating.
    void SetAdvertising(bool running);
    void PopBannerMenu();

signals:
    void Commanded(window::Command command);
    void SlotCommanded(window::SlotCommand command, int slot);

    /// The scrolling board should start from its first page, or stop.
    void StartScroll();
    void StopScroll();
    /// The set-up or the hall window is about to open.
    void ClosePlayerInfo();
    /// The operator has right-clicked a player.
    void PopMenuOpening();
    /// ... and then chose what may change the bracket.
    void PopMenuCarriedOut();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// The size that the window is laid out for, frame included.
    TwipsSize WholeSize() const;
    /// Gives the client area what the frame leaves of that size.
    void FitInFrame();
    void AnswerOwnCommands();
    void Dispatch(Command command);
    void ShowTable();
    void ToggleBox(Command command);
    void RestartBoard();
    void Arrange();
    void ArrangeTables();
    QWidget* ParentFor(Panel kind) const;

    AppState& state_;
    Menus* menus_;
    CommandBar* commandBar_;
    Viewport* viewport_;
    Blinker* blinker_;
    Chart* chart_;
    ChartFurniture* furniture_;
    SlotGestures* gestures_;
    MiniMap* miniMap_;
    std::map<Panel, QWidget*> panels_;
    std::function<bool()> mayClose_;
    bool tablesShown_ = false;
    bool wasSqueezed_;
    bool placed_ = false;
};

} // namespace window
