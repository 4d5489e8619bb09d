/*
 * Takes a tournament from set-up to a drawn bracket. The checks and questions come first, then the
 * levels are recorded, the file saved and a backup written, and only then are the roster and the
 * bye placed. A refusal or a failed save ends the draw before the bracket is touched.
 */
#include "players/draw.h"

#include "base/files.h"
#include "bracket/byes.h"
#include "players/line_up.h"
#include "players/registration.h"
#include "setup/elimination.h"
#include "setup/validation.h"
#include "tournament/saving.h"

#include <QFileInfo>

namespace players {
namespace {

bool HasEnoughEntries(AppState& state) {
    TourRecord& tour = state.mytour;
    const int count = RosterCount(tour);
    if (count < 2) {
        state.prompts.Tell("At least 2 players must be registered for the draw.");
        return false;
    }
    if (count >= tour.MinEntries)
        return true;
    if (!state.prompts.Confirm("You don't have the minimum registration required. Decrease minimum registration to " +
                               QString::number(count) + "?"))
        return false;
    // With 5 players and a minimum of 8, a yes sets the minimum to 5. It stays lowered even if a
    // later question stops the draw.
    tour.MinEntries = static_cast<std::int16_t>(count);
    emit state.TourChanged();
    return true;
}

bool AcceptsFormat(AppState& state) {
    const TourRecord& tour = state.mytour;
    // The warning depends on the last switch round being on offer for this roster. Otherwise a
    // missing switch position passes without a question.
    const bool canSwitch = setup::SwitchOffered(setup::SwitchRounds.size() - 1, RosterCount(tour));
    return tour.Elimination != EliminationFormat::Mixed || tour.MixedSwitch != 0 || !canSwitch ||
           state.prompts.Confirm("You selected Mixed Knockout format, but did not select a position when to switch to "
                                 "single.  The tournament will be executed as a Double Elimination format.  Continue "
                                 "with draw?");
}

bool AcceptsLineUp(AppState& state) {
    return IsLineUpComplete(state.mytour) ||
           state.prompts.Confirm("The starting line-up is not complete.  Continue with draw?");
}

// A backup that fails is reported but does not stop the draw.
void BackUp(AppState& state) {
    const QString path = FileIn(state.folders.BackupFolder, "BU" + QFileInfo(state.TourPath).fileName());
    const Replacement replaced = ReplaceFile(path, EncodeRecord(state.mytour));
    if (replaced.Failed)
        state.prompts.Tell(NotAbleToSave("Backup", path));
    else if (state.unconfirmedWrites.Tells(path, replaced))
        state.prompts.Tell(SavedUnconfirmed("Backup", path));
}

} // namespace

bool Draw(AppState& state) {
    // The first refusal ends the chain, so no later question is asked about a draw that cannot go
    // ahead.
    if (setup::RefuseIfDrawn(state) || !setup::ValidTour(state) || !HasEnoughEntries(state) || !AcceptsFormat(state) ||
        !AcceptsLineUp(state))
        return false;

    // From here on fees follow the stored levels, which must therefore be those that the balances were shown for.
    for (const int position : RosterPositions(state.mytour))
        RecordLevel(state, position);
    // The draw is saved as it is made: a file that can't take it refuses it before anything is drawn.
    if (!tournament::SaveTour(state) || tournament::RefuseIfUnwritable(state))
        return false;
    // The backup has to be taken before the lines below change the break winner and the bracket.
    BackUp(state);

    if (state.mytour.HasBreakPool())
        state.mytour.BreakWinner = NoBreakWinner;
    bracket::PlaceRoster(state);
    bracket::AssignBye(state);
    state.PlaySoundRes(SoundId::Draw);
    return true;
}

} // namespace players
