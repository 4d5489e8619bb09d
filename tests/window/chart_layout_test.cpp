/*
 * Checks how LayOutChart gives each slot of a chart its rectangle in twips, for 64 or 32 places,
 * wide or squeezed, and how SlotAt leads from a point back to the slot.
 */
#include "support/matchers.h"
#include "window/chart_layout.h"

#include <algorithm>

namespace window {
namespace {

constexpr ChartForm Wide64{};
constexpr ChartForm Wide32{.Bracket64 = false};
constexpr ChartForm Squeezed64{.Squeezed = true};
constexpr ChartForm Squeezed32{.Bracket64 = false, .Squeezed = true};

// A midpoint can fall on half a twip. Rounding to even sends both 307.5 and 308.5 to 308.
TEST(ChartLayout, SlotsLieInTheirColumnsAndMidpointsRoundToEven) {
    struct Case {
        ChartForm Form;
        int Slot;
        TwipsRect Place;
    };
    for (const Case& expected :
         {Case{Wide64, 1, {8730, 180, 765, 150}}, Case{Wide64, 2, {8730, 300, 765, 150}},
          Case{Wide64, 162, {7110, 390, 825, 150}}, Case{Wide64, 241, {3210, 1928, 765, 150}},
          Case{Wide64, 255, {14190, 7275, 765, 150}}, Case{Wide32, 97, {9330, 308, 960, 225}},
          Case{Wide32, 253, {13230, 9782, 960, 225}}, Case{Squeezed64, 127, {9785, 4890, 765, 150}},
          Case{Squeezed32, 252, {360, 8115, 960, 225}}})
        EXPECT_EQ(LayOutChart(expected.Form).Slots[expected.Slot], expected.Place) << "slot " << expected.Slot;
}

TEST(ChartLayout, LeavesOutTheRoundsAndTheFinalThatAreNotPlayed) {
    const auto shown = [](const ChartForm& form) {
        return std::ranges::count_if(LayOutChart(form).Slots, [](const auto& slot) { return slot.has_value(); });
    };
    EXPECT_EQ(shown(Wide64), 255);
    EXPECT_EQ(shown(Wide32), 127);
    // Dropping the second final takes away its two slots and leaves the others.
    EXPECT_EQ(shown({.SecondFinal = false}), 253);
}

TEST(ChartLayout, EverySlotCanBeHitInTheMiddle) {
    for (const ChartForm& form : {Wide64, Wide32, Squeezed64, Squeezed32}) {
        const ChartLayout layout = LayOutChart(form);
        for (int slot = 1; slot <= SlotCount; ++slot) {
            if (const auto& box = layout.Slots[slot]) {
                // Neighbouring boxes overlap, so just the middle is certain: slot 1 covers 180 to
                // 330 and slot 2 begins at 300, but their centres, 255 and 375, each lie in one
                // box.
                EXPECT_EQ(layout.SlotAt({box->Left + box->Width / 2, box->Top + box->Height / 2}), slot);
            }
        }
    }
}

} // namespace
} // namespace window
