#pragma once

#include "setup/web_status.h"
#include "tournament/app_state.h"

#include <optional>

namespace web {

/// The set-up's "Upload..." button: verifies, locks and saves the tournament, and ends by saying that this version
/// uploads nothing. `webStatus` is the status option that is set.
void UploadCommand(AppState& state, std::optional<setup::WebStatusCode> webStatus);

} // namespace web
