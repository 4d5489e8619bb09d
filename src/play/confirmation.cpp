/*
 * Supplies the wording, the starting entries, the checks and the storage for confirming a match
 * result or a champion. Entries stay text in ScoreEntries, indexed by ScoreBox: InitialEntries
 * takes them from the tournament, CheckEntries returns the first fault with the box it belongs to,
 * and StoreEntries turns them into numbers without checking them against the rules. Two further
 * functions refuse or stop the recording of games while table #2 is lacking.
 */
#include "play/confirmation.h"

#include "base/numbers.h"
#include "bracket/identity.h"
#include "bracket/races.h"
#include "core/names.h"
#include "tournament/saving.h"

namespace play {
namespace {

using bracket::BracketSlot;

struct Wording {
    const char* Heading;
    const char* Opening;
};

/// By `Confirmation::Purpose`.
constexpr std::array<Wording, 4> Wordings{
    {{"Match results and scores", "Please confirm... "},
     {"Correcting winner/loser entry", "Please confirm update... "},
     {"Updating match results and scores", "Update results and score... "},
     {"Confirming tournament champion",
      "\nNotes: Once the champion is confirmed, the tournament is automatically saved and closed and modifications "
      "are no longer allowed.  Final results will also be recorded in each player's database record."}}};

// A negative number means that nothing is recorded.
QString EntryText(int recorded) {
    return recorded >= 0 ? QString::number(recorded) : QString();
}

/// An empty box, and a number too large for the record, are not recorded.
std::int16_t EntryValue(const QString& text) {
    bool fits = false;
    // toShort fails on text that is no number and on numbers above 32767, so "40000" isn't
    // recorded.
    const std::int16_t value = text.trimmed().toShort(&fits);
    return fits ? value : std::int16_t{NotSet};
}

// The loser must stay short of the race: with a race of 7, 6 passes and 7 is refused. A race of 0
// or less sets no limit, but an empty box is refused even then.
std::optional<EntryFault> CheckGames(const QString& games, int race, const QString& winner, const QString& loser) {
    if (race > 0 && LeadingNumber(games) >= race)
        return EntryFault{loser + "'s game(s) won may not exceed or equal " + winner, LoserGames};
    if (games.isEmpty())
        return EntryFault{"Please enter how many game(s) won by " + loser +
                              ".\n\nDe-select \"Record race results\" if you are not recording race results for this "
                              "tournament (and to eliminate this warning message)",
                          LoserGames};
    return std::nullopt;
}

// One empty box is a fault only beside a score above 0: empty against 5 is refused, empty against
// 0 passes. With both empty, the fault points to the winner's box.
std::optional<EntryFault> CheckScores(const ScoreEntries& entries, const QString& winner, const QString& loser) {
    const auto missing = [](const QString& whose, ScoreBox box) {
        return EntryFault{"You did not record any score for " + whose +
                              ".\n\nDe-select \"Record Scores\" if you are not recording scores for this tournament "
                              "(and to eliminate this warning message).",
                          box};
    };
    if (entries[WinnerScore].isEmpty() && LeadingNumber(entries[LoserScore]) > 0)
        return missing(winner, WinnerScore);
    if (entries[LoserScore].isEmpty() && LeadingNumber(entries[WinnerScore]) > 0)
        return missing(loser, LoserScore);
    if (entries[WinnerScore].isEmpty() && entries[LoserScore].isEmpty())
        return missing("both " + winner + " and " + loser, WinnerScore);
    return std::nullopt;
}

// `consequence` completes the sentence after "option will".
void TellOfTable2(Prompts& prompts, const QString& consequence) {
    prompts.Tell("This tournament cannot currently link to Table #2 to determine races.  The 'Record race results' "
                 "option will " +
                 consequence + " until Table #2 is corrected.");
}

} // namespace

QString Heading(const Confirmation& confirmation) {
    return Wordings[confirmation.For].Heading;
}

QString Question(const TourRecord& tour, const Confirmation& confirmation) {
    const QString opening = QString(Wordings[confirmation.For].Opening) + "\n\n";
    if (confirmation.For == Confirmation::Champion)
        return opening + "Tournament champion is: ";
    return opening + tour.NameAt(confirmation.Winner) + " is the WINNER of this match, and " +
           tour.NameAt(bracket::Opponent(confirmation.Winner)) + " has LOST.";
}

QString IdentityLine(const AppState& state, BracketSlot slot) {
    const QString alias = state.mytour.NameAt(slot);
    if (alias.isEmpty())
        return "Full name & Handicap N/A";
    const QString identity = bracket::GetMainID(state, alias, bracket::WithLevel::Yes);
    return state.mytour.TeamEvent ? BTN(identity) : identity;
}

QString SpotLine(const AppState& state, BracketSlot slot) {
    const TourRecord& tour = state.mytour;
    if (tour.Handicap != HandicapMode::Handicapped)
        return {};
    return "Spot: " + bracket::SpotText(state, tour.NameAt(slot), tour.NameAt(bracket::Opponent(slot)));
}

ScoreEntries RecordedEntries(const TourRecord& tour, BracketSlot slot) {
    const int match = bracket::GameID(slot);
    // The order is that of ScoreBox: the winner's score is number 1 of the match, the loser's
    // number 2.
    return {EntryText(tour.MatchScores(match, 1)), EntryText(tour.MatchScores(match, 2)),
            EntryText(tour.MatchLoserGames[match])};
}

ScoreEntries InitialEntries(const TourRecord& tour, const Confirmation& confirmation) {
    ScoreEntries entries = RecordedEntries(tour, confirmation.Winner);
    if (confirmation.For == Confirmation::Edit)
        return entries;
    // For a new result, a correction or a champion the loser's games start empty. Scores do too if
    // the tournament records them; otherwise, say, 50 and 30 stay in the entries, and StoreEntries
    // writes the same 50 and 30 back.
    entries[LoserGames].clear();
    return tour.RecordScores ? ScoreEntries{} : entries;
}

std::optional<EntryFault> CheckEntries(const AppState& state, BracketSlot winner, const ScoreEntries& entries) {
    const TourRecord& tour = state.mytour;
    const QString winnerName = tour.NameAt(winner);
    const QString loserName = tour.NameAt(bracket::Opponent(winner));
    if (tour.RecordGames) {
        // The games are judged against the race that TellGame gives for the winner's slot. Scores
        // are looked at once the games pass.
        if (auto fault = CheckGames(entries[LoserGames], bracket::TellGame(state, winner), winnerName, loserName))
            return fault;
    }
    return tour.RecordScores ? CheckScores(entries, winnerName, loserName) : std::nullopt;
}

// Writes all three numbers, whatever the tournament records, so an empty entry erases what was
// stored.
void StoreEntries(TourRecord& tour, BracketSlot slot, const ScoreEntries& entries) {
    const int match = bracket::GameID(slot);
    tour.MatchScores(match, 1) = EntryValue(entries[WinnerScore]);
    tour.MatchScores(match, 2) = EntryValue(entries[LoserScore]);
    tour.MatchLoserGames[match] = EntryValue(entries[LoserGames]);
}

void SetRecordGames(AppState& state, bool record) {
    // Switching off doesn't depend on table #2, so it is accepted without that test.
    const bool refused = record && bracket::LacksTable2(state);
    if (refused)
        TellOfTable2(state.prompts, "remain OFF");
    state.mytour.RecordGames = record && !refused;
}

void GuardTable2(AppState& state) {
    if (!state.mytour.RecordGames || !bracket::LacksTable2(state))
        return;
    TellOfTable2(state.prompts, "be turned off");
    state.mytour.RecordGames = false;
    // The flag is cleared in a simulation too, but the tournament is saved only outside one.
    if (!state.IsSimulation())
        tournament::SaveTour(state);
}

} // namespace play
