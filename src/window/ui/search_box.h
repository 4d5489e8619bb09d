#pragma once

#include "toolkit/controls.h"
#include "tournament/app_state.h"

class QComboBox;

namespace window {

/// The list in which the operator picks a player to see where he stands on the chart.
class SearchBox : public toolkit::Picture {
    Q_OBJECT
public:
    SearchBox(AppState& state, QWidget* parent);

signals:
    void Sought(const QString& alias);

private:
    /// "<FIND>" followed by the players on the chart, with "<FIND>" chosen.
    void Refill();
    void Choose(int index);

    AppState& state_;
    QComboBox* list_;
    QStringList aliases_;
};

} // namespace window
