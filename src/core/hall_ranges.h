#pragma once

#include "core/hall_record.h"

/// Brings each amount that a box shows (payout and Calcutta cells, the prize percentage, the default races, the
/// season points) into what the box takes, the way a tournament's amounts are, and any other real that is not a
/// number to 0. True when any had to change.
bool BringAmountsIntoRange(HallRecord& hall);

/// Brings the shares and bounds of the two payout tables of `grid` into what the payout editor takes, as a hall
/// profile's are: a tournament's copy of them is paid from too. True when any had to change.
bool BringPayoutsIntoRange(PayoutGrid& grid);
