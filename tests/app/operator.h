#pragma once

// The steps of an evening, as an operator takes them in the real windows.

#include "support/gestures.h"
#include "tournament/tour_record.h"
#include "window/ui/pool.h"

#include <QTimer>

namespace app {

/// Chooses a menu item of the main window, and uses the window that it opens.
void Open(window::Pool& pool, const QString& menuItem, const std::function<void(QWidget&)>& use);
/// Chooses from the pop-up menu of the player at `slot`.
void ChooseFromMenu(window::Pool& pool, int slot, const QString& item);
/// Drags the match of the player at `slot` to a table, which counts from 0.
void DragToTable(window::Pool& pool, int slot, int table);

/// Fills in what the hall window requires, and closes it.
void EnterHall(QWidget& hallWindow);
void EnterDrawDate(QWidget& setupWindow);
/// Adds a man to the database.
void EnterPlayer(QWidget& setupWindow, const QString& alias, const QString& level = {});
/// Makes a new player the late entrant; the cue ball then registers him.
void EnterLatePlayer(window::Pool& pool, const QString& alias, const QString& level = {});
/// Picks a competitor in the Calcutta manager and types a wager on him, without registering it.
void EnterWager(QWidget& manager, const QString& competitor, const QString& owner, const QString& amount);

TourRecord SavedTour(const QString& path);

/// For as long as it lives, agrees to whatever the confirmation window asks, giving the loser one game.
class ResultConfirmer {
public:
    ResultConfirmer();

    /// Of every window so far.
    QStringList Headings;

private:
    void Confirm();

    QTimer watch_;
};

} // namespace app
