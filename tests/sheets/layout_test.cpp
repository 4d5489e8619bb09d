/*
 * Checks the drawings of the bracket sheets, for 64 and 32 players, without painting them. LayOut
 * turns a style and a form into a list of strokes, and the helpers pick boxes, name places, labels
 * and connectors out of that list. Some cases compare positions with fixed tables, others compare
 * the drawing with the bracket's own rules for where winners and losers go. Boxes are found by
 * slot, so the order of the strokes doesn't matter to them.
 */
#include "sheets/full_height_layout.h"
#include "sheets/midpoint_layout.h"
#include "support/matchers.h"

#include <gtest/gtest.h>

#include <map>

namespace sheets {
namespace {

// The second final is left at its default, which draws it: the counts below are 255 with these
// settings and 253 on the letter sheet without it.
constexpr SheetForm Large{.Bracket64 = true};
constexpr SheetForm Small{.Bracket64 = false};

// Picks the strokes of one kind, which must have a Slot. Where a slot occurs twice the first
// stroke is kept, so the size of the map is the number of different slots.
template <typename Kind>
std::map<BracketSlot, Kind> BySlot(const Drawing& drawing) {
    std::map<BracketSlot, Kind> found;
    for (const Stroke& stroke : drawing)
        if (const Kind* kind = std::get_if<Kind>(&stroke))
            found.emplace(kind->Slot, *kind);
    return found;
}

// The order is letter tour, tabloid tour, letter chart; the box counts below are listed in the
// same order.
std::vector<Drawing> DrawingsOf(const SheetForm& form) {
    if (form.Bracket64)
        return {LayOut(LetterTour64, form), LayOut(TabloidTour64, form), LayOut(LetterChart64, form)};
    return {LayOut(LetterTour32, form), LayOut(TabloidTour32, form), LayOut(LetterChart32, form)};
}

/// Boxes that stand under one another, from slot `First` on.
struct Column {
    BracketSlot First;
    int X;
    // One top for each slot, counted up from First. A list may stop early: {1, 6180, {135, 285}}
    // checks slots 1 and 2 only.
    std::vector<int> Tops;
};

// The tables give positions relative to the origin. With {500, 1400}, slot 65 of the large letter
// sheet, listed as 6945 and 210, must have its frame at 7445 and 1610. A slot without a box makes
// at() throw, which fails the case.
void ExpectColumns(const Drawing& drawing, TwipsPoint origin, const std::vector<Column>& columns) {
    const auto boxes = BySlot<SlotBox>(drawing);
    for (const Column& column : columns) {
        for (BracketSlot slot = column.First; const int top : column.Tops) {
            EXPECT_EQ(boxes.at(slot).Frame.Left - origin.X, column.X) << "slot " << slot;
            EXPECT_EQ(boxes.at(slot).Frame.Top - origin.Y, top) << "slot " << slot;
            ++slot;
        }
    }
}

bool Has(const Drawing& drawing, const Connector& wanted) {
    return std::ranges::any_of(drawing, [&](const Stroke& stroke) {
        return std::holds_alternative<Connector>(stroke) && std::get<Connector>(stroke) == wanted;
    });
}

// The winners' side runs to the right, from 6180 to 10530, and the losers' side to the left. The
// -150 of slot 251 is still on the page, since the origin adds 500 and puts it at 350.
TEST(SheetLayout, LetterTourFor64) {
    ExpectColumns(LayOut(LetterTour64, Large), {500, 1400},
                  {{1, 6180, {135, 285}},
                   {65, 6945, {210}},
                   {97, 7530, {360}},
                   {113, 8130, {660}},
                   {121, 8730, {1260}},
                   {125, 9330, {2460}},
                   {127, 9930, {4860}},
                   {128, 10530, {6345}},
                   {129, 5415, {210}},
                   {161, 4650, {60}},
                   {193, 4050, {210}},
                   {209, 3450, {510}},
                   {225, 2850, {810}},
                   {233, 2250, {1410, 2385, 2835, 3810, 6210, 7185, 7635, 8610}},
                   {241, 1650, {1898, 3293, 6727, 8122}},
                   {245, 1050, {2596, 4241, 5779, 7424}},
                   {249, 450, {3418, 6602}},
                   {251, -150, {5010, 8115}},
                   {253, 9930, {9820}},
                   {254, 10530, {8220, 7275}}});
}

TEST(SheetLayout, LetterTourFor32) {
    ExpectColumns(LayOut(LetterTour32, Small), {500, 1400},
                  {{65, 5910, {180, 435, 780}},
                   {97, 6750, {308}},
                   {113, 7485, {608}},
                   {121, 8220, {1208}},
                   {125, 8955, {2408}},
                   {127, 9690, {4808}},
                   {128, 10425, {6345}},
                   {193, 5070, {308}},
                   {209, 4335, {608}},
                   {225, 3600, {908}},
                   {233, 2865, {1508, 2483, 2933, 3908, 6308, 7283, 7733, 8708}},
                   {241, 2130, {1996, 3391, 6825, 8220}},
                   {245, 1395, {2694, 4339, 5877, 7522}},
                   {249, 660, {3516, 6700}},
                   {251, 45, {5108, 8115}},
                   {253, 9690, {9782}},
                   {254, 10425, {8220, 7275}}});
}

TEST(SheetLayout, LetterChartFor64) {
    const Drawing drawing = LayOut(LetterChart64, Large);
    // The empty origin makes these positions on the page itself, unlike those of the tour sheets.
    ExpectColumns(drawing, {},
                  {{1, 6600, {1400, 1595, 1820}},
                   {127, 10465, {8005}},
                   {128, 11085, {10760}},
                   {129, 5655, {1500, 1890}},
                   {161, 5035, {1275, 1695}},
                   {233, 2675, {3170, 4670, 5030, 6530, 9890, 11390, 11720, 13250}},
                   {241, 2115, {3935, 5780, 10640, 12485}},
                   {245, 1555, {4850, 6770, 9635, 11555}},
                   {249, 935, {5810, 10595}},
                   {251, 375, {8210, 13310}},
                   {253, 10465, {15005}},
                   {254, 11085, {11960, 11360}}});
    // These lines must meet boxes of the table above: 13310 is the top of slot 252, 10465 the left
    // edge of slot 253 and 15005 its top.
    EXPECT_TRUE(Has(drawing, {{685, 8405}, {685, 13310}}));
    EXPECT_TRUE(Has(drawing, {{168, 15095}, {10465, 15095}}));
    EXPECT_TRUE(Has(drawing, {{11085, 8200}, {11085, 15005}}));
}

TEST(SheetLayout, FullHeightConnectorsMeetBothBoxesOfTheirPair) {
    for (const FullHeightStyle& style : {TabloidTour64, LetterChart64}) {
        const Drawing drawing = LayOut(style, Large);
        const auto boxes = BySlot<SlotBox>(drawing);
        for (const auto& [first, last] : {std::pair{97, 125}, {193, 249}}) {
            // Opponents sit in neighbouring slots, the odd one above, so steps of two visit each
            // pair once.
            for (BracketSlot upper = first; upper <= last; upper += 2) {
                const TwipsRect next = boxes.at(*bracket::WinNext(upper, {})).Frame;
                // The winners' side advances to the right and the losers' side to the left. The
                // upright line therefore stands at the edge of the next box that faces the pair:
                // its left one for slot 97, its right one for slot 193.
                const int x = upper < bracket::WinnersChampion ? next.Left : next.Right();
                EXPECT_TRUE(Has(drawing, {{x, boxes.at(upper).Frame.Bottom()}, {x, boxes.at(upper + 1).Frame.Top}}))
                    << "slot " << upper;
            }
        }
    }
}

TEST(SheetLayout, TheLosersChampionIsReachedRoundTheBracketAndTiedToTheFinal) {
    const Drawing tabloid = LayOut(TabloidTour32, Small);
    // The line leaves to the left as far as 240 and then runs along 12715, below the bracket, to
    // 14955. The upright at 16065 ties the result to the final.
    EXPECT_TRUE(Has(tabloid, {{360, 9308}, {240, 9308}}));
    EXPECT_TRUE(Has(tabloid, {{240, 12715}, {14955, 12715}}));
    EXPECT_TRUE(Has(tabloid, {{16065, 7508}, {16065, 12850}}));

    const Drawing chart = LayOut(LetterChart32, Small);
    // On the chart the stretch down the left side is checked, at 340 from 7958 to 11365, and again
    // the upright at the final.
    EXPECT_TRUE(Has(chart, {{340, 7958}, {340, 11365}}));
    EXPECT_TRUE(Has(chart, {{14095, 6158}, {14095, 11500}}));
}

TEST(SheetLayout, OnlyTheFullHeightSheetsKeepASecondFinalThatIsNotPlayed) {
    const auto boxCounts = [](const SheetForm& form) {
        std::vector<std::size_t> counts;
        for (const Drawing& drawing : DrawingsOf(form)) {
            counts.push_back(BySlot<SlotBox>(drawing).size());
            // Every box needs a place for its name, so both kinds must cover the same number of
            // slots.
            EXPECT_EQ(BySlot<NamePlace>(drawing).size(), counts.back());
        }
        return counts;
    };
    EXPECT_THAT(boxCounts(Large), testing::ElementsAre(255, 255, 255));
    // Without a second final the letter sheet for 64 loses two boxes, while the tabloid and the
    // chart keep all 255. For 32 players all three sheets lose two.
    EXPECT_THAT(boxCounts({.Bracket64 = true, .SecondFinal = false}), testing::ElementsAre(253, 255, 255));
    EXPECT_THAT(boxCounts(Small), testing::ElementsAre(127, 127, 127));
    EXPECT_THAT(boxCounts({.Bracket64 = false, .SecondFinal = false}), testing::ElementsAre(125, 125, 125));
}

// A label is drawn twice, where the winner of a match goes on and where its loser drops in, and
// both must read the same. So 31 matches give 62 labels in the large bracket, and 15 give 30 in
// the small one.
TEST(SheetLayout, EachLabelLeadsFromAMatchToWhereItsLoserDrops) {
    for (const bool large : {true, false}) {
        for (const LoserOrder order : {LoserOrder::Oldest, LoserOrder::RevL, LoserOrder::RevO}) {
            const bracket::BracketShape shape{.Bracket64 = large, .Order = order};
            for (const Drawing& drawing : DrawingsOf({large, true, order})) {
                const auto labels = BySlot<DropInMark>(drawing);
                EXPECT_EQ(labels.size(), large ? 62U : 30U);
                // Both slots of a match are tried and must lead to the same two labels. WinNext
                // and LoserNext are found through the namespace of shape, which has to be the
                // shape the sheet was drawn with, or the loser's slot would be looked up under
                // another order.
                for (BracketSlot slot = large ? 65 : 97; slot < bracket::WinnersChampion; ++slot)
                    EXPECT_EQ(labels.at(*WinNext(slot, shape)).Text, labels.at(*LoserNext(slot, shape)).Text);
            }
        }
    }
}

// The orders may differ in a single pair: for 64 players RevO ends in D1 D2 E1 and Oldest in D2 D1
// E1. The whole row is compared for that reason.
TEST(SheetLayout, LabelsFollowTheLoserOrderOfTheFile) {
    const std::pair<SheetForm, QString> cases[] = {
        {{true, true, LoserOrder::RevO}, "B4 B3 B2 B1 B8 B7 B6 B5 C3 C4 C1 C2 D1 D2 E1"},
        {{true, true, LoserOrder::Oldest}, "B4 B3 B2 B1 B8 B7 B6 B5 C3 C4 C1 C2 D2 D1 E1"},
        {{false, true, LoserOrder::RevO}, "A8 A7 A6 A5 A4 A3 A2 A1 B2 B1 B4 B3 C2 C1 D1"},
        {{false, true, LoserOrder::RevL}, "A4 A3 A2 A1 A8 A7 A6 A5 B3 B4 B1 B2 C1 C2 D1"},
        {{false, true, LoserOrder::Oldest}, "A4 A3 A2 A1 A8 A7 A6 A5 B3 B4 B1 B2 C2 C1 D1"},
    };
    for (const auto& [form, expected] : cases) {
        QStringList labels;
        // Drop-in numbers start at 1 and stop before DropInCount, which gives the 15 labels of
        // each row.
        for (int number = 1; number < DropInCount; ++number)
            labels << DropInText(bracket::DropInPosition(number), form);
        EXPECT_EQ(labels.join(' '), expected);
    }
}

} // namespace
} // namespace sheets
