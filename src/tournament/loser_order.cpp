/*
 * Maps a winners' side slot to its loser's drop: by formula up to slot 96, and beyond that from a
 * table chosen by chart size and order.
 */
#include "tournament/loser_order.h"

#include <array>

namespace {

/// Where the losers of the pairs 97 to 125 drop.
using Drops = std::array<int, 15>;
constexpr Drops StandardDrops{216, 214, 212, 210, 224, 222, 220, 218, 238, 239, 234, 235, 246, 247, 252};
constexpr Drops SmallBracketDrops{224, 222, 220, 218, 216, 214, 212, 210, 235, 234, 239, 238, 247, 246, 252};
constexpr Drops OldestDrops{216, 214, 212, 210, 224, 222, 220, 218, 238, 239, 234, 235, 247, 246, 252};

const Drops& DropsOf(bool bracket64, LoserOrder order) {
    if (order == LoserOrder::Oldest)
        return OldestDrops;
    return order == LoserOrder::RevO && !bracket64 ? SmallBracketDrops : StandardDrops;
}

} // namespace

int LoserDrop(int slot, bool bracket64, LoserOrder order) {
    if (slot <= 96) {
        const int pair = (slot - 65) / 2;
        return bracket64 ? 191 - 2 * pair : 161 + 2 * pair;
    }
    // Both slots of a pair share an entry: 97 and 98 give index 0, 125 and 126 the last, 14.
    return DropsOf(bracket64, order)[(slot - 97) / 2];
}
