#pragma once

#include "tournament/app_state.h"

namespace setup {

/// What the published listing of a tournament announces, by the code that `TourRecord::WebStatus` holds.
enum class WebStatusCode { NewEvent, Registrations, Cancelled, InProgress, Completed };

/// Which of them the operator may announce now.
bool IsWebStatusOffered(const TourRecord& tour, WebStatusCode status);

/// During set-up the one last published, afterwards the one that the tournament's state calls for.
WebStatusCode ProposedWebStatus(const TourRecord& tour);

/// The hall, the tournament and its last upload.
QString LocationLine(const AppState& state);

} // namespace setup
