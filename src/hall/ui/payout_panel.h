#pragma once

#include "hall/payout_simulation.h"
#include "tournament/app_state.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace toolkit {
class EntryField;
}

namespace hall {

class PayoutEditor;

/// The hall's two standard payout tables and its prize percentage, which can be tried on an example tournament.
/// Edits go straight into the record.
class PayoutPanel : public QWidget {
    Q_OBJECT
public:
    PayoutPanel(AppState& state, QWidget* parent);

signals:
    void HandicapTablesRequested();

private:
    void AddTable();
    void AddPrizePercent();
    void AddSimulator();

    /// Ends the simulation, if it runs.
    void ShowTable(bool single);
    void ShowMarks();
    void ResetTable();
    QString FormatName() const { return single_ ? "single" : "double"; }

    void ApplyPrizePercent(bool byEnter);

    void ToggleSimulation();
    void SetSimulating(bool on);
    void SimPO();
    void ShowAllRanges();
    ExampleEvent Example() const;

    AppState& state_;
    bool single_ = false;
    bool simulating_ = false;

    PayoutEditor* editor_ = nullptr;
    QRadioButton* singleOption_ = nullptr;
    QRadioButton* doubleOption_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    toolkit::EntryField* prizePercent_ = nullptr;

    QPushButton* simulateButton_ = nullptr;
    QWidget* simulator_ = nullptr;
    QScrollBar* players_ = nullptr;
    toolkit::EntryField* fee_ = nullptr;
    toolkit::EntryField* added_ = nullptr;
    QLabel* explanation_ = nullptr;
};

} // namespace hall
