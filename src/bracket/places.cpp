/*
 * Turns bracket slots into finishing places. Tables map a range of slots to a place group, and in
 * double elimination a small field moves some slots to a better group. Placings takes each
 * player's highest slot, ranks it and sorts by group; GetStandings cuts that list down to the top
 * places. The field size is worked out once for a listing and handed to the ranking.
 */
#include "bracket/places.h"

#include "bracket/live_bracket.h"

#include <QSet>

#include <algorithm>
#include <span>

namespace bracket {
namespace {

struct Round {
    BracketSlot First;
    BracketSlot Last;
    int Group;
    /// What its winners are then sure of.
    const char* Aim;
};

// Both ends of a range belong to it. Slot 113 falls in 113 to 120, hence group 7, and reads
// "Position 9th-12th, battling for 5th-6th" where no fold applies.
constexpr std::array<Round, 17> DoubleRounds{{{1, 64, 12, "33th to 48th"},
                                              {65, 96, 11, "17th to 24th"},
                                              {97, 112, 9, "9-10-11-12th"},
                                              {113, 120, 7, "5th-6th"},
                                              {121, 124, 5, "3rd"},
                                              {125, 126, 3, "2nd"},
                                              {127, 128, 2, "championship"},
                                              {129, 160, 12, "33th to 48th"},
                                              {161, 192, 11, "25th to 32th"},
                                              {193, 208, 10, "17th to 24th"},
                                              {209, 224, 9, "13-14-15-16th"},
                                              {225, 232, 8, "9-10-11-12th"},
                                              {233, 240, 7, "7th-8th"},
                                              {241, 244, 6, "5th-6th"},
                                              {245, 248, 5, "4th"},
                                              {249, 250, 4, "3rd"},
                                              {251, 252, 3, "2nd"}}};

constexpr std::array<Round, 6> SingleRounds{{{1, 64, 7, "17th to 32th"},
                                             {65, 96, 6, "9th to 16th"},
                                             {97, 112, 5, "5th to 8th"},
                                             {113, 120, 4, "3rd-4th"},
                                             {121, 124, 3, "2nd"},
                                             {125, 126, 2, "1st"}}};

/// By place group, from 2.
constexpr std::array DoublePositions{"2nd ",      "3rd ",      "4th ",      "5th-6th",   "7th-8th",  "9th-12th",
                                     "13th-16th", "17th-24th", "25th-32nd", "33rd-48th", "49th-64th"};
// SingleRank names group 1 itself, so entry 0 is group 2 and lookups subtract 2.
constexpr std::array SinglePositions{"2nd", "3rd-4th", "5th-8th", "9th-16th", "17th-32th", "33rd-64th"};

/// In a field of up to `Players`, the slots of `Group` count as the better group `Into`.
struct Fold {
    int Players;
    int Group;
    int Into;
    const char* Position;
    bool DivisionA;
};

// Rows must rise by `Players`, as DoubleRank does a binary search on them. A field of 10 takes the
// row for 11: group 9 becomes 7, while the other groups stay as they are. Above 48 players nothing
// is folded.
constexpr std::array<Fold, 10> Folds{{{2, 3, 2, "2nd ", true},
                                      {3, 5, 3, "3rd ", true},
                                      {4, 5, 4, "4th ", false},
                                      {6, 7, 5, "5th - 6th ", true},
                                      {8, 7, 6, "7th - 8th ", false},
                                      {11, 9, 7, "9th to 12th ", true},
                                      {16, 9, 8, "13th to 16th ", false},
                                      {24, 11, 9, "17th to 24th ", true},
                                      {32, 11, 10, "25th to 32nd ", false},
                                      {48, 12, 11, "33rd to 48th ", false}}};

// ShortForm recognises and strips this same prefix, so a label that names a position must begin
// with it.
constexpr QStringView PositionWord = u"Position ";

QString Label(const char* position, const char* aim, bool divisionA = false) {
    return PositionWord.toString() + position + ", battling for " + (divisionA ? "(Div A) " : "") + aim;
}

// Null when the slot lies in no range, such as slot 127 in the single table.
const Round* RoundOf(std::span<const Round> rounds, BracketSlot slot) {
    const auto found =
        std::ranges::find_if(rounds, [&](const Round& round) { return slot >= round.First && slot <= round.Last; });
    return found == rounds.end() ? nullptr : &*found;
}

Rank SingleRank(BracketSlot slot) {
    if (slot == WinnersChampion)
        return {PlaceNamesSingle[1], 1};
    const Round* round = RoundOf(SingleRounds, slot);
    return round ? Rank{Label(SinglePositions[round->Group - 2], round->Aim), round->Group} : Rank{NoStanding};
}

// A field of 0 still gets its label, but group 0, which keeps its slots out of Placings.
Rank DoubleRank(BracketSlot slot, int players) {
    if (slot == OverallChampion)
        return {PlaceNamesDouble[1], players > 0 ? 1 : 0};
    // The finals borrow the row of WinnersChampion, whichever side a finalist comes from.
    const Round* round = RoundOf(DoubleRounds, IsFinalSlot(slot) ? WinnersChampion : slot);
    if (!round)
        return {NoStanding};
    // Finds the smallest limit that is not below `players`: 5 players take the row for 6, so their
    // group 7 counts as 5.
    const auto fold = std::ranges::lower_bound(Folds, players, {}, &Fold::Players);
    if (players > 0 && fold != Folds.end() && fold->Group == round->Group)
        return {Label(fold->Position, round->Aim, fold->DivisionA), fold->Into};
    return {Label(DoublePositions[round->Group - 2], round->Aim), players > 0 ? round->Group : 0};
}

int FieldSize(const TourRecord& tour) {
    if (const int registered = RosterCount(tour))
        return registered;
    // When RosterCount gives 0, the filled aliases are counted instead, starting from entry 1.
    return static_cast<int>(std::ranges::count(std::span(tour.RosterAlias).subspan(1), false, &Text<8>::IsBlank));
}

} // namespace

int PlaceGroupCount(const TourRecord& tour) {
    // Entry 0 is an empty filler, so the 13 double names make 12 groups.
    return static_cast<int>(tour.IsSingle() ? PlaceNamesSingle.size() : PlaceNamesDouble.size()) - 1;
}

QString PlaceName(const TourRecord& tour, int group) {
    if (group < 1 || group > PlaceGroupCount(tour))
        return {};
    return tour.IsSingle() ? PlaceNamesSingle[group] : PlaceNamesDouble[group];
}

QString Rank::ShortForm() const {
    return Label.startsWith(PositionWord) ? "L" + Label.section(',', 0, 0).mid(PositionWord.size()) : QString();
}

Rank GetRank(const TourRecord& tour, BracketSlot slot, int players) {
    // A format that has not been chosen yet is ranked as single elimination.
    const bool single = tour.IsSingle() || tour.Elimination == EliminationFormat::NotChosen;
    return single ? SingleRank(slot) : DoubleRank(slot, players);
}

Rank GetRank(const TourRecord& tour, BracketSlot slot) {
    return GetRank(tour, slot, FieldSize(tour));
}

std::vector<Placing> Placings(const TourRecord& tour) {
    const int players = FieldSize(tour);
    std::vector<Placing> placings;
    QSet<QString> seen;
    // A player's name stays in the slots he has passed. Counting down meets his highest slot
    // first, and `seen` drops the rest.
    for (BracketSlot slot = SlotCount; slot >= 1; --slot) {
        const QString alias = tour.NameAt(slot);
        if (!HoldsPlayer(tour, slot) || seen.contains(alias))
            continue;
        // Marked before the group is looked up, so a player whose highest slot has no group isn't
        // ranked by a lower one.
        seen.insert(alias);
        if (const int group = GetRank(tour, slot, players).Group)
            placings.push_back({alias, slot, group});
    }
    // The sort must be stable to keep the falling slot order within a group.
    std::ranges::stable_sort(placings, {}, &Placing::Group);
    return placings;
}

std::array<QString, StandingsCount + 1> GetStandings(const TourRecord& tour) {
    // Up to these groups a full, finished bracket has 8 places: 1 + 1 + 2 + 4 in single and 1 + 1
    // + 1 + 1 + 2 + 2 in double elimination.
    const int lastGroup = tour.IsSingle() ? 4 : 6;
    std::array<QString, StandingsCount + 1> standings;
    standings.fill(NoStanding);
    int place = 0;
    for (const Placing& placing : Placings(tour)) {
        // Places are filled without gaps, and entry 0 keeps `NoStanding`. While play goes on, a
        // group may hold more players than it has final places, so the count is capped as well.
        if (placing.Group <= lastGroup && place < StandingsCount)
            standings[++place] = placing.Alias;
    }
    return standings;
}

} // namespace bracket
