#pragma once

#include "tournament/app_state.h"

#include <QStringList>

#include <functional>

namespace setup {

/// The questions of the set-up that are still open, each as "- Draw day (Sect. 1-)".
QStringList MissingAnswers(const TourRecord& tour);

/// True when the set-up is complete and the tournament has a name, which it asks for if need be; a simulation always
/// is. Otherwise the operator has been told what is missing. A caller outside the set-up window passes `openSetup`,
/// which is run if he agrees to complete it.
bool ValidTour(AppState& state, const std::function<void()>& openSetup = {});

/// Verifies the set-up and locks it, unless it is locked already. False when it is incomplete.
bool LockSetup(AppState& state);

/// Refused after the draw.
void UnlockSetup(AppState& state);

/// True, after telling the operator, once the draw has taken place.
bool RefuseIfDrawn(AppState& state);

} // namespace setup
