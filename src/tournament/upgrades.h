#pragma once

#include "tournament/app_state.h"
#include "tournament/tour_file.h"

#include <optional>

namespace tournament {

/// By the revision mark as it was read, before any upgrade; before the draw, a mark without its point as the oldest, as
/// it is once saved. A drawn tournament whose mark no release wrote, or whose slots its mark's order doesn't fit, plays
/// on under the mark that its upgrade gives it.
LoserOrder LoserOrderOf(const TourRecord& tour);

/// Fills the fields that older releases did not write. A mark that no release wrote is read as the oldest, and the
/// record then carries this release's mark, or the one that the upgrade gives. A drawn tournament keeps its mark where
/// that mark's chart and losers' order fit where its players and byes stand. Else the mark, damaged or another
/// release's, is replaced by this release's where that fits or where no release's does, and else by the newest
/// release's that fits: it plays on to its close, and clears nothing.
void Upgrade(TourRecord& tour);

/// The values that `Upgrade` would clear or set of what `tour` holds, named for the operator; empty when it would
/// change nothing that anyone entered.
QStringList UpgradeChanges(const TourRecord& tour);

/// What the operator is told of a file that an upgrade changes, whose mark no release wrote, or whose slots its mark's
/// chart and losers' order don't fit, before it is opened; nothing for a file that opens as it is. The caller keeps the
/// file beside itself first.
std::optional<QString> UpgradeNotice(const TourFile& file, const QString& path);

} // namespace tournament
