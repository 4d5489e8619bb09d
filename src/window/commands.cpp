#include "window/commands.h"

#include "setup/validation.h"
#include "window/preferences.h"

#include <utility>

namespace window {
namespace {

QString NoDatabaseRefusal(const QString& what) {
    return "You have no access to " + what +
           " without the original player database.  Hit the 'Print' icon and select 'Roster list' to retrieve vital "
           "tournament data.";
}

QString CalcuttaRefusal(const AppState& state) {
    if (state.mytour.Calcutta == YesNoOption::NotChosen)
        return "The Calcutta manager is accessible once the Calcutta auction is set to \"Yes\" within section 4 of the "
               "Tournament setup.";
    if (state.mytour.Calcutta == YesNoOption::No)
        return "Calcutta auction is currently set to 'No' for this Tournament.";
    return state.DatabaseSupport ? QString() : NoDatabaseRefusal("the Calcutta setup");
}

QString RacesRefusal(const AppState& state) {
    if (state.IsSimulation())
        return "This option is used on real tournament situation.  Please modify the races from within the simulator.";
    if (!state.mytour.IsDrawn())
        return "Since the tournament hasn't started yet, please edit the races from the tournament setup window.";
    return state.mytour.Closed ? "This tournament is now closed, no modification allowed." : "";
}

QString WheelRefusal(const AppState& state) {
    if (state.IsSimulation())
        return state.mytour.IsDrawn() ? "" : "You must assign players before using the spinning wheel.";
    return RosterCount(state.mytour) < 2 ? "You need at least 2 registered players to spin the wheel." : "";
}

/// Empty when the command may run.
QString Refusal(const AppState& state, Command command) {
    switch (command) {
    case Command::Ranking:
        return IsAvailable(state, command) ? ""
                                           : "Current ranking is only available once the draw took place.\n\nYou may "
                                             "experiment using the Tournament simulator accessible from the help menu.";
    case Command::HallSetup:
        return state.IsSimulation() ? "Hall setup is unavailable during simulation." : "";
    case Command::TourSetup:
        if (state.IsSimulation())
            return "Tournament setup is unavailable during simulation.";
        return state.DatabaseSupport ? QString() : NoDatabaseRefusal("setup");
    case Command::Calcutta:
        return CalcuttaRefusal(state);
    case Command::EditRaces:
        return RacesRefusal(state);
    case Command::Wheel:
        return WheelRefusal(state);
    default:
        return {};
    }
}

} // namespace

bool IsAvailable(const AppState& state, Command command) {
    const TourRecord& tour = state.mytour;
    switch (command) {
    case Command::Save:
        return !state.IsSimulation() && !tour.Closed && !state.AutoSaveActive();
    case Command::SaveAs:
        return !state.IsSimulation() && !tour.Closed && !tour.IsDrawn();
    case Command::TourSetup:
    case Command::HallSetup:
    case Command::Simulator:
        return !state.IsSimulation();
    case Command::Ranking:
    case Command::RankingPreview:
    case Command::ResultsPreview:
        return tour.IsDrawn();
    case Command::BreakPoolPreview:
        return tour.BreakDrawCount > 0;
    case Command::CalcuttaPreview:
    case Command::CalcuttaListingPreview:
        return tour.HasCalcutta();
    case Command::EditAdvertising:
    case Command::ToggleAdvertising:
    case Command::ToggleBanner: // the compact layout has no room for the banner
        return !state.IsCompact();
    default:
        return true;
    }
}

bool MayRun(AppState& state, Command command, const std::function<void()>& openSetup) {
    if (const QString refusal = Refusal(state, command); !refusal.isEmpty()) {
        state.prompts.Tell(refusal);
        return false;
    }
    if (command == Command::EditRaces && state.mytour.RecordGames)
        state.prompts.Tell("Making changes once the tournament has started is a bad idea.  Please ensure that everyone "
                           "gets advised.\n\nIf the races are modified where Games were already completed, the "
                           "recorded data might need to be update.  To do so, re-open the confirmation window for the "
                           "affected players by selecting the first popup menu item 'Match completed...' ");
    if (command == Command::Preferences)
        return MayOpenPreferences(state);
    return command != Command::Calcutta || setup::ValidTour(state, openSetup);
}

QString ErrorLabel(Command command) {
    switch (command) {
    case Command::New:
        return "mnuNewC";
    case Command::Open:
        return "mnuOpenC";
    case Command::TourSetup:
        return "mnuTourSet";
    case Command::HallSetup:
        return "mnuHallC";
    case Command::About:
        return "mnuAVorlC";
    case Command::Help:
        return "mnuVorlHelp";
    case Command::Tables:
        return "ShowTable";
    default:
        return "PoolCommand";
    }
}

bool IsBoxShown(const AppState& state, Command toggle) {
    const Flag* hidden = HidingPreference(state.mysettings, toggle);
    return hidden && !*hidden && IsAvailable(state, toggle);
}

Flag* HidingPreference(SettingsRecord& settings, Command command) {
    return const_cast<Flag*>(HidingPreference(std::as_const(settings), command));
}

const Flag* HidingPreference(const SettingsRecord& settings, Command command) {
    switch (command) {
    case Command::ToggleSearch:
        return &settings.HideSearch;
    case Command::ToggleCalculator:
        return &settings.HideCalculator;
    case Command::ToggleBanner:
        return &settings.HideBanner;
    default:
        return nullptr;
    }
}

} // namespace window
