#pragma once

#include "bracket/slots.h"

#include <algorithm>
#include <array>

namespace sheets {

/// The first slot of each winners' round, then the winners' champion.
inline constexpr std::array WinnersRounds{1, 65, 97, 113, 121, 125, 127};
inline constexpr std::array LosersRounds{129, 161, 193, 209, 225, 233, 241, 245, 249, 251};

/// The left edge of a slot's box. The losers' champion stands under the winners', and the second final and the
/// champion share the last of `winners`.
constexpr int LeftOf(bracket::BracketSlot slot, const std::array<int, 8>& winners, const std::array<int, 10>& losers) {
    const auto roundIn = [slot](const auto& rounds) {
        return std::ranges::upper_bound(rounds, slot) - rounds.begin() - 1;
    };
    if (slot == bracket::WinnersReplay || slot >= bracket::LosersReplay)
        return winners.back();
    if (slot <= bracket::WinnersChampion || slot == bracket::LosersChampion)
        return winners[roundIn(WinnersRounds)];
    return losers[roundIn(LosersRounds)];
}

} // namespace sheets
