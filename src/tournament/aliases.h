#pragma once

#include "tournament/tour_record.h"

#include <QHash>
#include <QString>

namespace tournament {

/// Renames players on the roster, in the slots and at the tables, all in one pass, so that two of them may swap
/// their aliases. `changes` leads from the old alias to the new.
void RenamePlayers(TourRecord& tour, const QHash<QString, QString>& changes);

} // namespace tournament
