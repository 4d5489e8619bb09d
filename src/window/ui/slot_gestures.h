#pragma once

#include "toolkit/drags.h"
#include "tournament/app_state.h"
#include "window/commands.h"
#include "window/player_menu.h"
#include "window/ui/blinker.h"

#include <QObject>

namespace window {

class Chart;

/// What comes of a press on a slot or a rack, and of a drop: the drags, the pop-up menus and their refusals.
class SlotGestures : public QObject {
    Q_OBJECT
public:
    SlotGestures(AppState& state, Chart& chart, Blinker& blinker);

    void PopMenu(int slot, bool atTable);

signals:
    void Chosen(window::SlotCommand command, int slot);
    void MenuOpening();
    /// A choice from a player's menu may have changed the bracket.
    void ChoiceCarriedOut();

private:
    /// The chart takes no presses while the simulator plays by itself or shows the races.
    bool IsDeaf() const;
    void PressSlot(int slot, Qt::MouseButton button);
    void PressClosedSlot(int slot);
    void PressRack(int slot);
    void Drag(toolkit::Dragged what, int slot, const QPixmap& picture);
    void OfferToClose(int slot);
    std::optional<MenuChoice> Choose(const QString& menuName, const std::vector<MenuLine>& lines);
    void ShowLosersPath(int slot);
    void CarryOut(MenuChoice choice, int slot);

    AppState& state_;
    Chart& chart_;
    Blinker& blinker_;
};

} // namespace window
