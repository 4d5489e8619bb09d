/*
 * Turns the steps of an operator into clicks, drags and typing on controls found by name. A step
 * that opens a modal window gives WithModal two functions, one to open the window and one to use
 * it while the first is still held up. ResultConfirmer needs no such pairing: its timer runs in
 * whatever event loop is active, so it can answer a window that comes up in the middle of another
 * step.
 */
#include "operator.h"

#include "bracket/slots.h"
#include "support/drags.h"
#include "support/test_hall.h"

#include <QApplication>

namespace app {

void Open(window::Pool& pool, const QString& menuItem, const std::function<void(QWidget&)>& use) {
    WithModal([&] { Trigger(pool, menuItem); }, use);
}

void ChooseFromMenu(window::Pool& pool, int slot, const QString& item) {
    WithModal([&] { pool.PopMenu(slot); }, [&](QWidget& menu) { Trigger(menu, item); });
}

// The drop carries the rack number that RackOf finds for the slot, so it is a match that lands on
// the table and not a single player.
void DragToTable(window::Pool& pool, int slot, int table) {
    Drop(Find(pool, "picTable_" + QString::number(table)), toolkit::Dragged::Rack, bracket::RackOf(slot));
}

void EnterHall(QWidget& hallWindow) {
    Type(hallWindow, "txtInfo_0", "The Corner Pocket");
    Type(hallWindow, "txtInfo_1", "12 Main Street");
    Type(hallWindow, "txtInfo_2", "Austin");
    Choose(hallWindow, "cmbCountry", "United States");
    Choose(hallWindow, "cmbState", "Texas");
    Type(hallWindow, "txtInfo_5", "555");
    Type(hallWindow, "txtInfo_6", "123-4567");
    Click(hallWindow, "cmdHallCancel");
}

void EnterDrawDate(QWidget& setupWindow) {
    Choose(setupWindow, "cmbDay", "13");
    Choose(setupWindow, "cmbMonth", "March");
    Choose(setupWindow, "cmbYear", "2010");
    Choose(setupWindow, "cmbTime", "08:00 PM");
}

// The full name is the alias with " Smith" after it, so "Ann" becomes "Ann Smith". EnterWager
// picks competitors by that same full name, so the two must change together.
void EnterPlayer(QWidget& setupWindow, const QString& alias, const QString& level) {
    Click(setupWindow, "cmdBank_0");
    Type(setupWindow, "txtBank_0", alias);
    Type(setupWindow, "txtBank_1", alias + " Smith");
    if (!level.isEmpty()) {
        Click(setupWindow, "cmdRating");
        // Pads a short level with spaces to four characters, so "A" is chosen as "A" and three
        // spaces; a longer one is not cut.
        Choose(setupWindow, "cmbRating", level.leftJustified(4));
    }
    Click(setupWindow, "optSex_0");
    Click(setupWindow, "cmdBank_4");
}

void EnterLatePlayer(window::Pool& pool, const QString& alias, const QString& level) {
    WithModal([&] { Click(pool, "lblGuyLate"); },
              [&](QWidget& window) {
                  EnterPlayer(window, alias, level);
                  Click(window, "cmdLate");
                  // The window has to close itself on cmdLate; nothing here closes it.
                  EXPECT_FALSE(window.isVisible());
              });
    EXPECT_EQ(TextOf(pool, "lblGuyLate"), alias);
}

void EnterWager(QWidget& manager, const QString& competitor, const QString& owner, const QString& amount) {
    Choose(manager, "lstPLR", competitor + " Smith");
    Type(manager, "txtWager_0", owner);
    Type(manager, "txtWager_4", amount);
}

TourRecord SavedTour(const QString& path) {
    return DecodeRecord<TourRecord>(BytesOf(path));
}

ResultConfirmer::ResultConfirmer() {
    QObject::connect(&watch_, &QTimer::timeout, [this] { Confirm(); });
    // An interval of 0 fires whenever the event loop has nothing else waiting, also in the nested
    // loop of a modal window.
    watch_.start(0);
}

void ResultConfirmer::Confirm() {
    QWidget* window = QApplication::activeModalWidget();
    // Any other modal window is left to the step that opened it.
    if (!window || window->objectName() != u"frmWinConf")
        return;
    Headings << TextOf(*window, "lblMain");
    for (const auto& [name, entry] : {std::pair{"txtMatch", "1"}, {"txtScore_0", "30"}, {"txtScore_1", "12"}}) {
        // A box that is absent, hidden or disabled is passed over, so the same code serves windows
        // that ask for games, for scores or for neither.
        if (const auto* box = window->findChild<QWidget*>(name); box && box->isVisible() && box->isEnabled())
            Type(*window, name, entry);
    }
    Click(*window, "cmdTell_0");
    window->close();
}

} // namespace app
