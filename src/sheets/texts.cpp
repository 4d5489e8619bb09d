/*
 * Works out the words printed on the sheets: the text of a bracket slot, the two title lines and
 * the heading over the ranking. The functions only read, and those that take the whole state ask
 * about a simulation before they use the open tournament.
 */
#include "sheets/texts.h"

#include "setup/event_texts.h"

namespace sheets {

SlotText SlotTextOf(const TourRecord& tour, BracketSlot slot) {
    // The index must be tested before KnockOutShown is read with it; a slot whose index is 0 or
    // less shows its own name.
    if (const int dropIn = bracket::DropInIndex(slot); dropIn > 0 && tour.MixedSwitch > 0 && tour.KnockOutShown[dropIn])
        return {"KnockOut", true};
    const SlotState state = tour.SlotState[slot];
    return {tour.SlotName[slot].Trimmed(), state == SlotState::InProgress || state == SlotState::Waiting};
}

Titles TitlesOf(const TourRecord& tour, const QString& caption) {
    const QString event = tour.TourName.Trimmed() + " " + setup::GameName(tour) + " Tournament";
    if (tour.DrawDay.Trimmed() == "xx")
        return {event, "Draw time: Not set"};
    return {event, caption + setup::DrawDate(tour) + " / " + tour.DrawTime.Trimmed()};
}

Titles TitlesOrSimulation(const AppState& state, const QString& caption) {
    if (state.IsSimulation())
        return {"Tournament simulation", "Draw date & time: Not set"};
    return TitlesOf(state.mytour, caption);
}

QString RankingHeading(const AppState& state) {
    if (state.IsSimulation())
        return "Simulated Tournament results / Ranking";
    return state.mytour.State == TournamentState::Completed ? "Final tournament results"
                                                            : "Current ranking of all players";
}

} // namespace sheets
