#include "app/file_commands.h"

#include "base/files.h"
#include "bracket/histories.h"
#include "bracket/results.h"
#include "tournament/loading.h"
#include "tournament/saving.h"

namespace app {
namespace {

/// An untitled tournament is dropped without a question. Any other needs saving where its file doesn't hold what the
/// operator made of it, closed or not, whether or not the file can be written.
bool NeedsSaving(const AppState& state) {
    return !IsUntitled(state.mytour) && !state.TourSaved();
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
    if (NeedsSaving(state)) {
        if (state.AutoSaveActive()) {
            if (!tournament::SaveTour(state))
                return false;
        } else {
            const Answer answer =
                state.prompts.Ask("Save " + state.mytour.FileTitle.Trimmed() + "?", Buttons::YesNoCancel, title);
            if (answer == Answer::Cancel || (answer == Answer::Yes && !tournament::SaveTour(state)))
                return false;
        }
    }
    // "No" refuses the operator's changes only: the program's decisions go into the file as it stands, and where it
    // can't take them, the tournament is left all the same, and the operator told.
    tournament::StoreUnstoredDecisions(state, true);
    return true;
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
    // With auto-save on, a tournament that is not closed is saved, or found saved, before the question says so.
    const bool autoSaved = state.AutoSaveActive() && !state.mytour.Closed;
    if (!NeedsSaving(state) && !autoSaved) {
        exits = state.prompts.Confirm("Exit " + title + "?");
        if (exits)
            tournament::StoreUnstoredDecisions(state, true);
    } else if (SaveBeforeExit(state)) {
        exits = !state.AutoSaveActive() || state.prompts.Confirm(state.mytour.TourName.Trimmed() +
                                                                 " tournament has been saved, exit " + title + "?");
    }
    if (exits)
        state.SaveUnsaved();
    return exits;
}

bool SaveBeforeEnding(AppState& state) {
    const bool startingUp = state.TourPath.isEmpty();
    if (startingUp || state.simulation)
        return true;
    // Auto-save and the close keep the file up to date only as long as their saves succeed.
    if (!IsUntitled(state.mytour) && !NeedsSaving(state)) {
        tournament::StoreUnstoredDecisions(state, true);
        return true;
    }
    QString question = "Auto-save not selected.  Save current tournament before closing?";
    if (IsUntitled(state.mytour))
        question = "Would you like to save this new tournament before closing?";
    else if (state.AutoSaveActive())
        question = "Save " + state.mytour.FileTitle.Trimmed() + "?";
    return !state.prompts.Confirm(question) || tournament::SaveTour(state);
}

} // namespace app
