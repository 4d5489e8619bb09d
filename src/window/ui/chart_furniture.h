#pragma once

#include "tournament/app_state.h"

#include <QObject>

class QCheckBox;
class QLabel;

namespace window {

class MaintenancePanel;
class Pool;

/// The main window's own boxes on the chart, each at its place for the wide and for the squeezed form.
class ChartFurniture : public QObject {
    Q_OBJECT
public:
    ChartFurniture(AppState& state, Pool& pool, QWidget* chart);

    void Arrange(bool squeezed);

signals:
    void RacesMenuWanted();
    void LocalServerSwitched(bool local);

private:
    void Refresh();

    AppState& state_;
    QWidget* statePanel_;
    QWidget* statusBoard_;
    QWidget* searchBox_;
    QWidget* raceBox_;
    QWidget* logo_;
    MaintenancePanel* chalk_;
    QCheckBox* singleFinal_;
    QLabel* headline_;
};

} // namespace window
