#pragma once

#include "base/twips.h"
#include "play/simulator.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace play {

/// The simulator's floating panel. It shows itself for as long as the open tournament is a simulation.
class SimulatorPanel : public QWidget {
    Q_OBJECT
public:
    SimulatorPanel(AppState& state, Simulator& simulator, QWidget* parent);

private:
    void AddTitleBar();
    void AddSetUp();
    void AddTables();
    void AddRunControls();
    void AddRaces();
    QPushButton* AddButton(const QString& name, const QString& caption, const TwipsRect& place,
                           const std::function<void()>& command);
    void AddHelp(int index, TwipsPoint place, const QString& text);

    void Refresh();
    void RefreshSetUp();
    void RefreshRun();
    /// Takes the keyboard off the race boxes, where a stray digit would change a race.
    void LeaveRaces();
    void SetMinimised(bool minimised);
    void AskToClose();

    AppState& state_;
    Simulator& simulator_;
    QWidget* bar_ = nullptr;
    QButtonGroup* formats_ = nullptr;
    QComboBox* players_ = nullptr;
    QComboBox* minutes_ = nullptr;
    QComboBox* tables_ = nullptr;
    QPushButton* assignButton_ = nullptr;
    QPushButton* showRacesButton_ = nullptr;
    QPushButton* stepButton_ = nullptr;
    std::array<QPushButton*, 3> runButtons_{};
    QLabel* clock_ = nullptr;
    QWidget* reaper_ = nullptr;
    std::array<QCheckBox*, 4> switches_{};
    std::array<QLineEdit*, RaceRounds> races_{};
    QTimer autoTimer_{this};
    /// Runs while the clock is shown large, for the first second after a run.
    QTimer flourishTimer_{this};
};

} // namespace play
