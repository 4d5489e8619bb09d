#pragma once

#include "base/files.h"
#include "tournament/app_state.h"

namespace tournament {

/// Replaces the open tournament by a new, untitled one. A simulation keeps its open tables, its single final and its
/// minutes per game.
void LoadTour(AppState& state);

enum class Opening {
    Opened,
    /// The file could not be read or is no tournament. The open tournament is untouched.
    Failed,
    /// It is still in set-up, with registrations from another player database. The open tournament is untouched.
    Refused,
};

/// Makes the tournament in the file at `path` the open one, and tells the operator what he needs to know of it.
Opening OpenTour(AppState& state, const QString& path);

} // namespace tournament
