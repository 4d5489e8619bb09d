#pragma once

#include "tournament/app_state.h"

namespace players {

/// "Draw": after its checks and questions it saves the tournament, keeps a backup of it as it was before the draw,
/// puts the roster on the bracket and starts the tournament. False when the tournament stays in set-up.
bool Draw(AppState& state);

} // namespace players
