#pragma once

/// How losers are placed on the losers' side. A tournament keeps the order of the release that created it.
enum class LoserOrder { Oldest, RevL, RevO };

/// The slot that the loser of a match on the winners' side after its first round (slots 65 to 126) drops into, on a
/// chart laid out for 64 players or for 32, unless a knock-out puts him out.
int LoserDrop(int slot, bool bracket64, LoserOrder order);
