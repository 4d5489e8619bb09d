#pragma once

#include "tournament/app_state.h"

#include <QWidget>

namespace stats {

/// The points that each place group of one format is worth. They change in the hall's record as they are typed.
class PointsEditor : public QWidget {
    Q_OBJECT
public:
    PointsEditor(AppState& state, bool single, QWidget* parent);
};

} // namespace stats
