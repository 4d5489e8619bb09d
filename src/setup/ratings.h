#pragma once

#include "core/levels.h"
#include "tournament/app_state.h"

#include <vector>

namespace setup {

/// The rating in the first row of the hall's scale.
double TopRating(const HallRecord& hall);

/// The index into `LevelNames` of a player's rating. Ratings count from 14 below the top of the scale to 3 above it;
/// a blank one, or "N/A", gives `UnratedLevel`.
int LevelIndex(const HallRecord& hall, const QString& rating);

/// One line of the rating list.
struct RatingChoice {
    /// What a player's record holds for it: "N/A" for "Not rated".
    QString Rating;
    /// The rating in four columns, then the name of its level.
    QString Line;
};

/// "Not rated", the three ratings above the hall's scale, then its 15 rows.
std::vector<RatingChoice> RatingList(const HallRecord& hall);

struct Classification {
    /// An index into `LevelNames`.
    int Level = UnratedLevel;
    /// He pays the pro extra fee.
    bool Pro = false;

    /// As `TourRecord::RosterLevel` holds it.
    std::int16_t RosterLevel() const { return static_cast<std::int16_t>(Level + (Pro ? ProMarker : 0)); }

    bool operator==(const Classification&) const = default;
};

/// By the rating in a player's record and the open tournament's pro-fee level.
Classification Classify(const AppState& state, const PlayerRecord& player);

/// What registration wrote on the roster.
Classification StoredClassification(const TourRecord& tour, int position);

/// A registered player, by his current rating. The roster decides once the tournament is closed, when it has no
/// database support, and when his record can't be read.
Classification Ispro(const AppState& state, int position);

/// Follows his rating until the draw; from then on a new rating no longer changes what he owes.
bool PaysProFee(const AppState& state, int position);

} // namespace setup
