/*
 * Checks how a bracket numbers its slots: where winners and losers go next, which match and round
 * a slot belongs to, and what is said of a slot still open. The first test walks both sides of the
 * bracket for three drop orders and two sizes, and the later ones pin single moves, whole paths
 * and texts. Expected slots are literals, so any renumbering shows up here.
 */
#include "bracket/slots.h"
#include "bracket/waiting.h"
#include "support/playing_hall.h"

#include <map>

using namespace bracket;

TEST(Slots, EveryLosersSlotIsEnteredByExactlyOnePair) {
    for (const LoserOrder order : {LoserOrder::Oldest, LoserOrder::RevL, LoserOrder::RevO}) {
        for (const bool large : {true, false}) {
            const BracketShape shape{.Bracket64 = large, .Order = order};
            std::map<BracketSlot, int> entries;
            // Neighbours such as 1 and 2 meet in one match, so the loop goes by pairs. With 253 as
            // losers champion, 63 pairs drop and 62 advance, which fills the 125 slots from 129 to
            // 253 once each.
            for (BracketSlot slot = 1; slot < LosersChampion; slot += 2) {
                // The winners champion meets the losers champion, not the slot beside it.
                if (slot == WinnersChampion)
                    continue;
                const bool drops = slot < WinnersChampion;
                const auto next = drops ? LoserNext : WinNext;
                ASSERT_EQ(next(slot, shape), next(slot + 1, shape));
                EXPECT_EQ(IsLoserEntrySlot(*next(slot, shape)), drops);
                ++entries[*next(slot, shape)];
            }
            for (BracketSlot slot = 129; slot <= LosersChampion; ++slot)
                EXPECT_EQ(entries[slot], 1) << slot;
        }
    }
}

TEST(Slots, DropsFollowTheSizeTheReleaseAndTheCutoff) {
    EXPECT_EQ(LoserNext(96, {}), 161);
    EXPECT_EQ(LoserNext(96, {.Bracket64 = false}), 191);
    EXPECT_EQ(LoserNext(97, {.Bracket64 = false}), 224);
    EXPECT_EQ(LoserNext(97, {.Bracket64 = false, .Order = LoserOrder::RevL}), 216);
    EXPECT_EQ(LoserNext(121, {.Order = LoserOrder::Oldest}), 247);
    EXPECT_EQ(LoserNext(97, {.MixedCutoff = 96}), std::nullopt);
    EXPECT_EQ(ForcedLoserNext(97, {.MixedCutoff = 96}), 216);
    EXPECT_EQ(LoserNext(1, {.Single = true}), std::nullopt);
}

TEST(Slots, NumbersMatchesRoundsAndDropIns) {
    // Halving gives the match, as (126 + 1) / 2 = 63, except where the two sides meet: 127 and 253
    // share 64, while 128 and 254 share 127.
    EXPECT_THAT((std::array{GameID(126), GameID(127), GameID(253), GameID(129), GameID(128), GameID(254)}),
                ElementsAre(63, 64, 64, 65, 127, 127));
    const std::map<BracketSlot, int> rounds{{0, 6},   {64, 1},  {65, 2},  {124, 5}, {125, 6}, {128, 6},
                                            {192, 1}, {193, 2}, {248, 4}, {252, 5}, {253, 6}, {255, 6}};
    for (const auto& [slot, round] : rounds)
        EXPECT_EQ(RoundOfPosition(slot), round) << slot;
    EXPECT_THAT((std::array{DropInLabel(16, false), DropInLabel(17, true), DropInLabel(25, true),
                            DropInLabel(25, false), DropInLabel(31, false)}),
                ElementsAre("A16", "B1", "C2", "B2", "D1"));
}

TEST(LosersPath, RunsToTheLastFinalOrIsEmptyWhenALossIsTheEnd) {
    // A path begins with the slot itself, takes the loser's drop once (1 to 129) and from there
    // follows wins.
    EXPECT_THAT(DrillAllWay(1, {}), ElementsAre(1, 129, 162, 193, 209, 225, 233, 241, 245, 249, 251, 253, 254));
    EXPECT_THAT(DrillAllWay(97, {.SingleFinal = true}), ElementsAre(97, 216, 228, 236, 242, 245, 249, 251, 253, 255));
    EXPECT_THAT(DrillAllWay(65, {.Bracket64 = false}),
                ElementsAre(65, 193, 209, 225, 233, 241, 245, 249, 251, 253, 254));
    // Whoever loses the first final still has the second at 128, unless the event has a single
    // final.
    EXPECT_THAT(DrillAllWay(127, {}), ElementsAre(127, 128));
    EXPECT_THAT(DrillAllWay(127, {.SingleFinal = true}), IsEmpty());
    EXPECT_THAT(DrillAllWay(97, {.MixedCutoff = 96}), IsEmpty());
    EXPECT_THAT(DrillAllWay(200, {}), IsEmpty());
}

TEST(Waiting, NamesTheMatchThatFillsTheOpenSlotPastAnyByes) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di", "Ed"});

    const Wait first = WaitLog(hall.Bracket(), 121);
    EXPECT_EQ(first.Text, "Ann is waiting for winner of match between Di and Ed");
    EXPECT_THAT(first.Contenders, ElementsAre(115, 116));
    // The text starts with a blank because nobody is known yet who could be waiting.
    EXPECT_EQ(WaitLog(hall.Bracket(), 125).Text,
              " is waiting for winner of match between Ann and still undertermined.");
    EXPECT_EQ(WaitLog(hall.Bracket(), 252).Text, " will challenge defeated of match not started yet.");

    hall.Win("Bob");
    EXPECT_EQ(WaitLog(hall.Bracket(), 246).Text, "Cy is waiting for winner of match between Di and Ed");
}
