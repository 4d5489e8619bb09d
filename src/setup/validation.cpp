/*
 * Decides whether the set-up is complete enough to go on, and locks or unlocks it. MissingAnswers
 * reads the record and lists the gaps; ValidTour puts them to the operator after making sure that
 * the tournament has a name. LockSetup insists on that check, while UnlockSetup uses it just to
 * inform and is stopped by a draw that has taken place. Both announce a changed lock through
 * TourChanged.
 */
#include "setup/validation.h"

#include "setup/event_data.h"
#include "setup/fees.h"
#include "tournament/saving.h"
#include "tournament/state_line.h"

namespace setup {
namespace {

struct Question {
    // True while the question is still unanswered.
    bool Open;
    const char* Subject;
    int Section;
};

// Returns true at once for a named tournament; otherwise the result is that of the save.
bool EnsureNamed(AppState& state) {
    if (!IsUntitled(state.mytour))
        return true;
    state.prompts.Tell("Please save this new tournament setup before continuing.");
    return tournament::SaveTour(state);
}

} // namespace

QStringList MissingAnswers(const TourRecord& tour) {
    // Without a break pool its tickets, cost and pot are not asked for. With one, a starting pot
    // of 0 is an answer but a ticket cost of 0 is not.
    const bool breakPool = tour.HasBreakPool();
    // The rows stand in the order of the sections, and the list keeps it. An unanswered draw day
    // becomes "- Draw day (Sect. 1-)".
    const Question questions[]{
        {DrawChoice(tour, DrawPart::Day) == 0, "Draw day", 1},
        {DrawChoice(tour, DrawPart::Month) == 0, "Draw month", 1},
        {DrawChoice(tour, DrawPart::Year) == 0, "Draw year", 1},
        {DrawChoice(tour, DrawPart::Time) == 0, "Draw time", 1},
        {tour.Game == GameCode::NotChosen || LacksGameName(tour), "Game type", 2},
        {tour.Elimination == EliminationFormat::NotChosen, "Elimination", 3},
        {tour.Handicap == HandicapMode::NotChosen, "Handicap", 3},
        {tour.Calcutta == YesNoOption::NotChosen, "Calcutta", 4},
        {tour.BreakPool == YesNoOption::NotChosen, "Breakpool", 5},
        {breakPool && tour.TicketsToDraw == NotSet, "Number of break pool ticket drawn", 5},
        {breakPool && tour.TicketCost == 0, "Breakpool ticket cost", 5},
        {breakPool && tour.StartingPot < 0, "Breakpool starting Pot", 5},
        {!HasEntryFee(tour), "Entry fee", 6},
        {tour.MaxEntries < 2, "Maximum entries", 6},
        {!tour.OpenToMen && !tour.OpenToWomen, tour.TeamEvent ? "Team gender (or mixed)" : "Gender (or both)", 8},
        {tour.TeamEvent && tour.PlayersPerTeam == 1, "Player's per Team", 8},
        {!tour.OpenToPro && !tour.OpenToAmateur, "Pro/amateur (or both)", 8},
    };
    QStringList missing;
    for (const Question& question : questions) {
        if (question.Open)
            missing << QString("- %1 (Sect. %2-)").arg(question.Subject).arg(question.Section);
    }
    return missing;
}

// A simulation passes unchecked. False means that the caller must stop, even if `openSetup` has
// run and the gaps were filled meanwhile: the answers are not checked a second time. Without
// `openSetup` the operator is told where to finish instead of being offered the window.
bool ValidTour(AppState& state, const std::function<void()>& openSetup) {
    if (state.IsSimulation())
        return true;
    if (!EnsureNamed(state))
        return false;
    const QStringList missing = MissingAnswers(state.mytour);
    if (missing.isEmpty())
        return true;

    const QString list = "You must answer all options before continuing.  The following information is missing...\n\n" +
                         missing.join(u'\n');
    if (!openSetup) {
        state.prompts.Tell(list + "\n\nHit \"Verify and lock setup\" from section 9- when finished.");
    } else if (state.prompts.Confirm(list + ".\n\nWould you like to open " + state.mytour.TourName.Trimmed() +
                                     " tournament setup?")) {
        openSetup();
    }
    return false;
}

bool LockSetup(AppState& state) {
    TourRecord& tour = state.mytour;
    // Locking twice is harmless: it succeeds without another check or announcement.
    if (tour.SetupLocked)
        return true;
    if (!ValidTour(state))
        return false;
    // The flag is set before the signal because listeners read it, as the set-up window does to
    // swap the questions for the card.
    tour.SetupLocked = true;
    emit state.TourChanged();
    // This is a reminder and not a refusal; the set-up is locked by now. It appears before the
    // draw, when mixed knock-out is chosen but no switch is set.
    if (!tour.IsDrawn() && tour.Elimination == EliminationFormat::Mixed && tour.MixedSwitch == 0) {
        state.prompts.Tell("You selected mixed-knockout, but the format will reflect a double elimination until one "
                           "of the mixed-knockout option is selected.  These options will become enabled as the "
                           "number of registrations increases.");
    }
    return true;
}

void UnlockSetup(AppState& state) {
    // Whatever is missing is told, but does not stand in the way.
    ValidTour(state);
    if (RefuseIfDrawn(state))
        return;
    state.mytour.SetupLocked = false;
    emit state.TourChanged();
}

// True means refused, and the caller must leave the record alone. A closed tournament is dealt
// with first, so its refusal replaces the message about the draw.
bool RefuseIfDrawn(AppState& state) {
    if (!state.mytour.IsDrawn())
        return false;
    if (tournament::RefuseIfClosed(state))
        return true;
    QString text = "The draw took place and the tournament has started, the set-up options cannot be altered.";
    if (!state.IsCompact()) {
        text += "\n\n(Races can be edited from the main bracket window. Right click the bottom-right race-info "
                "section to edit.";
    }
    state.prompts.Tell(text);
    return true;
}

} // namespace setup
