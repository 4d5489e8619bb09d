#pragma once

#include "stats/table.h"

namespace stats {

/// The settings of each tournament among `paths` that can be read. A row's key is the index of its path.
Table LoadTourList(const QStringList& paths);

} // namespace stats
