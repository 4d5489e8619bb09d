/*
 * Decides which web status may be announced for a tournament and words the line about its last
 * upload. Before the draw the operator has a choice that depends on the record; once the
 * tournament is drawn or closed, only the proposed status is left.
 */
#include "setup/web_status.h"

#include <array>

namespace setup {

bool IsWebStatusOffered(const TourRecord& tour, WebStatusCode status) {
    if (tour.Closed || tour.IsDrawn())
        return status == ProposedWebStatus(tour);
    if (status == WebStatusCode::Registrations)
        return RosterCount(tour) > 0;
    if (status == WebStatusCode::Cancelled)
        return !tour.WebLink.IsBlank() && !IsUntitled(tour);
    return status == WebStatusCode::NewEvent;
}

WebStatusCode ProposedWebStatus(const TourRecord& tour) {
    if (tour.Closed || tour.State == TournamentState::Completed)
        return WebStatusCode::Completed;
    if (tour.IsDrawn())
        return WebStatusCode::InProgress;
    return tour.WebStatus == NotSet ? WebStatusCode::NewEvent : WebStatusCode{tour.WebStatus};
}

QString LocationLine(const AppState& state) {
    // In the order of `WebStatusCode`, whose value is the index: 1 gives "# regist. - ". `at`
    // throws for an index past the last.
    constexpr std::array Uploads{"New - ", "# regist. - ", "Cancelled - ", "In progress - ", "Completed - "};
    const TourRecord& tour = state.mytour;
    const QString upload =
        tour.WebStatus == NotSet ? QString("N/A") : Uploads.at(tour.WebStatus) + tour.WebPublishDate.Trimmed();
    return state.myhall.HallName.Trimmed() + " " + tour.TourName.Trimmed() + " tournament / Last upload: " + upload;
}

} // namespace setup
