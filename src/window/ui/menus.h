/*
 * Declares the menu bar, which reports picks through Chosen and leaves it to the receiver to run
 * them. It also holds the flag that tells whether advertising runs, which others set and read
 * here.
 */
#pragma once

#include "tournament/app_state.h"
#include "window/commands.h"

#include <QMenuBar>

#include <vector>

namespace window {

/// The menu bar, and the two pop-up menus that belong to no slot.
class Menus : public QMenuBar {
    Q_OBJECT
public:
    Menus(AppState& state, QWidget* parent);

    bool IsAdvertising() const { return advertising_; }
    void SetAdvertising(bool running);

    void PopRacesMenu();
    void PopBannerMenu();

signals:
    void Chosen(window::Command command);

private:
    // An empty Caption is filled in by Refresh. OpensGroup puts a separator before the entry, not
    // after it.
    struct Item {
        const char* Name;
        QString Caption;
        Command Does;
        bool OpensGroup = false;
    };

    QMenu* MakeMenu(const QString& name, const QString& caption, std::initializer_list<Item> items);
    void Refresh();

    AppState& state_;
    // Holds one pair for each action, so a command that stands in two menus occurs twice. The
    // menus own the actions.
    std::vector<std::pair<QAction*, Command>> actions_;
    QMenu* racesMenu_;
    QMenu* bannerMenu_;
    bool advertising_ = false;
};

} // namespace window
