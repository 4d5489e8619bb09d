/*
 * Sets the single-final option, or tells the operator why it can't be changed.
 */
#include "window/single_final.h"

#include "bracket/slots.h"

namespace window {

void SetSingleFinal(AppState& state, bool single) {
    TourRecord& tour = state.mytour;
    if (single && tour.SlotState[bracket::WinnersReplay] == SlotState::InProgress)
        state.prompts.Tell("You may no longer change this option once you have 2 players in the Double Win position.");
    else if (tour.State == TournamentState::Completed)
        state.prompts.Tell("You may no longer modify this option once a player is at the winning position.");
    else
        tour.SingleFinal = single;
    // Emitted after a refusal too, so that the check box, which the click has already turned, is
    // set back from the record.
    emit state.TourChanged();
}

} // namespace window
