#pragma once

#include "tournament/app_state.h"

#include <QObject>

#include <array>
#include <optional>

namespace play {

/// Plays a tournament of made-up players on a simulated clock. Nothing in a run is random: the first player at each
/// table wins. Every command ends by emitting `AppState::TourChanged`.
class Simulator : public QObject {
    Q_OBJECT
public:
    enum class Mode { Auto, Result, Step };

    explicit Simulator(AppState& state, QObject* parent = nullptr);

    /// Replaces the open tournament by a simulation; the caller has already offered to save it.
    void Open();
    /// Leaves the simulator. The caller replaces the tournament next.
    void CloseSim();
    /// Asks whether edited races become the hall's standard, if any were edited.
    void SaveLocalRaces();
    /// Back to the set-up, keeping the tables, the minutes per game and the typed races.
    void Reset();

    void ChooseFormat(EliminationFormat format);
    void ChoosePlayers(int players);
    void ChooseOpenTables(int count);
    /// `round` is 1 to 6. A race outside 1 to 25 becomes the nearest one. Without a simulation it does nothing.
    void TypeRace(int round, const QString& typed);
    /// Resets, and has the chart show each slot's race in place of the players.
    void ShowRaces();
    void Assign();

    /// Fills the open tables and, for `Mode::Result`, plays to the end.
    void FakeStart(Mode mode);
    /// One game's time on every table.
    void Compile();
    /// The operator has opened a player's menu: no run may start or step on until the next reset.
    void TakeOverByHand();
    /// ... and played on from it: the status board counts again.
    void PlayedByHand();
    /// A table was switched by hand, which offers the runs again and has the status board count once more.
    void TablesSwitched();

    /// It is playing by itself, so the operator must keep his hands off.
    bool IsRunning() const { return state_.simulation && state_.simulation->Running; }
    bool IsShowingRaces() const { return showingRaces_; }
    /// The mode of the run under way.
    std::optional<Mode> Run() const { return run_; }
    bool MayStartRun() const;
    /// The tables and the minutes per game are fixed once a match has been on a table.
    bool MayChooseTables() const { return !tablesFixed_; }
    void FixTables() { tablesFixed_ = true; }
    bool HasRunEnded() const { return runEnded_; }
    /// The time required so far: "03:00 hrs".
    QString ClockText() const;

signals:
    /// The made-up players are on the chart, and play has started.
    void Assigned();
    void RunEnded();
    /// The simulation is being left, and whatever the operator types next is not for it.
    void Closing();

private:
    void PlayGame();
    void FillTables();
    void StopRun();
    /// The notice of a run stays on the status board after it, until the operator plays on or starts again.
    void ForgetNotice();
    void Forget();

    AppState& state_;
    /// The players and minutes of the last simulation, which the next one starts from.
    Simulation remembered_;
    bool showingRaces_ = false;
    bool tablesFixed_ = false;
    bool runsSpent_ = false;
    bool runEnded_ = false;
    std::optional<Mode> run_;
    int ticks_ = 0;
    /// What is left to play of the match on each table.
    std::array<int, TableCount> racks_{};
};

} // namespace play
