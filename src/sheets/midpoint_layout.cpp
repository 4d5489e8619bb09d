/*
 * Lays out a bracket for 64 or 32 players: it works out the slots' heights first, then emits
 * strokes for the slots that the form shows. Heights are built up round by round, since many are
 * the middle of a pair placed earlier. The strokes come in passes, first the boxes with their
 * lines, then the route to the losers' champion, then names and labels, so that no filled box
 * covers any text.
 */
#include "sheets/midpoint_layout.h"

#include "base/money.h"
#include "sheets/columns.h"

namespace sheets {
namespace {

using bracket::LosersChampion;
using bracket::LosersReplay;
using bracket::OverallChampion;
using bracket::WinnersChampion;
using bracket::WinnersReplay;

/// The top of each slot's box.
class Heights {
public:
    Heights(const MidpointStyle& style, bool bracket64) {
        if (bracket64)
            PlaceEarlyRounds64(style.Top, style.Box.Height);
        else
            PlaceEarlyRounds32(style.Top);
        // Ascending, because each slot needs the pair before it: 113 is centred on 2 * 49 - 1 = 97
        // and 98, 127 on 125 and 126.
        for (BracketSlot slot = 113; slot <= WinnersChampion; ++slot)
            tops_[slot] = Mid(2 * (slot - 64) - 1);
        PlaceLateLosersRounds();

        // From here on the heights are fixed depths below `Top`, so they don't follow a change to
        // the rounds.
        tops_[252] = style.Top + 8115;
        tops_[LosersChampion] = style.Top + style.LosersChampionDepth;
        tops_[WinnersReplay] = style.Top + 6345;
        tops_[OverallChampion] = style.Top + 7275;
        tops_[LosersReplay] = style.Top + 8220;
    }

    int operator[](BracketSlot slot) const { return tops_[slot]; }

private:
    /// Centred on the pair that begins at `upper`.
    int Mid(BracketSlot upper) const { return RoundToInt((tops_[upper] + tops_[upper + 1]) / 2.0); }

    void Stack(BracketSlot first, BracketSlot last, int top, int step) {
        for (BracketSlot slot = first; slot <= last; ++slot)
            tops_[slot] = top + (slot - first) * step;
    }

    // In `LetterTour64` slots 1 and 2 lie at 1535 and 1685, so 65 and 129 lie at 1610. Slot 161 is
    // one box higher, at 1460, and 162 is at 1760, so they touch 129 above and below. This works
    // because the step of 300 is two boxes of 150.
    void PlaceEarlyRounds64(int top, int boxHeight) {
        Stack(1, 64, top + 135, boxHeight);
        Stack(65, 96, Mid(1), 300);
        Stack(97, 112, Mid(65), 600);
        Stack(129, 160, Mid(1), 300);
        Stack(161, 192, Mid(1) - boxHeight, 300);
        Stack(193, 208, Mid(161), 600);
    }

    // Here the rounds start at 65 and 193. `slot - 65` is even, so pairs are 600 apart: 67 lies
    // 780 below `top` and 68 lies 1035 below it.
    void PlaceEarlyRounds32(int top) {
        for (BracketSlot slot = 65; slot <= 96; slot += 2)
            Stack(slot, slot + 1, top + 180 + (slot - 65) * 300, 255);
        Stack(97, 112, Mid(65), 600);
        Stack(193, 208, Mid(65), 600);
    }

    /// `slot` is centred on the pair at `feeder`, and its opponent lies `apart` from it.
    void PlacePair(BracketSlot slot, BracketSlot feeder, int apart) {
        tops_[slot] = Mid(feeder);
        tops_[bracket::Opponent(slot)] = tops_[slot] + (slot % 2 == 1 ? apart : -apart);
    }

    // The order matters, for each pair is centred on one placed before it. In `LetterTour64` 233
    // gets 2810 and, as it is odd, 234 lies lower, at 3785; 236 gets 5210 and 235 lies higher, at
    // 4235.
    void PlaceLateLosersRounds() {
        Stack(209, 224, Mid(193), 600);
        Stack(225, 232, Mid(209), 1200);
        PlacePair(233, 225, 975);
        PlacePair(236, 227, 975);
        PlacePair(237, 229, 975);
        PlacePair(240, 231, 975);
        PlacePair(241, 233, 1395);
        PlacePair(244, 239, 1395);
        PlacePair(245, 241, 1645);
        PlacePair(248, 243, 1645);
        tops_[249] = Mid(245);
        tops_[250] = Mid(247);
        tops_[251] = Mid(249);
    }

