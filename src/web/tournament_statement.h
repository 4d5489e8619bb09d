#pragma once

#include "setup/web_status.h"
#include "tournament/app_state.h"
#include "web/published_row.h"

namespace web {

/// The statement that writes the open tournament, with its hall, payouts and results so far, into its row of
/// `tournament`. The connection only escapes the values: nothing is run, and nothing recorded.
QString Mquery(const mysql::MYSQL_CONNECTION& connection, const AppState& state, setup::WebStatusCode webStatus,
               const QString& useName, Statement statement);

} // namespace web
