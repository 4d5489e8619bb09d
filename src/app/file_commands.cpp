#include "app/file_commands.h"

#include "base/files.h"
#include "bracket/histories.h"
#include "bracket/results.h"
#include "tournament/loading.h"
#include "tournament/saving.h"

namespace app {
namespace {

/// A file that can't be written, and that holds the tournament as it was read, stays as it is: leaving it writes
/// nothing and asks nothing, however its opening read it, since nothing of the operator's is lost.
bool LeftAsItIs(const AppState& state) {
    return state.TourIsOnDisk() && !MayReplace(state.TourPath);
}

/// An untitled tournament is dropped without a question. A closed one is on disk, unless the save of its close
/// failed or it changed since.
bool NeedsSaving(const AppState& state) {
    return !IsUntitled(state.mytour) && (!state.mytour.Closed || !state.TourIsOnDisk()) && !LeftAsItIs(state);
}

bool LeaveSimulator(AppState& state, const CloseSimulator& closeSim) {
    if (!state.prompts.Confirm("Exit simulation?"))
        return false;
    closeSim();
    tournament::LoadTour(state);
    return true;
}

} // namespace

bool PutAway(AppState& state, const QString& title) {
    if (!NeedsSaving(state))
        return true;
    if (state.AutoSaveActive())
        return tournament::SaveTour(state);
    const Answer answer =
        state.prompts.Ask("Save " + state.mytour.FileTitle.Trimmed() + "?", Buttons::YesNoCancel, title);
    return answer == Answer::No || (answer == Answer::Yes && tournament::SaveTour(state));
}

bool NewTournament(AppState& state, const CloseSimulator& closeSim) {
    if (state.simulation)
        return LeaveSimulator(state, closeSim);
    if (!PutAway(state, state.presentation.AppTitle + " / New tournament"))
        return false;
    tournament::LoadTour(state);
    return true;
}

bool OpenTournament(AppState& state, const CloseSimulator& closeSim) {
    if (!(state.simulation ? LeaveSimulator(state, closeSim) : PutAway(state, "Opening existing tournament")))
        return false;
    const std::optional<QString> path =
        state.prompts.ChooseFile({.Title = state.presentation.AppTitle + " / opening existing Tournament",
                                  .Folder = state.folders.DataFolder,
                                  .Filter = "Tournament format (*.tor)|*.tor"});
    if (!path)
        return false;

    const tournament::Opening opening = tournament::OpenTour(state, *path);
    if (opening == tournament::Opening::Refused)
        tournament::LoadTour(state);
    if (opening == tournament::Opening::Opened)
        bracket::CompleteResults(state);
    return opening != tournament::Opening::Failed && !state.mytour.IsDrawn();
}

bool SaveBeforeExit(AppState& state) {
    const QString& title = state.presentation.AppTitle;
    if (PutAway(state, "Exiting " + title))
        return true;
    if (state.AutoSaveActive()) {
        state.prompts.Tell(title + " is not able to save the current tournament, please make a hard copy for safety "
                                   "before exiting.");
    }
    return false;
}

bool MayExit(AppState& state) {
    const QString& title = state.presentation.AppTitle;
    bool exits = false;
    if (!NeedsSaving(state))
        exits = state.prompts.Confirm("Exit " + title + "?");
    else if (SaveBeforeExit(state))
        exits = !state.AutoSaveActive() || state.prompts.Confirm(state.mytour.TourName.Trimmed() +
                                                                 " tournament has been saved, exit " + title + "?");
    if (exits)
        state.SaveUnsaved();
    return exits;
}

bool SaveBeforeEnding(AppState& state) {
    const bool startingUp = state.TourPath.isEmpty();
    if (startingUp || state.simulation)
        return true;
    // Auto-save and the close keep the file up to date only as long as their saves succeed.
    const bool upToDate =
        ((state.mytour.Closed || state.AutoSaveActive()) && state.TourIsOnDisk()) || LeftAsItIs(state);
    if (upToDate)
        return true;
    QString question = "Auto-save not selected.  Save current tournament before closing?";
    if (IsUntitled(state.mytour))
        question = "Would you like to save this new tournament before closing?";
    else if (state.AutoSaveActive())
        question = "Save " + state.mytour.FileTitle.Trimmed() + "?";
    return !state.prompts.Confirm(question) || tournament::SaveTour(state);
}

} // namespace app
