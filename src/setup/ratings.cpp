/*
 * Turns ratings into level indexes and decides who counts as a pro. A rating is measured against
 * the hall's scale, and the resulting level is compared with the tournament's pro-fee level. The
 * roster keeps level and pro mark in one number, which serves when the current rating must not or
 * cannot be used.
 */
#include "setup/ratings.h"

#include "base/money.h"
#include "base/numbers.h"
#include "core/player_record.h"

#include <algorithm>

namespace setup {
namespace {

// Shared by the clamp in `LevelIndex` and the extra lines of `RatingList`, so that the list offers
// what the clamp lets through.
constexpr int RatingsAboveScale = 3;
constexpr int RatingWidth = 4;
constexpr int LevelWidth = 5;

QString ScaleRating(const HallRecord& hall, int row) {
    return hall.HandicapCells(1, HandicapGrid::Rating, row).Trimmed();
}

int LevelOnScale(const HallRecord& hall, double rating) {
    // A higher rating gives a lower index. With a top of 11 and a room level of 0, rating 11 gives
    // 1, 9 gives 3, and 14 would give -2 and is raised to 0.
    return std::max(0, RoundToInt(TopRating(hall) - rating + hall.RoomLevel + 1));
}

} // namespace

double TopRating(const HallRecord& hall) {
    return LeadingNumber(ScaleRating(hall, 1));
}

int LevelIndex(const HallRecord& hall, const QString& rating) {
    const QString text = TrimBlanks(rating);
    if (text.isEmpty() || text == NotRated)
        return UnratedLevel;
    const double top = TopRating(hall);
    const int lowest = RoundToInt(top - (HandicapGrid::RatingRows - 1));
    const int highest = RoundToInt(top + RatingsAboveScale);
    // With that same top, a rating of 20 counts as 14 and one of -10 as -3.
    return LevelOnScale(hall, std::clamp(RoundToInt(LeadingNumber(text)), lowest, highest));
}

std::vector<RatingChoice> RatingList(const HallRecord& hall) {
    std::vector<RatingChoice> choices{{NotRated, "Not rated"}};
    const auto add = [&](const QString& rating, const QString& level) {
        choices.push_back({rating, AlignLeft(rating, RatingWidth) + level});
    };
    for (int above = RatingsAboveScale; above > 0; --above)
        add(QString::number(TopRating(hall) + above), AlignRight(LevelName(0), RatingWidth));
    for (int row = 1; row <= HandicapGrid::RatingRows; ++row) {
        const QString rating = ScaleRating(hall, row);
        add(rating, AlignLeft(LevelName(LevelOnScale(hall, LeadingNumber(rating))), LevelWidth));
    }
    return choices;
}

Classification Classify(const AppState& state, const PlayerRecord& player) {
    const int level = LevelIndex(state.myhall, player.Level.Trimmed());
    // With a pro-fee level of 3, level 3 still pays the extra fee and level 4 does not.
    return {level, level <= state.mytour.ProFeeLevel};
}

Classification StoredClassification(const TourRecord& tour, int position) {
    const int stored = tour.RosterLevel[position];
    // Reverses `Classification::RosterLevel`, which works only while plain levels stay below
    // `ProMarker`.
    const bool pro = stored >= ProMarker;
    return {pro ? stored - ProMarker : stored, pro};
}

Classification Ispro(const AppState& state, int position) {
    const TourRecord& tour = state.mytour;
    if (state.DatabaseSupport && !tour.Closed) {
        if (const std::optional<PlayerRecord> player = state.players.Read(state.PlayerIdAt(position)))
            return Classify(state, *player);
    }
    return StoredClassification(tour, position);
}

bool PaysProFee(const AppState& state, int position) {
    return (state.mytour.IsDrawn() ? StoredClassification(state.mytour, position) : Ispro(state, position)).Pro;
}

} // namespace setup
