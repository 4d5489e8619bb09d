/*
 * Generates the drawing order of the break pool's tickets and reads the recorded winner.
 * RandoBreak checks the terms, puts its questions, and only then lets ShuffleTickets rewrite
 * BreakSequence and saves the tournament. That sequence starts at element 1 and ends at the first
 * 0, which TicketSequence depends on. The winner is stored as the text of a choice, so the
 * functions at the end split it at a fixed width.
 */
#include "setup/break_draw.h"

#include "base/money.h"
#include "base/numbers.h"
#include "setup/break_pool.h"
#include "tournament/saving.h"

#include <algorithm>

namespace setup {
namespace {

/// The length of "0012 - ".
constexpr int WinnerPrefixLength = 7;

QStringList DrawQuestions(const TourRecord& tour) {
    QStringList questions;
    if (tour.State == TournamentState::InProgress) {
        questions << "Draw has been assigned, and the tournament is now in progress.  The break Pool should be "
                     "completed by now...  Still want to randomize and generate a Break pool listing?";
    }
    if (tour.State == TournamentState::Completed || tour.Closed)
        questions << "The tournament is now completed.  Still want to randomize and generate a Break pool listing?.";
    // One of these two questions is asked in every state of the tournament, so no draw goes ahead
    // unconfirmed.
    if (tour.BreakDrawCount < 1) {
        questions
            << QString("The break pool draw of %1 tickets will now be generated.  Continue?").arg(tour.TicketsToDraw);
    } else {
        questions << QString("The break pool list was already generated %1 time(s). Are sure you want to randomize "
                             "and generate again?\n\n(Note: To reprint the current break pool draw, use the print "
                             "option from the main window)")
                         .arg(tour.BreakDrawCount);
    }
    return questions;
}

// Lists each owner's Id# once per ticket and shuffles the list. Three tickets of 12 and one of 7
// give 12, 12, 12, 7 before the shuffle.
void ShuffleTickets(TourRecord& tour, Random& random) {
    std::vector<std::int16_t> owners;
    for (const int position : RosterPositions(tour)) {
        // A negative count would become a huge one in insert, and the upper limit bounds the
        // length of the sequence.
        const int tickets = std::clamp<int>(tour.RosterTickets[position], 0, MaxTickets);
        owners.insert(owners.end(), tickets, tour.RosterPlayerId[position]);
    }
    random.Shuffle(owners);
    // Cleared first, or a shorter sequence would be followed by the rest of the old one: 20
    // tickets written over 30 would leave 10 stale owners.
    tour.BreakSequence = {};
    std::ranges::copy(owners, tour.BreakSequence.begin() + 1);
    ++tour.BreakDrawCount;
}

} // namespace

std::vector<int> TicketSequence(const TourRecord& tour) {
    const auto first = tour.BreakSequence.begin() + 1;
    // A sequence of 12, 7, 12, 0 yields 12, 7, 12. When no 0 is found, the whole array is taken.
    return {first, std::find(first, tour.BreakSequence.end(), 0)};
}

BreakDraw RandoBreak(AppState& state) {
    TourRecord& tour = state.mytour;
    if (!tour.HasBreakPool()) {
        state.prompts.Tell(tour.BreakPool == YesNoOption::No
                               ? "The Break pool option is set to 'No' for this tournament.  No break pool draw "
                                 "generated."
                               : "The Break pool option as not yet been set for this tournament.");
        return BreakDraw::Refused;
    }
    if (tour.TicketsToDraw == NotSet) {
        state.prompts.Tell("You must specify the number of ticket to be drawn.");
        return BreakDraw::LacksTicketCount;
    }
    const int sold = TicketsSold(tour);
    if (sold == 0) {
        state.prompts.Tell("Break pool ticket sold: 0.  Cannot generate break pool.");
        return BreakDraw::Refused;
    }
    // The first refusal ends the draw while the record is still untouched.
    for (const QString& question : DrawQuestions(tour)) {
        if (!state.prompts.Confirm(question))
            return BreakDraw::Refused;
    }

    ShuffleTickets(tour, state.random);
    emit state.TourChanged();
    tournament::SaveTour(state);
    if (sold <= tour.TicketsToDraw) {
        state.prompts.Tell(
            QString("Note that since only %1 tickets were sold.  Every ticket sold is listed on the sequence.")
                .arg(sold));
    }
    return BreakDraw::Generated;
}

QStringList BreakWinnerChoices(const TourRecord& tour) {
    QStringList choices{NoBreakWinner};
    for (const int position : RosterPositions(tour))
        choices << FormatNumber(tour.RosterPlayerId[position], u"0000") + " - " + tour.RosterAlias[position].Trimmed();
    return choices;
}

int BreakWinnerPosition(const TourRecord& tour) {
    // The prefix of "0012 - Ann" is read as 12, which is looked up in the roster. An Id# that is
    // not found there gives 0.
    return PositionOfId(tour, RoundToInt(LeadingNumber(tour.BreakWinner.Raw().left(WinnerPrefixLength)))).value_or(0);
}

QString BreakWinnerName(const TourRecord& tour) {
    // A text shorter than the prefix gives an empty name.
    return TrimBlanks(tour.BreakWinner.Raw().mid(WinnerPrefixLength));
}

} // namespace setup
