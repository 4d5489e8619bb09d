#pragma once

#include "tournament/app_state.h"

#include <array>

namespace web {

/// One place of the results. A line that the format does not have is empty.
struct ResultLine {
    QString ResultPrize;
    QString ResultPlace;
    /// Those who hold the place so far, joined by " - ".
    QString ResultPlayer;
};

using ResultLists = std::array<ResultLine, 12>;

/// The places of the open tournament as they stand, the winner's first.
ResultLists VarResult(const AppState& state);

} // namespace web
