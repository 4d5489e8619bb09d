#pragma once

#include "window/chart_layout.h"

#include <vector>

// What the tournament adds to the chart besides its slots.

namespace window {

struct ChartMark {
    enum Kind { Trophy, Grim, KnockOut, Rack };

    Kind Is;
    TwipsRect Place;
    QString Art;
    /// Of a rack: the odd slot of its pair.
    int Slot = 0;
};

/// The icons that are shown now, each over those before it.
std::vector<ChartMark> MarksOf(const AppState& state, const ChartLayout& layout);

/// What a click on a grim or a knock-out mark explains.
QString Explanation(ChartMark::Kind kind);

/// Where the loser of a match finishes.
struct LoserLabel {
    /// The odd slot of the pair.
    int Slot;
    QString Text;
};

/// For the matches that put their loser out. An untitled tournament has none, unless it is a simulation under way.
std::vector<LoserLabel> LoserLabelsOf(const AppState& state);

} // namespace window
