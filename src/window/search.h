#pragma once

#include "tournament/app_state.h"

#include <QStringList>

#include <vector>

namespace window {

/// The players in roster order, once they are on the chart.
QStringList SearchableAliases(const AppState& state);

/// The first 30 slots on the chart whose name contains `text`, in any letter case.
std::vector<int> SlotsMatching(const AppState& state, const QString& text);

} // namespace window
