#pragma once

// Finishing places. Everything here works on any tournament, not only the open one.

#include "bracket/slots.h"

#include <array>
#include <vector>

namespace bracket {

/// By place group, from 1.
inline constexpr std::array PlaceNamesDouble{"",
                                             "Tournament winner",
                                             "Second",
                                             "Third",
                                             "fourth",
                                             "5th & 6th",
                                             "7th & 8th",
                                             "9th to 12th",
                                             "13th to 16th",
                                             "17th to 24th",
                                             "25th to 32nd",
                                             "33rd to 48th",
                                             "49th to 64th"};
inline constexpr std::array PlaceNamesSingle{"",           "Tournament winner", "Second",       "3rd & 4th",
                                             "5th to 8th", "9th to 16th",       "17th to 32nd", "33rd to 64th"};

/// 7 in single elimination, else 12.
int PlaceGroupCount(const TourRecord& tour);
/// Empty for a group that the format does not have.
QString PlaceName(const TourRecord& tour, int group);

/// What a player standing in a slot is sure of.
struct Rank {
    /// "Position 7th-8th, battling for 5th-6th".
    QString Label;
    /// 0 for a slot outside the bracket, and on a double bracket that has no players.
    int Group = 0;

    /// For the slot's menu.
    QString LongForm() const { return Label + " (info)"; }
    /// For the chart: "L7th-8th". Empty for a label that names no position.
    QString ShortForm() const;
};

/// A small field can't produce the lowest places, so label and group depend on the number of `players`.
Rank GetRank(const TourRecord& tour, BracketSlot slot, int players);
/// With the players of the roster, made-up ones included.
Rank GetRank(const TourRecord& tour, BracketSlot slot);

struct Placing {
    QString Alias;
    /// The highest-numbered slot that he stands in, which decides his group.
    BracketSlot Slot = 0;
    int Group = 0;
};

/// Everybody on the bracket, by place group and within a group by falling slot.
std::vector<Placing> Placings(const TourRecord& tour);

constexpr int StandingsCount = 8;
constexpr auto NoStanding = "Not set";

/// The aliases in places 1 to 8, or `NoStanding` where nobody has come that far.
std::array<QString, StandingsCount + 1> GetStandings(const TourRecord& tour);

} // namespace bracket
