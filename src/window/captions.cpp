#include "window/captions.h"

namespace window {

QString WindowCaption(const AppState& state) {
    if (state.IsSimulation())
        return state.presentation.AppTitle + " / Tournament simulation";
    return state.TourPath.isEmpty() ? state.presentation.AppTitle : state.TourPath;
}

QString TourCaption(const AppState& state) {
    return state.IsSimulation() ? "Tournament Simulation" : state.mytour.TourName.Trimmed() + " tournament";
}

QString SaveCaption(const AppState& state) {
    const bool over = state.mytour.Closed || state.mytour.State == TournamentState::Completed;
    return state.AutoSaveActive() && !over ? "Auto save ON" : "Save tournament";
}

QString TourSetupCaption(const AppState& state) {
    return state.IsSimulation() ? "Tournament simulation, setup N/A" : TourCaption(state) + " setup...";
}

} // namespace window
