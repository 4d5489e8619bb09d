#pragma once

#include "tournament/tour_record.h"

#include <QHash>
#include <QString>

namespace tournament {

/// Renames players on the roster, in the slots and at the tables, all in one pass, so that two of them may swap
/// their aliases. `changes` leads from the old alias to the new.
void RenamePlayers(TourRecord& tour, const QHash<QString, QString>& changes);

/// Whether the alias box could have given `alias`: something other than blanks and the bracket's "Bye" and "N/A",
/// made only of characters that print and that a record can hold, and no longer than the record's field.
bool CanBeAlias(const QString& alias);

} // namespace tournament
