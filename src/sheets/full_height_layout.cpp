/*
 * Lays out the 64-player bracket from fixed heights and returns it as a list of strokes. A table
 * gives the depth of evenly spaced slots, and the style adds the top and the columns. Each slot
 * then yields its box and name and, where it has them, the line between the two boxes that feed it
 * and a drop-in label. The finals come last, because their filled boxes must lie over the long
 * line between the two champions.
 */
#include "sheets/full_height_layout.h"

#include "sheets/columns.h"

namespace sheets {
namespace {

using bracket::LosersChampion;
using bracket::LosersReplay;
using bracket::OverallChampion;
using bracket::WinnersChampion;
using bracket::WinnersReplay;

constexpr TwipsSize Box{930, 195};
/// Between the pairs of the first round.
constexpr int PairStep = 420;

/// Evenly spaced slots. Depths are counted from the top of slot 1.
struct Run {
    BracketSlot First;
    BracketSlot Last;
    // May be negative: slot 161 starts 125 above slot 1.
    int Depth;
    int Step = 0;
};

// Sorted and without gaps from 65 to 255, which the search in `RunOf` relies on.
constexpr std::array Runs{
    Run{65, 96, 85, 420},      Run{97, 112, 300, 840},    Run{113, 120, 720, 1680},  Run{121, 124, 1560, 3360},
    Run{125, 126, 3240, 6720}, Run{127, 127, 6605},       Run{128, 128, 9360},       Run{129, 160, 85, 420},
    Run{161, 192, -125, 420},  Run{193, 208, 85, 840},    Run{209, 224, 505, 840},   Run{225, 232, 930, 1680},
    Run{233, 234, 1770, 1500}, Run{235, 236, 3630, 1500}, Run{237, 238, 8490, 1500}, Run{239, 240, 10320, 1530},
    Run{241, 242, 2535, 1845}, Run{243, 244, 9240, 1845}, Run{245, 246, 3450, 1920}, Run{247, 248, 8235, 1920},
    Run{249, 250, 4410, 4785}, Run{251, 252, 6810, 5100}, Run{253, 253, 13605},      Run{254, 254, 10560},
    Run{255, 255, 9960},
};

Run RunOf(BracketSlot slot) {
    // The first run whose last slot isn't below `slot`: 100 finds the run from 97 to 112 and lies
    // at 300 + 3 * 840 = 2820.
    if (slot >= Runs.front().First)
        return *std::ranges::lower_bound(Runs, slot, {}, &Run::Last);
    // The division drops the half: upper slot 3 gives 3 / 2 * 420 = 420, and slot 4 lies one box
    // height lower, at 615.
    const BracketSlot upper = bracket::RackOf(slot);
    return {upper, upper + 1, upper / 2 * PairStep, Box.Height};
}

/// The upper slot of the pair that a connector ties to `slot`. The early rounds touch the boxes that feed them and need
/// none, and nothing feeds a drop-in.
std::optional<BracketSlot> ConnectedPair(BracketSlot slot) {
    const bool lateWinner = slot >= 113 && slot <= WinnersChampion;
    const bool lateLoser = slot >= 209 && slot < LosersChampion;
    for (BracketSlot upper = 1; (lateWinner || lateLoser) && upper < slot; upper += 2)
        if (bracket::WinNext(upper, {}) == slot)
            return upper;
    return std::nullopt;
}

class Draughtsman {
public:
    Draughtsman(const FullHeightStyle& style, const SheetForm& form) : style_(style), form_(form) {}

    Drawing Draw() && {
        for (BracketSlot slot = 1; slot <= LosersChampion; ++slot)
            if (slot != WinnersReplay)
                AddSlot(slot);
        AddRoute();
        AddUpright(Frame(OverallChampion).Left, WinnersChampion, LosersChampion);

        for (const BracketSlot slot : {OverallChampion, WinnersReplay, LosersReplay})
            AddSlot(slot);
        // Two thirds along the box, 620 twips in, short lines tie the champion to the second
        // final's slots above and below it.
        const int x = Frame(OverallChampion).Left + Box.Width * 2 / 3;
        AddUpright(x, WinnersReplay, OverallChampion);
        AddUpright(x, OverallChampion, LosersReplay);
        return std::move(drawing_);
    }

private:
    TwipsRect Frame(BracketSlot slot) const {
        const Run run = RunOf(slot);
        return {LeftOf(slot, style_.WinnersColumns, style_.LosersColumns),
                style_.Top + run.Depth + (slot - run.First) * run.Step, Box.Width, Box.Height};
    }

    void AddSlot(BracketSlot slot) {
        // The shift below is made on this copy, so `AddUpright` still works with unshifted
        // heights. Slot 129 moves from depth 85 to 100 and ends at 295, 130 moves from 505 to 490,
        // and box 162 fills 295 to 490 exactly.
        TwipsRect frame = Frame(slot);
        // The two boxes of a first losers' match close in on the box between them.
        if (slot >= 129 && slot <= 160)
            frame.Top += slot % 2 == 1 ? 15 : -15;
        drawing_.push_back(SlotBox{slot, frame});
        drawing_.push_back(NamePlace{slot, {frame.Left + 30, frame.Top + style_.TextDepth}});
        if (const auto upper = ConnectedPair(slot))
            AddUpright(slot <= WinnersChampion ? frame.Left : frame.Right(), *upper, *upper + 1);
        AddLabel(slot, frame);
    }

    void AddLabel(BracketSlot slot, const TwipsRect& frame) {
        constexpr int TickDepth = 105;
        const QString text = DropInText(slot, form_);
        if (text.isEmpty())
            return;
        const bool winners = slot <= WinnersChampion;
        // Three characters need more room in `LetterChart64`: they start 360 left of the box
        // instead of 270.
        const int offset = winners ? style_.WinnersLabelOffsets[text.size() > 2 ? 1 : 0] : style_.LosersLabelOffset;
        drawing_.push_back(DropInMark{slot, text, {frame.Left + offset, frame.Top + style_.TextDepth}});
        const TwipsPoint edge{winners ? frame.Left : frame.Right(), frame.Top + TickDepth};
        drawing_.push_back(Connector{edge, {edge.X + (winners ? -style_.Tick : style_.Tick), edge.Y}});
    }

    void AddUpright(int x, BracketSlot upper, BracketSlot lower) {
        drawing_.push_back(Connector{{x, Frame(upper).Bottom()}, {x, Frame(lower).Top}});
    }

    /// From the losers' final, down the left margin and along the bottom to the losers' champion.
    void AddRoute() {
        constexpr int Clearance = 207;
        const TwipsRect upper = Frame(251);
        const TwipsRect champion = Frame(LosersChampion);
        // Halfway down the line between 251 and 252. In `TabloidTour64` that is (8505 + 13410) / 2
        // = 10957, and the route turns down at 685 - 207 = 478.
        const TwipsPoint start{upper.Left + style_.LosersFinalOffset, (upper.Bottom() + Frame(252).Top) / 2};
        const TwipsPoint margin{upper.Left - Clearance, start.Y};
        const TwipsPoint corner{margin.X, champion.Top + 90};
        AddUpright(start.X, 251, 252);
        drawing_.push_back(Connector{start, margin});
        drawing_.push_back(Connector{margin, corner});
        drawing_.push_back(Connector{corner, {champion.Left, corner.Y}});
    }

    const FullHeightStyle& style_;
    SheetForm form_;
    Drawing drawing_;
};

} // namespace

Drawing LayOut(const FullHeightStyle& style, const SheetForm& form) {
    return Draughtsman(style, form).Draw();
}

} // namespace sheets
