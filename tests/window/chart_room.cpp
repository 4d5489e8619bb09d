/*
 * Drives the main window's chart through mouse clicks, drops and pop-up menus aimed at the middle
 * of a slot, and lists the commands that the window gives. Menus go through WithModal: its first
 * argument makes the click that opens the menu, its second reads or triggers the items.
 */
#include "chart_room.h"

#include "support/drags.h"
#include "support/timers.h"
#include "toolkit/placing.h"

#include <QMenu>
#include <QTest>

using namespace window;

namespace {

QPoint MiddleOf(const Chart& chart, int slot) {
    // The slot must have a place in the current layout, since its entry is dereferenced unchecked;
    // slot 128 loses its place in a single final.
    return toolkit::ToQRect(*chart.Layout().Slots[slot]).center();
}

} // namespace

ChartRoom::ChartRoom(int screenWidthPx) : PlayingHall(screenWidthPx) {
    QObject::connect(&pool, &Pool::Commanded, [this](Command command) { Commands.push_back(command); });
    QObject::connect(&pool, &Pool::SlotCommanded,
                     [this](SlotCommand command, int slot) { SlotCommands.emplace_back(command, slot); });
    ShowWindow(pool);
}

void ChartRoom::Press(int slot, Qt::MouseButton button) {
    QTest::mouseClick(&Chart(), button, {}, MiddleOf(Chart(), slot));
}

void ChartRoom::Drop(toolkit::Dragged what, int from, int to) {
    ::Drop(Chart(), what, from, MiddleOf(Chart(), to));
}

std::map<QString, QString> ChartRoom::MenuOf(int slot) {
    std::map<QString, QString> captions;
    WithModal([&] { Press(slot, Qt::RightButton); },
              [&](QWidget& menu) {
                  for (const QAction* item : menu.actions())
                      captions[item->objectName()] = item->isEnabled() ? item->text() : "[" + item->text() + "]";
              });
    return captions;
}

void ChartRoom::ChooseFromMenu(int slot, const QString& item) {
    WithModal([&] { Press(slot, Qt::RightButton); }, [&](QWidget& menu) { Trigger(menu, item); });
}

std::vector<int> ChartRoom::Blinking(const QString& timer) {
    Tick(pool, timer);
    std::vector<int> dark;
    // Slots count from 1 and are visited in ascending order, so tests can compare the result as an
    // ordered list.
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (pool.findChild<Blinker*>()->IsDark(slot))
            dark.push_back(slot);
    return dark;
}
