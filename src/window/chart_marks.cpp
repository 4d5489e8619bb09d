#include "window/chart_marks.h"

#include "bracket/live_bracket.h"
#include "bracket/places.h"
#include "bracket/statuses.h"

namespace window {

using namespace bracket;

std::vector<ChartMark> MarksOf(const AppState& state, const ChartLayout& layout) {
    const TourRecord& tour = state.mytour;
    std::vector<ChartMark> marks{{ChartMark::Trophy, layout.Trophy(ChampionSlot(tour)), "trophy-small"}};

    if (tour.Elimination == EliminationFormat::Mixed && tour.MixedSwitch > 0)
        for (int index = 2 * (tour.MixedSwitch - 1); index < GrimMarkCount; ++index)
            marks.push_back({ChartMark::Grim, layout.GrimMark(index), "single-elimination"});

    for (int number = 1; number <= DropInCount; ++number)
        if (const BracketSlot slot = DropInPosition(number); tour.KnockOutShown[number] && layout.Slots[slot])
            marks.push_back({ChartMark::KnockOut, layout.KnockOutMark(slot), "knock-out"});

    const auto nextCall = UpdateStatus(tour).NextCall;
    for (int slot = 1; slot < std::ssize(tour.RackShown); slot += 2)
        if (tour.RackShown[slot] && layout.Slots[slot])
            marks.push_back({ChartMark::Rack, layout.Rack(slot),
                             state.presentation.Art(slot == nextCall ? "rack-next" : "rack"), slot});
    return marks;
}

QString Explanation(ChartMark::Kind kind) {
    const QString opening =
        "Mixed Knockout...\n\nThe mixed Knockout is a combination of single and double elimination format.";
    if (kind == ChartMark::Grim)
        return opening + "\n\nPlayers competing under this section of the brackets are not longer in double "
                         "elimination format.  A lost in this section means elimination from the tournament.";
    return opening + "  This format ensures a minimum of 2 matches per participant, while speeding things-up when "
                     "closer to the finals.\n\nA defeat while competing under the grim-reaper sections of the brackets "
                     "means elimination, and an automatic \"KnockOut\" of this double elimination position.";
}

std::vector<LoserLabel> LoserLabelsOf(const AppState& state) {
    const TourRecord& tour = state.mytour;
    std::vector<LoserLabel> labels;
    // A simulation is never titled, and it labels its places once its made-up players are on the chart.
    const bool labelled = state.simulation ? tour.IsDrawn() : !IsUntitled(tour);
    if (!labelled || tour.Elimination == EliminationFormat::NotChosen)
        return labels;
    const int players = state.EntryCount();
    for (int slot = tour.IsSingle() ? 97 : 193; slot <= (tour.IsSingle() ? 125 : 251); slot += 2)
        labels.push_back({slot, GetRank(tour, slot, players).ShortForm()});
    if (!tour.IsSingle())
        labels.push_back({LosersChampion, "L-2nd "});
    return labels;
}

} // namespace window
