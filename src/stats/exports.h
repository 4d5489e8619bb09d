#pragma once

#include "stats/table.h"
#include "tournament/app_state.h"

namespace stats {

enum class ExportFormat { Space, Tab, Html };

/// Writes a table to a page of the HTML folder, or to the text dump of the data folder, and opens that file.
/// A failed write is told.
void ExportGrid(AppState& state, const Table& table, ExportFormat format);

} // namespace stats
