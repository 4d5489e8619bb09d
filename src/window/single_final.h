#pragma once

#include "tournament/app_state.h"

namespace window {

/// The "Single KO" box. Refused, with a message, once it is too late.
void SetSingleFinal(AppState& state, bool single);

} // namespace window
