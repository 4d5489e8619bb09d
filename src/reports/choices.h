#pragma once

#include "reports/report_request.h"
#include "tournament/app_state.h"

// What the report chooser offers, and says.

namespace reports {

/// Whether a report suits the open tournament, in a chooser that was opened for `preselected`.
bool IsOffered(const TourRecord& tour, ReportId report, ReportId preselected);

/// "Printing Calcutta Listing."
QString PrintingLine(const TourRecord& tour, const ReportRequest& request);

/// Starts an e-mail to the support address.
void AskForAnotherReport(AppState& state);

} // namespace reports
