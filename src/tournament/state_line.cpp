/*
 * Words the status board's lines from the open tournament's record and the simulation flag, and
 * turns away changes once the tournament is closed. Nothing is cached, so each call tells the
 * state of that moment.
 */
#include "tournament/state_line.h"

namespace tournament {
namespace {

QString HandicapText(const TourRecord& tour) {
    if (tour.Handicap != HandicapMode::Handicapped)
        return "No handicap";
    if (tour.HandicapTable == NoHandicapTable)
        return "Handicapped \nno table in use";
    return QString("Handicapped \nTable #%1 in use").arg(tour.HandicapTable);
}

} // namespace

QString StateLine(const AppState& state) {
    const TourRecord& tour = state.mytour;
    // Goes before the state: a closed record still marked completed would otherwise ask for the
    // right click again.
    if (tour.Closed)
        return "Tournament closed";
    if (tour.State == TournamentState::Completed)
        return state.simulation ? "Tournament simulation completed" : "Completed. Right click champion to close.";
    // The `+` binds tighter than `?:`, so only a real tournament gets the handicap lines; a
    // simulation keeps its single line.
    if (tour.State == TournamentState::InProgress)
        return state.simulation ? "Simulation in progress" : "Tournament in progress\n" + HandicapText(tour);
    return state.simulation ? "Simulation currently in setup" : "Tournament currently in setup";
}

QString MessageLine(const AppState& state) {
    if (state.mytour.Closed)
        return "Tournament closed";
    return state.mytour.State == TournamentState::Completed && !state.simulation ? "Confirming Tour Champion" : "";
}

bool RefuseIfClosed(AppState& state) {
    if (state.mytour.Closed)
        state.prompts.Tell("This tournament is now closed.  No modifications allowed.");
    return state.mytour.Closed;
}

} // namespace tournament
