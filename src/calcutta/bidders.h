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

/// The spelling that a new owner is sold, offered and kept under: a name long enough to be kept is written as a name
/// is, a shorter one as it was typed.
QString OfferedName(const QString& typed);

/// Asks whether to keep a new owner in the database, under the name that he was sold under.
void OfferToKeep(AppState& state, const Owner& owner);

} // namespace calcutta
