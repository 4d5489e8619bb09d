#pragma once

#include "reports/print_target.h"
#include "reports/report_request.h"
#include "tournament/app_state.h"

#include <functional>
#include <map>

namespace reports {

/// Draws one copy, with `NewPage` between its pages. To refuse, it tells the operator why and draws nothing.
using Report = std::function<void(PrintTarget& target, const ReportRequest& request)>;

/// What a failure while drawing `id` is reported under. The reports that catch nothing of their own leave it to the
/// dispatcher's label.
QString ReportLabel(ReportId id, bool bracket64);

/// The table of reports. It starts with those of this folder; the sheets and the Calcutta add theirs.
class Dispatcher {
public:
    explicit Dispatcher(AppState& state);

    void Add(ReportId id, Report report) { reports_[id] = std::move(report); }
    /// A report that needs nothing of the request.
    void AddPlain(ReportId id, std::function<void(PrintTarget&, AppState&)> print);

    /// Draws each copy on a page of its own. A report that fails is reported, and keeps what it has drawn.
    /// False when nothing was drawn, so that there is nothing to print or show.
    bool PrintTour(PrintTarget& target, const ReportRequest& request, int copies = 1) const;

private:
    void DrawCopies(PrintTarget& target, ReportRequest request, int copies) const;

    AppState& state_;
    std::map<ReportId, Report> reports_;
};

} // namespace reports
