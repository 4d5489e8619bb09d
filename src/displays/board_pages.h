#pragma once

#include "tournament/app_state.h"

namespace displays {

/// The pages of the scrolling board, in the order of their turns.
enum class BoardPage { Payouts, Message1, Message2, Calcutta, MixedKnockOut, Results };

struct PageContent {
    QString Title;
    QString Text;
    /// Lines of fixed columns stand at the left; everything else is centred.
    bool InColumns = false;
};

/// The first page from `page` on that has something to show. `page` becomes the one after it.
PageContent BuildBoardPage(AppState& state, BoardPage& page);

} // namespace displays
