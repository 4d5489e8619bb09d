#include "app/file_commands.h"

#include "base/files.h"
#include "bracket/histories.h"
#include "bracket/results.h"
#include "tournament/line_decisions.h"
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

/// What became of the open tournament as the operator left it.
enum class Leaving {
    Stays,
    Goes,
    /// Its file could not take the seconds of its table clocks, which is told, and all that it loses.
    GoesWithoutClocks,
};

Leaving LeaveTournament(AppState& state, const QString& title) {
    const bool needsSaving = NeedsSaving(state);
    // A save of the clocks alone that fails is told, and holds nothing up.
    const bool clocksOnly = !needsSaving && tournament::ClocksUnsaved(state);
    Leaving leaving = Leaving::Goes;
    if (needsSaving || clocksOnly) {
        bool save = state.AutoSaveActive();
        if (!save) {
            const Answer answer =
                state.prompts.Ask("Save " + state.mytour.FileTitle.Trimmed() + "?", Buttons::YesNoCancel, title);
            if (answer == Answer::Cancel)
                return Leaving::Stays;
            save = answer == Answer::Yes;
        }
        if (save && clocksOnly && !tournament::SaveClocks(state))
            leaving = Leaving::GoesWithoutClocks;
        else if (save && !clocksOnly && !tournament::SaveTour(state))
            return Leaving::Stays;
    }
    // "No" refuses the operator's changes only: the program's decisions go into the file as it stands, and where it
    // can't take them, the tournament is left all the same, and the operator told.
    tournament::StoreUnstoredDecisions(state, true);
    return leaving;
}

/// The saving steps of the exit.
Leaving SaveForExit(AppState& state) {
    const QString& title = state.presentation.AppTitle;
    const Leaving leaving = LeaveTournament(state, "Exiting " + title);
    if (leaving == Leaving::Stays && state.AutoSaveActive()) {
        state.prompts.Tell(title + " is not able to save the current tournament, please make a hard copy for safety "
                                   "before exiting.");
    }
    return leaving;
}

} // namespace

bool PutAway(AppState& state, const QString& title) {
    return LeaveTournament(state, title) != Leaving::Stays;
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
    return SaveForExit(state) != Leaving::Stays;
}

bool MayExit(AppState& state) {
    const QString& title = state.presentation.AppTitle;
    const QString plainQuestion = "Exit " + title + "?";
    bool exits = false;
    // With auto-save on, a tournament that is not closed is saved, or found saved, before the question says so.
    const bool autoSaved = state.AutoSaveActive() && !state.mytour.Closed;
    if (!NeedsSaving(state) && !tournament::ClocksUnsaved(state) && !autoSaved) {
        exits = state.prompts.Confirm(plainQuestion);
        if (exits)
            tournament::StoreUnstoredDecisions(state, true);
    } else if (const Leaving leaving = SaveForExit(state); leaving != Leaving::Stays) {
        // Only a file that holds the tournament is told as saved.
        exits = !state.AutoSaveActive() ||
                state.prompts.Confirm(leaving == Leaving::Goes ? state.mytour.TourName.Trimmed() +
                                                                     " tournament has been saved, exit " + title + "?"
                                                               : plainQuestion);
    }
    if (exits)
        state.SaveUnsaved();
    return exits;
}

bool SaveBeforeEnding(AppState& state) {
    const bool startingUp = state.TourPath.isEmpty();
    if (startingUp || state.simulation)
        return true;
    const bool clocksOnly = !NeedsSaving(state) && tournament::ClocksUnsaved(state);
    // Auto-save and the close keep the file up to date only as long as their saves succeed.
    if (!IsUntitled(state.mytour) && !NeedsSaving(state) && !clocksOnly) {
        tournament::StoreUnstoredDecisions(state, true);
        return true;
    }
    QString question = "Auto-save not selected.  Save current tournament before closing?";
    if (IsUntitled(state.mytour))
        question = "Would you like to save this new tournament before closing?";
    else if (state.AutoSaveActive())
        question = "Save " + state.mytour.FileTitle.Trimmed() + "?";
    if (!state.prompts.Confirm(question))
        return true;
    // The clocks' seconds are all that a failed save of them loses, which it tells.
    if (clocksOnly) {
        tournament::SaveClocks(state);
        return true;
    }
    return tournament::SaveTour(state);
}

} // namespace app
