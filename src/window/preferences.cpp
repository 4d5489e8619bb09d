/*
 * Guards the way into the preferences and then puts the chosen settings in force.
 * MayOpenPreferences comes first and may save the tournament. ApplyPreferences replaces the
 * settings record, brings the open tournament into line with it, stores it and announces the
 * change.
 */
#include "window/preferences.h"

#include "tournament/saving.h"

namespace window {
namespace {

/// Games and scores are entered in the confirmation window, so they can't be recorded without it.
void StopRecording(AppState& state) {
    TourRecord& tour = state.mytour;
    QStringList recorded;
    if (tour.RecordGames)
        recorded << "'Games'";
    if (tour.RecordScores)
        recorded << "'Scores'";
    if (recorded.isEmpty())
        return;
    state.prompts.Tell("The recording of " + recorded.join(" and ") +
                           " from the confirmation window has been turned OFF.",
                       "Turning OFF winner confirmation");
    tour.RecordGames = tour.RecordScores = false;
}

} // namespace

bool MayOpenPreferences(AppState& state) {
    if (state.mysettings.AutoSave || !state.mytour.IsDrawn() || state.simulation)
        return true;
    if (!state.prompts.Confirm("Tournament Auto-save is currently OFF...\n\n"
                               "Current tournament will be saved prior to accessing preferences.  Continue?"))
        return false;
    tournament::SaveTour(state);
    return true;
}

void ApplyPreferences(AppState& state, const SettingsRecord& chosen) {
    // Read before the record is overwritten, because the save below depends on the old value.
    const bool wasAutoSaving = state.mysettings.AutoSave;
    state.mysettings = chosen;
    if (!wasAutoSaving && state.mytour.State != TournamentState::Completed)
        tournament::AutoSave(state);
    if (!chosen.ConfirmWinner)
        StopRecording(state);
    state.SaveSettings();
    // Emitted last, so that listeners find the new settings and the cleared recording flags
    // together.
    emit state.TourChanged();
}

} // namespace window
