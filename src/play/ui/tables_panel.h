#pragma once

#include "play/simulator.h"
#include "tournament/app_state.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;

namespace play {

class TableView;

/// The hall's tables, under its name and address. Their clocks run, and buzz, whether or not the panel is in view.
class TablesPanel : public QWidget {
    Q_OBJECT
public:
    TablesPanel(AppState& state, Simulator& simulator, QWidget* parent);

signals:
    /// A waiting match has been put on a table by hand.
    void MatchPlaced(int slot);
    /// A right click on a name at a table, with that player's slot.
    void PlayerMenuRequested(int slot);

private:
    void AddIdentity();
    void AddTable(int table, QWidget* area);
    void AddGameTime(QWidget* area);
    void Refresh();
    void RefreshIdentity();
    void RefreshClocks();
    void PressPlayer(const QString& alias, Qt::MouseButton button);

    AppState& state_;
    Simulator& simulator_;
    std::array<QLabel*, 5> identity_{};
    std::array<TableView*, TableCount> tables_{};
    QComboBox* minutes_ = nullptr;
    QTimer clockTimer_{this};
};

} // namespace play
