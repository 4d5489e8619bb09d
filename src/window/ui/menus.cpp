/*
 * Builds the menus from tables in which each entry names its command, and emits Chosen when an
 * entry is picked. MakeMenu records every action with its command, and Refresh walks that list to
 * set captions, ticks and whether an entry can be used. Refresh runs when the tour, the settings
 * or the advertising change, and again just before a menu opens.
 */
#include "window/ui/menus.h"

#include "toolkit/controls.h"
#include "window/captions.h"

#include <QCursor>
#include <QMenu>

namespace window {

using namespace toolkit;

Menus::Menus(AppState& state, QWidget* parent) : QMenuBar(parent), state_(state) {
    using enum Command;
    // Gives a name to the last field of an entry, which is false where the table leaves it out.
    constexpr bool NewGroup = true;
    // An entry with {} for its caption gets its text from Refresh, because the wording depends on
    // the state. A new entry of that kind needs a branch there, or it stays blank.
    addMenu(MakeMenu("mnuFile", "File",
                     {{"mnuOpen", "OpenTournament", Open},
                      {"mnuNew", "New Tournament", New},
                      {"mnuSave", {}, Save, NewGroup},
                      {"mnuSaveAs", "Save tournament as...", SaveAs},
                      {"mnuExit", "Exit Kordavex", Exit, NewGroup}}));
    addMenu(MakeMenu("mnuSetup", "Setup",
                     {{"mnuTourSet", {}, TourSetup},
                      {"mnuHall", "Local Pool Hall set-up...", HallSetup},
                      {"mnuHcp", "Handicap tables...", Handicaps},
                      {"mnuPrefer", "Preferences...", Preferences, NewGroup},
                      {"mnuVista", "Copy Database File...", CopyDatabase},
                      {"mnuOPD", "Open Data Directory...", DataFolder}}));
    addMenu(MakeMenu("mnuTool", "Tool",
                     {{"mnuTable", "Show " + state.presentation.TableNounLong + "s", Tables},
                      {"mnuRank", "Current ranking", Ranking},
                      {"mnuCalcMan", "Calcutta Manager", Calcutta},
                      {"mnuReporter", "Hard copy report...", Print},
                      {"mnuCompiler", "Tour Stat Compiler...", Compiler},
                      {"mnuAd", "Edit advertising", EditAdvertising, NewGroup},
                      {"mnuRun", {}, ToggleAdvertising},
                      {"mnuWheel", "Spinning wheel...", Wheel}}));
    addMenu(MakeMenu("mnuView", "View",
                     {{"mnuSoft_0", "Roster list", RosterPreview},
                      {"mnuSoft_1", "Ranking", RankingPreview},
                      {"mnuSoft_2", "Results / Scores", ResultsPreview},
                      {"mnuSoft_3", "Break Pool", BreakPoolPreview},
                      {"mnuSoft_4", "Calcutta report", CalcuttaPreview},
                      {"mnuSoft_5", "Calcutta Listing", CalcuttaListingPreview},
                      {"mnuSoft_6", "Search icon", ToggleSearch, NewGroup},
                      {"mnuSoft_7", "Calculator", ToggleCalculator},
                      {"mnuSoft_8", "Banner window", ToggleBanner}}));
    addMenu(MakeMenu("mnuHelp", "Help",
                     {{"mnuReach", "Online Support... (web connection required)", Support},
                      {"mnuSim", "Tournament simulator...", Simulator},
                      {"mnuVorlHelp", "Kordavex Help...", Help},
                      {"mnuSignUp", "Sign-up for update... (web connection required)", SignUp}}));
    addMenu(MakeMenu("mnuAbout", "About", {{"mnuAVorl", "About " + state.presentation.AppTitle + "...", About}}));
    // These two menus are not added to the bar, so they appear only through the Pop methods. They
    // still go through MakeMenu, so their actions are refreshed and emit Chosen like the others.
    racesMenu_ = MakeMenu("mnuEditRace", "Races", {{"mnuRaces", "Edit races...", EditRaces}});
    bannerMenu_ =
        MakeMenu("mnuBan", "Banner",
                 {{"mnuBanner", "Edit advertising...", EditAdvertising}, {"mnuRunAd", {}, ToggleAdvertising}});

    connect(&state, &AppState::TourChanged, this, &Menus::Refresh);
    connect(&state, &AppState::SettingsChanged, this, &Menus::Refresh);
    // No signal has come yet, so this call gives the entries without captions their first text.
    Refresh();
}

void Menus::SetAdvertising(bool running) {
    // The flag is kept here and not in the application state, so no state signal announces its
    // change and Refresh has to be called directly.
    advertising_ = running;
    Refresh();
}

void Menus::PopRacesMenu() {
    // The call returns only when the menu has closed. A picked entry arrives through Chosen, so
    // the returned action is not needed.
    racesMenu_->exec(QCursor::pos());
}

void Menus::PopBannerMenu() {
    bannerMenu_->exec(QCursor::pos());
}

QMenu* Menus::MakeMenu(const QString& name, const QString& caption, std::initializer_list<Item> items) {
    auto* menu = Make<QMenu>(name, this, caption);
    // This catches changes in the state that came without a signal since the last refresh.
    connect(menu, &QMenu::aboutToShow, this, &Menus::Refresh);
    for (const Item& item : items) {
        if (item.OpensGroup)
            menu->addSeparator();
        QAction* action = menu->addAction(item.Caption);
        action->setObjectName(item.Name);
        // The entry for copying the database is created and connected but kept out of sight.
        action->setVisible(item.Does != Command::CopyDatabase);
        // The command is copied, since the list of items does not outlive the call that builds the
        // menu.
        connect(action, &QAction::triggered, this, [this, command = item.Does] { emit Chosen(command); });
        actions_.emplace_back(action, item.Does);
    }
    return menu;
}

void Menus::Refresh() {
    for (const auto& [action, command] : actions_) {
        // Advertising cannot be edited while it runs, even where the command is otherwise
        // available. Both entries for it, in the Tool and the Banner menu, are disabled.
        action->setEnabled(IsAvailable(state_, command) && !(command == Command::EditAdvertising && advertising_));
        if (command == Command::Save) {
            action->setText(SaveCaption(state_));
        } else if (command == Command::TourSetup) {
            action->setText(PlainCaption(TourSetupCaption(state_)));
        } else if (command == Command::ToggleAdvertising) {
            action->setText(advertising_ ? "Stop advertising" : "Run advertising");
        } else if (HidingPreference(state_.mysettings, command)) {
            // A box that the layout leaves out is not ticked, whatever the preference keeps for a wider screen.
            action->setCheckable(true);
            // Setting the tick in code does not emit triggered, so no command is sent. A click
            // flips the tick on its own, and this brings it back to what is really shown.
            action->setChecked(IsBoxShown(state_, command));
        }
    }
}

} // namespace window
