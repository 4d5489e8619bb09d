#pragma once

#include "calcutta/wagers.h"
#include "tournament/app_state.h"

#include <vector>

// The people of the player database as owners. One who only ever bids has an inactive record there.

namespace calcutta {

struct Bidder {
    QString Name;
    int Id = 0;
};

/// Everybody but the teams and the removed, by name.
std::vector<Bidder> ListBidders(const PlayerFile& players);

bool IsNamed(const Bidder& bidder, const QString& name);

Owner OwnerFrom(const PlayerRecord& record);

/// What an empty field means: that the operator rubbed a detail out, or that he never had it before him.
enum class Blanks { Erase, Keep };

/// Keeps a regular bidder's details up to date. A player's record is left as it is.
void UpdateBidder(AppState& state, int id, const Owner& owner, Blanks blanks);

/// Asks whether to keep a new owner in the database. Gives the name as it was offered, for the box to show.
QString OfferToKeep(AppState& state, Owner owner);

} // namespace calcutta
