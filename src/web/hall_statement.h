#pragma once

#include "core/hall_record.h"
#include "web/published_row.h"

namespace web {

/// The statement that writes the hall's profile into the `poolhall` row of the user `useName`. The connection only
/// escapes the values: nothing is run.
QString Hquery(const mysql::MYSQL_CONNECTION& connection, const HallRecord& hall, const QString& useName,
               Statement statement);

} // namespace web
