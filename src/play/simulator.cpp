/*
 * Plays a bracket through on counted ticks instead of real time. FakeStart fills the open tables;
 * PlayGame then moves winners on, frees their tables and refills them, one tick per call, until no
 * table is busy. Mode::Result loops inside FakeStart, while the other modes leave each tick to
 * Compile. The bracket lives in state_.mytour, as in real play, and the settings, notice and
 * running flag in state_.simulation, which exists from Open until the end of CloseSim and which
 * several methods dereference unchecked.
 */
#include "play/simulator.h"

#include "base/dates.h"
#include "base/numbers.h"
#include "bracket/byes.h"
#include "bracket/live_bracket.h"
#include "bracket/moves.h"
#include "bracket/races.h"
#include "bracket/statuses.h"
#include "core/names.h"
#include "play/tables.h"
#include "setup/elimination.h"
#include "setup/races.h"
#include "tournament/loading.h"

#include <algorithm>
#include <ranges>

namespace play {
namespace {

/// The next match to call or, since nobody calls it, a second final that waits for a table.
std::optional<bracket::BracketSlot> NextMatch(const AppState& state) {
    if (const auto next = bracket::UpdateStatus(state.mytour).NextCall)
        return next;
    const bracket::LiveBracket live(state);
    if (live.Is(bracket::WinnersReplay, SlotState::InProgress) && live.WaitsForTable(bracket::WinnersReplay))
        return bracket::WinnersReplay;
    return std::nullopt;
}

int RacksOf(const TourRecord& tour, int table) {
    return bracket::GamesCounted(tour.TableRace[table]) - 1;
}

} // namespace

Simulator::Simulator(AppState& state, QObject* parent) : QObject(parent), state_(state) {}

void Simulator::Open() {
    state_.simulation = remembered_;
    tournament::LoadTour(state_);
}

void Simulator::CloseSim() {
    emit Closing();
    // No tick may come while the question is open.
    Forget();
    emit state_.TourChanged();
    // The simulation must still exist here: SaveLocalRaces returns without asking when it is gone,
    // and the next line reads players and minutes from it. Only those two are carried over, so the
    // notice and the flags start from their defaults next time.
    SaveLocalRaces();
    remembered_ = {.Players = state_.simulation->Players, .MinutesPerGame = state_.simulation->MinutesPerGame};
    state_.simulation.reset();
}

void Simulator::SaveLocalRaces() {
    // The exchange clears the flag whatever the answer will be, so a second call asks nothing
    // until another race is typed.
    if (!state_.simulation || !std::exchange(state_.simulation->RacesChanged, false))
        return;
    if (state_.prompts.Confirm("Save new match definitions in Local standard?")) {
        // Entry 0 is skipped on both sides, since rounds count from 1.
        std::copy(state_.mytour.RaceTable.begin() + 1, state_.mytour.RaceTable.end(),
                  state_.myhall.DefaultRace.begin() + 1);
        state_.SaveHall();
    } else {
        state_.LoadHall();
    }
}

void Simulator::Forget() {
    showingRaces_ = tablesFixed_ = runsSpent_ = runEnded_ = false;
    ticks_ = 0;
    StopRun();
    ForgetNotice();
}

void Simulator::Reset() {
    // Copied before LoadTour sets the tournament up anew, and put back after it, so that the typed
    // races survive.
    const auto races = state_.mytour.RaceTable;
    Forget();
    tournament::LoadTour(state_);
    state_.mytour.RaceTable = races;
    emit state_.TourChanged();
}

void Simulator::ChooseFormat(EliminationFormat format) {
    setup::SetFormat(state_.mytour, format);
    emit state_.TourChanged();
}

void Simulator::ChoosePlayers(int players) {
    state_.simulation->Players = players;
    setup::FitSwitchToField(state_.mytour, players);
    emit state_.TourChanged();
}

void Simulator::ChooseOpenTables(int count) {
    // A count of 3 switches tables 0 to 2 on and the others off. TableOn does not look for a match
    // on the table, so this belongs to the time when MayChooseTables holds.
    for (int table = 0; table < TableCount; ++table)
        TableOn(state_.mytour, table, table < count);
    TablesSwitched();
    emit state_.TourChanged();
}

void Simulator::TypeRace(int round, const QString& typed) {
    // A key may still reach a race box of the simulation that has gone.
    if (!state_.simulation)
        return;
    if (LeadingNumber(typed) != state_.mytour.RaceTable[round]) {
        state_.simulation->RacesChanged = true;
        state_.mytour.RaceTable[round] = setup::CheckRace(state_.prompts, typed);
    }
    emit state_.TourChanged();
}

void Simulator::ShowRaces() {
    Reset();
    showingRaces_ = true;
    emit state_.TourChanged();
}

void Simulator::Assign() {
    if (state_.mytour.Elimination == EliminationFormat::NotChosen) {
        state_.prompts.Tell("You must first select either single, double, or mixed elimination.");
        return;
    }
    for (int position = 1; position <= state_.simulation->Players; ++position)
        state_.mytour.RosterAlias[position] = FirstName(position);
    bracket::PlaceRoster(state_);
    bracket::AssignBye(state_);
    emit Assigned();
}

bool Simulator::MayStartRun() const {
    return OpenTableCount(state_.mytour) > 0 && !showingRaces_ && !runsSpent_;
}

void Simulator::FakeStart(Mode mode) {
    const TourRecord& tour = state_.mytour;
    if (!tour.IsDrawn()) {
        state_.prompts.Tell("You must assign players to the chart first.");
        return;
    }
    if (OpenTableCount(tour) == 0) {
        state_.prompts.Tell("You must have at least 1 " + state_.presentation.TableNoun +
                            " ON to run an automated simulation.");
        return;
    }
    run_ = mode;
    ticks_ = 0;
    tablesFixed_ = runsSpent_ = true;
    runEnded_ = false;
    state_.mytour.ConfirmWins = false;
    // Must be set before FillTables, because PutOnTable reads it to decide whether to start a real
    // clock.
    state_.simulation->Running = mode != Mode::Step;
    if (mode == Mode::Auto)
        state_.simulation->Notice = {"", "Running Auto", "tournament", "simulation.", "", ""};
    if (mode == Mode::Result)
        state_.simulation->Notice = {"", "Generating", "tournament", "simulation", "results.", ""};

    // Matches that were put on tables by hand are played too.
    for (int table = 0; table < TableCount; ++table)
        racks_[table] = RacksOf(tour, table);
    FillTables();
    emit state_.TourChanged();
    if (mode != Mode::Result)
        return;
    // PlayGame empties run_ once no table is busy, which ends the loop.
    while (run_)
        PlayGame();
    emit state_.TourChanged();
}

void Simulator::Compile() {
    // Raised for the length of the tick, so that PutOnTable starts no real clock for the refilled
    // tables in step mode either. Afterwards it stays up only for an auto run; if this tick ended
    // the run, run_ is empty and the comparison gives false.
    state_.simulation->Running = true;
    PlayGame();
    state_.simulation->Running = run_ == Mode::Auto;
    emit state_.TourChanged();
}

void Simulator::PlayGame() {
    TourRecord& tour = state_.mytour;
    ++ticks_;
    for (int table = 0; table < TableCount; ++table) {
        // A free table is skipped before its count is touched. A busy one with 3 left goes to 2,
        // then 1, and its match ends on the third tick; a count of 1 ends it on the first.
        if (!IsBusy(tour, table) || --racks_[table] > 0)
            continue;
        // Has to come before FreeTable: SlotAtTable finds the slot through the first player's
        // name, which FreeTable blanks.
        if (const std::optional<bracket::BracketSlot> winner = SlotAtTable(state_, table))
            bracket::MoveWinner(tour, bracket::ShapeOf(state_), *winner);
        FreeTable(state_, table);
    }
    // Waits until all tables are settled, so that a match fed by results from two tables can start
    // within the same tick. If no table is busy even after this, the run is over.
    FillTables();
    if (std::ranges::any_of(std::views::iota(0, TableCount), [&](int table) { return IsBusy(tour, table); }))
        return;
    StopRun();
    runEnded_ = true;
    tour.ConfirmWins = true;
    emit RunEnded();
}

void Simulator::FillTables() {
    for (int table = 0; table < TableCount; ++table) {
        if (!state_.mytour.TableOpen[table] || IsBusy(state_.mytour, table))
            continue;
        // Asked afresh for each free table, since seating a match changes what comes next. With
        // nothing to call, the remaining tables would get the same answer.
        const std::optional<bracket::BracketSlot> match = NextMatch(state_);
        if (!match)
            return;
        PutOnTable(state_, table, *match);
        racks_[table] = RacksOf(state_.mytour, table);
    }
}

void Simulator::StopRun() {
    run_.reset();
    state_.simulation->Running = false;
}

void Simulator::ForgetNotice() {
    if (state_.simulation)
        state_.simulation->Notice.reset();
}

void Simulator::TakeOverByHand() {
    if (!state_.simulation)
        return;
    StopRun();
    // Keeps MayStartRun false until Forget or TablesSwitched clears it.
    runsSpent_ = true;
    emit state_.TourChanged();
}

void Simulator::PlayedByHand() {
    if (!state_.simulation || !state_.simulation->Notice)
        return;
    ForgetNotice();
    emit state_.TourChanged();
}

void Simulator::TablesSwitched() {
    runsSpent_ = false;
    ForgetNotice();
}

QString Simulator::ClockText() const {
    // A tick is one game's time on all tables together: 12 ticks of 15 minutes make 10800 seconds,
    // shown as "03:00 hrs".
    return HoursAndMinutes(qint64{ticks_} * state_.mytour.MinutesPerGame * 60) + " hrs";
}

} // namespace play
