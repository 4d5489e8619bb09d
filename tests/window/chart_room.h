#pragma once

#include "support/gestures.h"
#include "support/playing_hall.h"
#include "toolkit/drags.h"
#include "window/ui/chart.h"
#include "window/ui/pool.h"

#include <map>

/// The main window of a hall, with nothing behind its commands but a list of those that were given.
class ChartRoom : public PlayingHall {
public:
    explicit ChartRoom(int screenWidthPx = FullLayoutWidth);

    window::Chart& Chart() { return Find<window::Chart>(pool, "PicMain"); }

    QString NameAt(int slot) { return Tour().SlotName[slot].Trimmed(); }

    void Press(int slot, Qt::MouseButton button);
    void Drop(toolkit::Dragged what, int from, int to);

    /// The captions of a slot's pop-up menu by item name; a disabled one is in brackets.
    std::map<QString, QString> MenuOf(int slot);
    void ChooseFromMenu(int slot, const QString& item);

    /// The slots that the next tick of `timer` darkens.
    std::vector<int> Blinking(const QString& timer);

    window::Pool pool{state};
    std::vector<window::Command> Commands;
    std::vector<std::pair<window::SlotCommand, int>> SlotCommands;
};
