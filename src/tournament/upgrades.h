#pragma once

#include "tournament/app_state.h"
#include "tournament/tour_file.h"

namespace tournament {

/// By the revision mark as it was read, before any upgrade.
LoserOrder LoserOrderOf(const TourRecord& tour);

/// Fills the fields that older releases did not write. A mark that no release wrote is read as the oldest, and the
/// record then carries this release's mark, or the one that the upgrade gives.
void Upgrade(TourRecord& tour);

/// The values that `Upgrade` would clear or set of what `tour` holds, named for the operator; empty when it would
/// change nothing that anyone entered.
QStringList UpgradeChanges(const TourRecord& tour);

/// Before an upgrade changes what the file at `path` holds, and before a file with a mark that no release wrote is
/// opened, the file is kept beside itself as it is, and the operator told. False,
/// told too, when no copy could be made: the file is then not to be opened, since its next save would lose it.
bool KeepBeforeUpgrade(Prompts& prompts, const TourFile& file, const QString& path);

} // namespace tournament
