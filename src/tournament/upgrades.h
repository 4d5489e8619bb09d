#pragma once

#include "tournament/app_state.h"
#include "tournament/tour_file.h"

#include <optional>

namespace tournament {

/// By the revision mark as it was read, before any upgrade; a mark without its point as the oldest, as it is once
/// saved. A drawn tournament whose mark no release wrote keeps the order that its slots show, or this release's.
LoserOrder LoserOrderOf(const TourRecord& tour);

/// Fills the fields that older releases did not write. A mark that no release wrote is read as the oldest, and the
/// record then carries this release's mark, or the one that the upgrade gives. Of a drawn tournament, such a mark is
/// replaced by the newest whose chart and losers' order fit where its players stand, and by this release's where they
/// fit every one or none: it plays on as it was drawn, and clears nothing.
void Upgrade(TourRecord& tour);

/// The values that `Upgrade` would clear or set of what `tour` holds, named for the operator; empty when it would
/// change nothing that anyone entered.
QStringList UpgradeChanges(const TourRecord& tour);

/// What the operator is told of a file that an upgrade changes, or whose mark no release wrote, before it is opened;
/// nothing for a file that opens as it is. The caller keeps the file beside itself first.
std::optional<QString> UpgradeNotice(const TourFile& file, const QString& path);

} // namespace tournament
