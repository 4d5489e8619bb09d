#pragma once

#include "tournament/app_state.h"

#include <QUrl>

namespace tournament {

/// The publishing site in use. A local test server stands in for the hall's own without ever entering its record.
QString PublishingSite(const AppState& state);

/// The hall's listing on the site in use.
QUrl HallPage(const AppState& state);

/// The page of a published tournament, under a publishing site's base address.
QString TournamentPage(const QString& site, const QString& webTourId);

} // namespace tournament