    PerSlot<int> tops_{};
};

class Draughtsman {
public:
    Draughtsman(const MidpointStyle& style, const SheetForm& form)
        : style_(style), form_(form), tops_(style, form.Bracket64) {}

    Drawing Draw() && {
        ForEachShown(&Draughtsman::AddBox);
        AddRoute();
        ForEachShown(&Draughtsman::AddName);
        ForEachShown(&Draughtsman::AddLabel);
        return std::move(drawing_);
    }

private:
    bool IsShown(BracketSlot slot) const {
        if (slot == WinnersReplay || slot == LosersReplay)
            return form_.SecondFinal;
        return form_.Bracket64 || (slot > 64 && slot < 129) || slot > 192;
    }

    /// In the first losers' round that players drop into beside those who are already there.
    bool IsFirstDropIn(BracketSlot slot) const {
        const BracketSlot round = form_.Bracket64 ? 161 : 209;
        const BracketSlot nextRound = form_.Bracket64 ? 193 : 225;
        return slot >= round && slot < nextRound && bracket::IsLoserEntrySlot(slot);
    }

    TwipsRect Frame(BracketSlot slot) const {
        return {LeftOf(slot, style_.WinnersColumns, style_.LosersColumns), tops_[slot],
                style_.Box.Width - (IsFirstDropIn(slot) ? style_.DropInTrim : 0), style_.Box.Height};
    }

    // Ascending, so that a later round's box covers the middle of the line that feeds it: in
    // `LetterTour64` the line of 65 and 66 stands at 8210, and box 97 begins at 8030.
    void ForEachShown(void (Draughtsman::*add)(BracketSlot)) {
        for (BracketSlot slot = 1; slot <= SlotCount; ++slot)
            if (IsShown(slot))
                (this->*add)(slot);
    }

    /// The upper box of a pair is followed by the line that ties it to the lower one.
    void AddBox(BracketSlot slot) {
        const TwipsRect frame = Frame(slot);
        drawing_.push_back(SlotBox{slot, frame});
        if (slot % 2 == 0 || slot >= LosersChampion)
            return;
        const int x = slot <= WinnersChampion ? frame.Right() : frame.Left;
        drawing_.push_back(Connector{{x, frame.Top}, {x, Frame(bracket::Opponent(slot)).Bottom()}});
    }

    /// From the losers' final, down the left margin and along the bottom to the losers' champion.
    void AddRoute() {
        constexpr int Clearance = 120;
        const TwipsRect champion = Frame(LosersChampion);
        // Level with slot 118, which puts it on the line between 251 and 252: 8060 in
        // `LetterTour64`, where that line runs from about 6410 to 9665.
        const TwipsPoint start{Frame(252).Left, tops_[118]};
        const TwipsPoint margin{start.X - Clearance, start.Y};
        const TwipsPoint corner{margin.X, champion.Top + champion.Height / 2};
        drawing_.push_back(Connector{start, margin});
        drawing_.push_back(Connector{margin, corner});
        drawing_.push_back(Connector{corner, {champion.Left, corner.Y}});
    }

    void AddName(BracketSlot slot) {
        const TwipsRect frame = Frame(slot);
        drawing_.push_back(NamePlace{slot, {frame.Left + style_.NameOffset.X, frame.Top + style_.NameOffset.Y}});
    }

    void AddLabel(BracketSlot slot) {
        const QString text = DropInText(slot, form_);
        if (text.isEmpty())
            return;
        // In `TabloidTour32` a trimmed box is 1050 wide with its label at 1110; a full one is 1110
        // wide with its label at 1200.
        const int offset = slot <= WinnersChampion ? style_.WinnersLabelOffsets[slot <= 120 ? 0 : 1]
                                                   : style_.LosersLabelOffsets[IsFirstDropIn(slot) ? 0 : 1];
        drawing_.push_back(DropInMark{slot, text, {Frame(slot).Left + offset, tops_[slot] + style_.LabelDepth}});
    }

    const MidpointStyle& style_;
    SheetForm form_;
    Heights tops_;
    Drawing drawing_;
};

} // namespace

Drawing LayOut(const MidpointStyle& style, const SheetForm& form) {
    return Draughtsman(style, form).Draw();
}

} // namespace sheets
