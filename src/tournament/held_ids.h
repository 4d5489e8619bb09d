#pragma once

#include "core/folders.h"

#include <QString>

namespace tournament {

/// The highest Id# that a roster line of a tournament in the data folder, or in one of its "Tourney" folders, gives a
/// player of the database `databaseId`; 0 when there is none. Only ordinary files are read, and only as far as the
/// roster: it is cheap enough for a start, and nothing in those folders can hold it up.
int HighestIdHeld(const Folders& folders, const QString& databaseId);

} // namespace tournament
