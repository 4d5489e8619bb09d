/*
 * Builds the pop-up menu of a bracket slot as a list of lines and changes nothing in the
 * tournament. PlayerMenu reads the slot through a LiveBracket, lets SituationOf turn its state
 * into the first line and the wording of the two result items, then adds what depends on format,
 * table and database. Most items that don't apply stay in the list disabled, while the
 * return-to-waiting and announce lines are left out.
 */
#include "window/player_menu.h"

#include "bracket/identity.h"
#include "bracket/places.h"
#include "bracket/races.h"
#include "bracket/waiting.h"

namespace window {

using namespace bracket;

namespace {

/// The part of the menu that follows from the state of the slot.
struct Situation {
    // The defaults serve a slot whose state has no case in SituationOf: the first line is disabled
    // and no result is taken.
    QString FirstLine = "Tournament in setup";
    MenuChoice FirstLineDoes = MenuChoice::Nothing;
    bool Known = false;
    /// What stands before " WON" and " LOST"; empty for the plain "Register" items.
    QString Subject;
    bool TakesResult = false;
};

bool IsOpenSlot(const LiveBracket& live, BracketSlot slot) {
    return live.Name(slot).isEmpty() && (live.Is(slot, SlotState::MatchToCome) || live.Is(slot, SlotState::PlayerBye));
}

QString CompletionLine(const TourRecord& tour, const LiveBracket& live, BracketSlot slot) {
    const QString line = "Match completed.  ";
    // In single elimination slots 125 and 126 take the part that the two champions' slots have
    // otherwise.
    const bool firstFinal =
        tour.IsSingle() ? slot == 125 || slot == 126 : slot == WinnersChampion || slot == LosersChampion;
    if (firstFinal && HasChampion(tour))
        return line + Champion(tour) + " won the Tournament.";
    // The final is finished and yet there is no champion, so the match went to the player from the
    // losers' side.
    if (firstFinal && !tour.IsSingle())
        return line + live.Name(LosersChampion) + " won. ";
    // Otherwise the winner is the name now standing in the slot this one leads to; a slot that
    // leads nowhere gives its own name.
    return line + live.Name(WinNext(slot, live.Shape()).value_or(slot)) + " won.";
}

Situation SituationOf(const AppState& state, const LiveBracket& live, BracketSlot slot) {
    const QString alias = live.Name(slot);
    // Tested before the switch because an open slot may also be in state PlayerBye, whose case
    // would put an empty name before its text.
    if (IsOpenSlot(live, slot))
        return {"Flash contender match", MenuChoice::FlashContender, true};
    switch (live.State(slot)) {
    case SlotState::InProgress: {
        // A race of 7 reads "Race to 7 moving ahead (info)"; 0 reads "Undefined Race moving ahead
        // (info)".
        const int race = TellGame(state, slot);
        return {(race == 0 ? QString("Undefined Race") : QString("Race to %1").arg(race)) + " moving ahead (info)",
                MenuChoice::Nothing, true, alias, true};
    }
    case SlotState::Waiting:
        return {WaitLog(live, slot).Text, MenuChoice::FlashContender, true, alias};
    case SlotState::PlayerBye:
        return {alias + " had a BYE at this position", MenuChoice::Nothing, true};
    // With this subject the result items become corrections, such as "Correction...  Ann WON".
    case SlotState::Finished:
        return {CompletionLine(state.mytour, live, slot), MenuChoice::EditResult, true, "Correction...  " + alias,
                true};
    default:
        return {};
    }
}

QString CalcuttaOwner(const TourRecord& tour, const QString& alias) {
    const auto position = PositionOfAlias(tour, alias);
    if (!position)
        return "Error retrieving";
    const QString owner = tour.RosterCalcuttaOwner[*position].Trimmed();
    return (owner.isEmpty() ? "Not auctionned" : owner) + " (info)";
}

} // namespace

std::vector<MenuLine> PlayerMenu(const AppState& state, int slot, bool atTable) {
    const TourRecord& tour = state.mytour;
    const LiveBracket live(state);
    if (IsOpenSlot(live, slot) && (slot == WinnersReplay || slot == LosersReplay))
        return {};

    const QString alias = live.Name(slot);
    const Situation now = SituationOf(state, live, slot);
    const bool hasFormat = tour.Elimination != EliminationFormat::NotChosen;
    const bool hasPath = !tour.IsSingle() && slot <= WinnersChampion && !live.Is(slot, SlotState::PlayerBye);
    // In a simulation no name counts as a person, which disables the info and Calcutta lines and
    // puts "player" in place of the name.
    const bool isPerson = !alias.isEmpty() && !state.IsSimulation();
    const bool hasRecord = isPerson && state.DatabaseSupport;
    const auto resultItem = [&](const QString& plain, const QString& verb) {
        return now.Subject.isEmpty() ? plain : now.Subject + verb;
    };
    constexpr bool NewGroup = true;

    std::vector<MenuLine> lines{
        {"mnuMess", now.FirstLine, now.FirstLineDoes, now.Known},
        {"mnuPosi", hasFormat ? GetRank(tour, slot, state.EntryCount()).LongForm() : "Format not specified",
         MenuChoice::Position, hasFormat},
        {"mnuWin", resultItem("Register WIN", " WON"), MenuChoice::Win, now.TakesResult, NewGroup},
        {"mnuLose", resultItem("Register LOST", " LOST"), MenuChoice::Lose, now.TakesResult},
        {"mnuDefeat", "Show loser's game path", MenuChoice::LosersPath, hasPath, NewGroup}};
    if (atTable)
        lines.push_back({"mnuReturn", "Return players to 'Waiting for " + state.presentation.TableNoun + "' status",
                         MenuChoice::ReturnToWaiting});
    // CalcuttaOwner is reached only when hasRecord holds, so it is not asked about an empty alias.
    lines.insert(
        lines.end(),
        {{"mnuRT", "Return match to \"In progress\" status", MenuChoice::ReturnToInProgress,
          live.Is(slot, SlotState::Finished) && !IsFinalSlot(slot) && slot != OverallChampion},
         {"mnuInfo", "View " + (isPerson ? alias : "player") + "'s info...", MenuChoice::PlayerInfo, hasRecord,
          NewGroup},
         {"mnuCalc", "Calcutta owner: " + (hasRecord && tour.HasCalcutta() ? CalcuttaOwner(tour, alias) : "N/A"),
          MenuChoice::Nothing, hasRecord},
         {"mnuFull", alias.isEmpty() ? "Full name & Handicap" : GetMainID(state, alias, WithLevel::Yes)}});
    if (live.Is(slot, SlotState::InProgress))
        lines.push_back({"mnuCall", "Announce match", MenuChoice::Announce, true, NewGroup});
    return lines;
}

} // namespace window
