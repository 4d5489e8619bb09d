/*
 * Answers questions about a tournament's slots by following the winners' path and comparing states
 * and names. LiveBracket holds a reference to the record, so it sees changes that a caller makes
 * between two calls; the free functions need only the record.
 */
#include "bracket/live_bracket.h"

namespace bracket {

bool LiveBracket::FacesBye(BracketSlot slot) const {
    // The champion's slot is ruled out first, so a walk past byes ends there at the latest.
    return slot != ChampionSlot(tour_) && Is(Opponent(slot), SlotState::ByePosition);
}

BracketSlot LiveBracket::PastByes(BracketSlot slot) const {
    while (FacesBye(slot))
        slot = *WinNext(slot, shape_);
    return slot;
}

BracketSlot LiveBracket::WinnerOf(BracketSlot slot) const {
    // Either finalist may be champion in the end; only a second final tells that the losers' side won the first.
    if ((slot == WinnersChampion || slot == LosersChampion) && HoldsPlayer(tour_, WinnersReplay))
        return LosersChampion;
    const BracketSlot next = IsFinalSlot(slot) ? OverallChampion : *WinNext(slot, shape_);
    // The winner's name was copied into the next slot, so equal names identify him. With any other
    // name there the opponent is given, hence the need for a finished match.
    return Name(slot) == Name(next) ? slot : Opponent(slot);
}

std::optional<BracketSlot> LiveBracket::PlayingSlotOf(const QString& alias) const {
    for (BracketSlot slot = 1; slot < ChampionSlot(tour_); ++slot) {
        if (Is(slot, SlotState::InProgress) && Name(slot) == alias)
            return slot;
    }
    return std::nullopt;
}

bool HoldsPlayer(const TourRecord& tour, BracketSlot slot) {
    if (tour.SlotName[slot].IsBlank())
        return false;
    const QString name = tour.NameAt(slot);
    return name != QLatin1String(ByeName) && name != QLatin1String(NotPlayedName);
}

bool HasChampion(const TourRecord& tour) {
    const BracketSlot slot = ChampionSlot(tour);
    return tour.SlotState[slot] == SlotState::Finished && !tour.SlotName[slot].IsBlank();
}

QString Champion(const TourRecord& tour) {
    return HasChampion(tour) ? tour.NameAt(ChampionSlot(tour)) : QString();
}

} // namespace bracket
