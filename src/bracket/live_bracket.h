#pragma once

#include "bracket/slots.h"

#include <optional>

namespace bracket {

constexpr auto ByeName = "Bye";
/// Stands in the slots of a second final that is not played.
constexpr auto NotPlayedName = "N/A";

/// Reads the slots and racks of a tournament, which must outlive it.
class LiveBracket {
public:
    LiveBracket(const TourRecord& tour, const BracketShape& shape) : tour_(tour), shape_(shape) {}
    explicit LiveBracket(const AppState& state) : LiveBracket(state.mytour, ShapeOf(state)) {}

    const BracketShape& Shape() const { return shape_; }

    /// An alias, "Bye", "N/A", or empty while nobody has reached the slot.
    QString Name(BracketSlot slot) const { return tour_.NameAt(slot); }
    SlotState State(BracketSlot slot) const { return tour_.SlotState[slot]; }
    bool Is(BracketSlot slot, SlotState state) const { return State(slot) == state; }

    /// The match of `slot` is ready and has no table yet.
    bool WaitsForTable(BracketSlot slot) const { return tour_.RackShown[RackOf(slot)]; }

    /// Whoever comes to this slot moves on without playing.
    bool FacesBye(BracketSlot slot) const;
    /// Where a player who comes to `slot` stops.
    BracketSlot PastByes(BracketSlot slot) const;

    /// Of a finished match, given by either of its slots: the one that its winner stands in.
    BracketSlot WinnerOf(BracketSlot slot) const;

    /// The slot in which a player has a match ready or under way.
    std::optional<BracketSlot> PlayingSlotOf(const QString& alias) const;

private:
    const TourRecord& tour_;
    BracketShape shape_;
};

/// Neither empty, a bye, nor a final that is not played.
bool HoldsPlayer(const TourRecord& tour, BracketSlot slot);

inline BracketSlot ChampionSlot(const TourRecord& tour) {
    return tour.IsSingle() ? WinnersChampion : OverallChampion;
}

/// The last final has been won, whether or not the champion has been confirmed.
bool HasChampion(const TourRecord& tour);

/// His alias; empty until there is one.
QString Champion(const TourRecord& tour);

} // namespace bracket
