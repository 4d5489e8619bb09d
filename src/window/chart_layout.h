#pragma once

#include "base/twips.h"
#include "tournament/app_state.h"

#include <optional>
#include <vector>

// Where everything lies on the chart: the winners' side runs from the centre to the right, the losers' side to the
// left.

namespace window {

constexpr int GrimMarkCount = 9;

/// All that the layout depends on.
struct ChartForm {
    bool Bracket64 = true;
    /// The columns overlap, to leave room for the tables or to fit a narrow screen.
    bool Squeezed = false;
    bool SecondFinal = true;
    LoserOrder Order = LoserOrder::RevO;

    bool operator==(const ChartForm&) const = default;
};

struct ChartLine {
    TwipsPoint From;
    TwipsPoint To;

    bool operator==(const ChartLine&) const = default;
};

/// Ties a match of the winners' side to the slot that takes its loser.
struct DropInLetter {
    int Slot;
    /// Which of the drop-in labels, from 1.
    int Number;
    TwipsPoint At;
};

struct ChartLayout {
    ChartForm Form;
    /// Nothing for a slot that this form does not show.
    PerSlot<std::optional<TwipsRect>> Slots;
    std::vector<ChartLine> Connectors;
    std::vector<DropInLetter> Letters;

    // The slots given to these must be shown.

    /// The line in the colour of the slot's race; the champion has none.
    std::optional<ChartLine> RaceLine(int slot) const;
    /// These two take the odd slot of a pair.
    TwipsRect Rack(int slot) const;
    TwipsRect LoserLabelRoom(int slot) const;
    TwipsRect KnockOutMark(int slot) const;
    TwipsRect GrimMark(int index) const;
    TwipsRect Trophy(int slot) const;

    std::optional<int> SlotAt(TwipsPoint point) const;
};

ChartLayout LayOutChart(const ChartForm& form);

ChartForm FormOf(const AppState& state, bool squeezed);

} // namespace window
