#pragma once

#include "bracket/slots.h"

namespace bracket {

/// Which `DropInLabel` stands beside a slot; 0 for none. Each stands twice: beside the slot that a match's winner
/// reaches, and beside the one that takes its loser. The labels are the same in every format.
int DropInLabelNumber(BracketSlot slot, bool bracket64, LoserOrder order);

} // namespace bracket
