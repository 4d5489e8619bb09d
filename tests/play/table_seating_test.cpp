/*
 * Plays long random runs of operator actions against tournaments of several sizes and formats, and
 * after each action checks that the tables and the bracket still agree. The test draws an event,
 * then alternates one random action with one full check. The actions and the checks work on the
 * same `state`, so a disagreement shows up right after the action that caused it. Some actions
 * save the tournament and open it again, which puts the file through the same check.
 */
#include "bracket/byes.h"
#include "bracket/statuses.h"
#include "play/result_desk.h"
#include "play/tables.h"
#include "setup/elimination.h"
#include "support/playing_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"

namespace play {
namespace {

using bracket::BracketSlot;

/// An operator who does anything that the menus allow, in any order, and never confirms the champion.
class RestlessEvening : public PlayingHall {
public:
    // A deed whose condition fails falls through to the later branches. With deed 2 and no ready
    // match, for example, a late entry is tried, then a correction of a finished match, and last a
    // reopening at one chance in ten. Slot 0 stands for no match and counts as false in these
    // conditions.
    void DoSomething() {
        const BracketSlot ready = AnyIn(SlotState::InProgress);
        const BracketSlot finished = AnyIn(SlotState::Finished);
        const int deed = random.Between(0, 11);
        if (deed < 4 && ready)
            SendOrReturn(ready);
        else if (deed < 7 && bracket::IsLateEntryOpen(state))
            EnterLate();
        else if (deed < 8 && ready)
            desk_.RegisterWin(ready);
        else if (deed < 10 && finished)
            desk_.RegisterWin(finished);
        else if (deed == 10 && finished && !bracket::IsFinalSlot(finished))
            desk_.ReturnToInProgress(finished);
        else if (random.Between(0, 9) == 0)
            Reopen();
    }

    /// Each ready match has either its rack or a table with a running clock, and nobody else is seated.
    void ExpectTablesToFollowTheBracket() {
        const bracket::LiveBracket live = Bracket();
        int seated = 0;
        for (const BracketSlot slot : SlotsIn(SlotState::InProgress)) {
            const std::optional<int> table = TableOf(Tour(), live.Name(slot));
            // Exactly one of the two must hold: the player has a table, or the match waits for
            // one.
            ASSERT_NE(table.has_value(), live.WaitsForTable(slot)) << slot;
            ASSERT_EQ(table, TableOf(Tour(), live.Name(bracket::Opponent(slot)))) << slot;
            seated += table.has_value();
        }
        for (int table = 0; table < TableCount; ++table) {
            ASSERT_EQ(IsBusy(Tour(), table), state.clocks.Seconds(table).has_value()) << table;
            // Each busy table takes away two of the players counted above. Three seated matches
            // give 6 - 3 * 2 = 0, while a table busy with players of no ready match leaves -2.
            seated -= IsBusy(Tour(), table) ? 2 : 0;
        }
        ASSERT_EQ(seated, 0);
        ASSERT_EQ(Tour().State == TournamentState::Completed, SlotsIn(SlotState::InProgress).empty());
    }

private:
    std::vector<BracketSlot> SlotsIn(SlotState wanted) {
        std::vector<BracketSlot> found;
        // Slot 0 is skipped because it means "none", and the champion's slot because no match is
        // played from it.
        for (BracketSlot slot = 1; slot < bracket::ChampionSlot(Tour()); ++slot) {
            if (Tour().SlotState[slot] == wanted)
                found.push_back(slot);
        }
        return found;
    }

    /// 0 when there is none.
    BracketSlot AnyIn(SlotState wanted) {
        const std::vector<BracketSlot> found = SlotsIn(wanted);
        return found.empty() ? 0 : found[random.Between(0, std::ssize(found) - 1)];
    }

    void SendOrReturn(BracketSlot slot) {
        if (!Bracket().WaitsForTable(slot)) {
            desk_.ReturnToWaiting(slot);
            return;
        }
        int table = 0;
        // Takes the lowest free table; the search relies on one being free while a match waits.
        while (IsBusy(Tour(), table))
            ++table;
        PutOnTable(state, table, slot);
    }

    void EnterLate() {
        Register(1);
        bracket::ReassignStartLineUp(state);
    }

    void Reopen() {
        // The path and the record are copied first, because LoadTour without a path leaves the
        // tournament in hand.
        const QString path = state.TourPath;
        ASSERT_TRUE(tournament::SaveTour(state));
        const TourRecord before = Tour();
        tournament::LoadTour(state);
        ASSERT_EQ(tournament::OpenTour(state, path), tournament::Opening::Opened);
        EXPECT_TRUE(Tour().SlotName == before.SlotName);
        EXPECT_TRUE(Tour().SlotState == before.SlotState);
    }

    ResultDesk desk_{state, [](const Confirmation& asked) { return asked.For != Confirmation::Champion; }};
};

TEST(Seating, FollowsTheBracketThroughLateEntriesCorrectionsTakeBacksAndReopening) {
    using enum EliminationFormat;
    for (const EliminationFormat format : {Single, Double, Mixed}) {
        for (const int players : {2, 3, 4, 5, 6, 7, 8, 11, 16, 31, 32}) {
            SCOPED_TRACE(testing::Message() << players << " players, format " << static_cast<int>(format));
            RestlessEvening evening;
            // Set before the draw, which uses it. A mixed event of 3 players gets 0, one of 4 or
            // more gets 4.
            evening.Tour().MixedSwitch = format == Mixed && players >= 4 ? 4 : 0;
            evening.Draw(format, players);
            for (int deed = 0; deed < 700; ++deed) {
                evening.DoSomething();
                // An ASSERT inside a helper only returns from that helper; this wrapper ends the
                // whole test at the first disagreement.
                ASSERT_NO_FATAL_FAILURE(evening.ExpectTablesToFollowTheBracket());
            }
        }
    }
}

} // namespace
} // namespace play
