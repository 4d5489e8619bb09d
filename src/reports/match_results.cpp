/*
 * Lists the matches of a bracket that are being played or are over, under a heading for each
 * round. PrintMatchResults walks the Rounds table, asks the live bracket for the state of each
 * pair of slots, and hands the text from MatchLine to a Listing. The Listing keeps the current
 * round, column and height between calls, so lines must be added in the order they are to appear.
 * Rounds without such a match get no heading, because the heading is printed with the first line.
 */
#include "reports/match_results.h"

#include "base/numbers.h"
#include "bracket/live_bracket.h"
#include "bracket/races.h"
#include "reports/letterhead.h"
#include "reports/page_text.h"
#include "reports/tour_titles.h"

namespace reports {
namespace {

using bracket::BracketSlot;

/// The matches under one heading, by the first slot of each pair.
struct Round {
    // Pairs are walked in steps of two, so First and Last must both be odd: 1 to 63 gives 32
    // matches. A round of one match has the same slot in both.
    BracketSlot First;
    BracketSlot Last;
    const char* DoubleName;
    /// Null for a round that single elimination does not have.
    const char* SingleName = nullptr;
};

/// Each round of the winners' side is followed by the next two of the losers' side.
constexpr Round Rounds[]{
    {1, 63, "32nd A div.", "32nd"},
    {129, 191, "32nd B div."},
    {65, 95, "16th A div.", "16th"},
    {193, 223, "16th B div."},
    {97, 111, "8th A div.", "8th"},
    {225, 239, "8th B div."},
    {113, 119, "4th A div.", "4th"},
    {241, 247, "4th B div."},
    {121, 123, "Semi A div.", "Semi finale"},
    {249, 251, "Champ B div."},
    {125, 125, "Champ A div.", "Finale"},
    {bracket::WinnersChampion, bracket::WinnersChampion, "Finale A/B div."},
    {bracket::WinnersReplay, bracket::WinnersReplay, "Finale A/B div."},
};

QString Recorded(int number) {
    // Negative stands for a number that was not recorded; zero is a real result and prints as "0".
    return number < 0 ? "N/A" : QString::number(number);
}

QString PlayerCell(const TourRecord& tour, const QString& alias, int score) {
    return AlignLeft("(" + (tour.RecordScores ? Recorded(score) : "---") + ")" + alias, 14);
}

QString MatchLine(const AppState& state, const bracket::LiveBracket& live, BracketSlot slot) {
    const TourRecord& tour = state.mytour;
    // Must come before the winner is asked for, as a match in progress has none yet.
    if (live.Is(slot, SlotState::InProgress)) {
        return PlayerCell(tour, live.Name(bracket::Opponent(slot)), NotSet) + " opposing " +
               PlayerCell(tour, live.Name(slot), NotSet) + " in progress";
    }
    const int match = bracket::GameID(slot);
    // Scores are stored by result, not by slot: 1 is the winner's and 2 the loser's. The names
    // therefore have to follow the winner's slot and its opponent.
    const BracketSlot winner = live.WinnerOf(slot);
    const QString games =
        QString::number(bracket::TellGame(state, slot)) + " to " + Recorded(tour.MatchLoserGames[match]);
    return PlayerCell(tour, live.Name(winner), tour.MatchScores(match, 1)) + " defeated " +
           PlayerCell(tour, live.Name(bracket::Opponent(winner)), tour.MatchScores(match, 2)) + " " +
           (tour.RecordGames ? games : "--- to ---");
}

/// Fills the left column, then the right one.
class Listing {
public:
    explicit Listing(PrintTarget& target) : target_(target) { PrintColumnHeading(); }

    void Add(const QString& round, const QString& line) {
        // The exchange stores the new round while comparing the old one, so rounds that follow
        // each other under the same name, such as the two finales, share one heading.
        if (std::exchange(round_, round) != round)
            PF(target_, round, x_, 8, Bold, y_ += 100 + Step);
        // Tested before a line is printed: at 15000 the line still goes to the left column, at
        // 15175, and the next one turns to the right column, at 2375.
        if (y_ > 15000) {
            x_ = 6500;
            y_ = 2200;
            PrintColumnHeading();
        }
        PF(target_, line, x_, 8, Regular, y_ += Step);
    }

private:
    static constexpr int Step = 175;

    // Prints at the current x_, so x_ must be set before the call.
    void PrintColumnHeading() { PF(target_, "Score/Player   Status   Score/Player   Results", x_, 8, Regular, 2050); }

    PrintTarget& target_;
    QString round_;
    double x_ = LeftMargin.X;
    double y_ = 2000;
};

} // namespace

void PrintMatchResults(PrintTarget& target, const AppState& state) {
    const TourRecord& tour = state.mytour;
    PrintHeader(target, state);
    PF(target, "Individual match results", Centered, 10, Bold, 1400);
    const QString event = state.IsSimulation() ? "Simulated Tournament / Draw time: Not set"
                                               : TourTitle(tour) + " / Draw time: " + DrawMoment(tour, " ");
    PF(target, event, Centered, 10, Bold, 1700);

    // Has to follow PrintHeader, which sets a serif face, and precede the Listing, whose
    // constructor already prints. PF leaves the face alone, so it holds for the whole list.
    target.Font.Family = Face::Courier;
    Listing listing(target);
    const bracket::LiveBracket live(state);
    for (const Round& round : Rounds) {
        const char* name = tour.IsSingle() ? round.SingleName : round.DoubleName;
        // A null name ends the loop at once, which is how single elimination skips the losers'
        // rounds.
        for (BracketSlot slot = round.First; name && slot <= round.Last; slot += 2) {
            if (live.Is(slot, SlotState::InProgress) || live.Is(slot, SlotState::Finished))
                listing.Add(name, MatchLine(state, live, slot));
        }
    }
}

} // namespace reports
