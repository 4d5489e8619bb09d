/*
 * Works the tables panel through its own widgets, with drops, clicks, choices and timer ticks,
 * then checks the labels, prompts, sounds and saved file. The fixture draws a double elimination
 * of eight players and shows the panel. The hall stands in for the speaker, the prompts and the
 * clock, so hours pass at once and each message can be read back.
 */
#include "bracket/statuses.h"
#include "play/tables.h"
#include "play/ui/announcer.h"
#include "play/ui/tables_panel.h"
#include "support/drags.h"
#include "support/playing_hall.h"
#include "support/timers.h"
#include "tournament/loading.h"

using namespace play;
using namespace std::chrono_literals;
using toolkit::Dragged;

namespace {

class Tables : public testing::Test {
protected:
    Tables() {
        hall.state.mysettings.SoundOff = false;
        hall.Draw(EliminationFormat::Double, 8);
        // Cleared after the draw, so that the sounds counted in a test are its own.
        hall.speaker.Played.clear();
        panel.resize(264, 600);
        ShowWindow(panel);
    }

    // Asks the bracket anew at each drop. Once a match is seated, the next call drags the
    // following one. A match must still be waiting, since NextCall is read without a check.
    void DropNext(const QString& table, Dragged what = Dragged::Rack) {
        Drop(Find(panel, table), what, *bracket::UpdateStatus(hall.Tour()).NextCall);
    }

    // Must stay ahead of the simulator and the panel, which are built from its state and destroyed
    // before it.
    PlayingHall hall;
    Simulator simulator{hall.state};
    TablesPanel panel{hall.state, simulator, nullptr};
};

} // namespace

TEST_F(Tables, OnlyAFreeLitTableTakesAMatchAndItIsSavedAtOnce) {
    DropNext("picTable_2");
    // The click lights the table. The drop before it is refused, and so is the second click,
    // because a match then sits there.
    Click(panel, "picTable_2");
    DropNext("picTable_2", Dragged::Player);
    DropNext("picTable_2");
    DropNext("picTable_2");
    Click(panel, "picTable_2");

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(BeginsWith("This table is not available."), "Please drag the table icon, not the player.",
                            "This table is already taken.",
                            BeginsWith("You cannot switch the availability of a table")));
    // The test itself never saves, so finding the match after reading the file again shows that
    // the drop did.
    tournament::OpenTour(hall.state, hall.state.TourPath);
    EXPECT_EQ(bracket::UpdateStatus(hall.Tour()).InProgress, 1);
    EXPECT_EQ(TextOf(panel, "lblP1_2"), "Jacob");
    EXPECT_EQ(TextOf(panel, "lblOF_2"), "3");
    EXPECT_TRUE(Find(panel, "lblTimer_2").isVisible());
}

TEST_F(Tables, TheNumberRaceAndClockTakeNoDropAndThePlayersOnlyAMatch) {
    QWidget& table = Find(panel, "picTable_1");
    // Gives the center of a label in its parent's coordinates, as the place where the drop lands
    // on the table.
    const auto on = [&](const QString& label) { return std::optional(Find(panel, label).geometry().center()); };
    const int next = *bracket::UpdateStatus(hall.Tour()).NextCall;
    Click(panel, "picTable_1");
    Drop(table, Dragged::Rack, next, on("TabNum_1"));
    Drop(table, Dragged::Rack, next, on("lblOF_1"));
    EXPECT_FALSE(IsBusy(hall.Tour(), 1));

    DropNext("picTable_1");
    Drop(table, Dragged::Player, 1, on("lblP1_1"));
    Drop(table, Dragged::Player, 1, on("lblP2_1"));
    Drop(table, Dragged::Rack, next, on("lblTimer_1"));
    Drop(table, Dragged::Rack, next, on("lblP2_1"));

    // Of the six drops aimed at a label, only one may answer; the others are ignored without a
    // message.
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("This table is already taken."));
    EXPECT_TRUE(IsBusy(hall.Tour(), 1));
}

TEST_F(Tables, ClockBuzzesOnceWhenItPassesItsTimeEvenAcrossMidnight) {
    hall.state.mysettings.OvertimeBuzz = true;
    // These four hours pass before the match starts and must not count: the label ends at 01:01,
    // not 05:01.
    hall.clock.Advance(4h);
    Click(panel, "picTable_0");
    DropNext("picTable_0");
    EXPECT_EQ(Find(panel, "lblTimer_0").toolTip(), "Time allowed: 01:00");

    // The waits add up. At 3600 s the match is exactly at its limit and stays silent, at 3610 s it
    // buzzes, and at 3670 s it must not buzz again.
    for (const auto& [wait, buzzes] : {std::pair{3600s, 0}, {10s, 1}, {60s, 1}}) {
        hall.clock.Advance(wait);
        Tick(panel, "Timer5");
        EXPECT_THAT(hall.speaker.Played, SizeIs(buzzes));
    }
    EXPECT_EQ(TextOf(panel, "lblTimer_0"), "01:01");

    Choose(panel, "cmbTimeA", "120 min.");
    // The time allowed grows with the choice: 15 min. gave 01:00, so 120 min., eight times as
    // much, gives 08:00.
    EXPECT_EQ(Find(panel, "lblTimer_0").toolTip(), "Time allowed: 08:00");

    // A race of 0 leaves nothing to work out a limit from, so there is no limit and no further
    // buzz.
    hall.Tour().TableRace[0] = 0;
    Tick(panel, "Timer5");
    EXPECT_EQ(Find(panel, "lblTimer_0").toolTip(), "Time allowed: N/A");
    EXPECT_THAT(hall.speaker.Played, SizeIs(1));
}

TEST_F(Tables, ClosedTournamentRefusesEverything) {
    hall.PlayToClose();
    Click(panel, "picTable_0");
    Choose(panel, "cmbTimeA", "30 min.");

    EXPECT_EQ(hall.LastMessage(), "This tournament is now closed.  No modifications allowed.");
    EXPECT_EQ(OpenTableCount(hall.Tour()), 0);
    // The refused choice is put back in the box, not just ignored.
    EXPECT_EQ(TextOf(panel, "cmbTimeA"), "15 min.");
}

TEST_F(Tables, ThirdCallReplacesTheOlderAndTheChimesRingWhileOneIsOpen) {
    Announcer announcer(hall.state, &panel);
    panel.resize(700, 600);
    PutOnTable(hall.state, 3, hall.SlotOf("Jacob"));
    // Three calls share two places: Michael's takes place 0 from Clara's, the oldest, and Jacob's
    // stays in place 1.
    for (const QString alias : {"Clara", "Jacob", "Michael"})
        announcer.AnnounceMatch(hall.SlotOf(alias));

    EXPECT_EQ(TextOf(panel, "lblCP_0"), "Michael Smith");
    EXPECT_EQ(TextOf(panel, "lblWT_0"), "Table N/A / Race to 3");
    // Tables count from 0 in the code and from 1 on the screen, so table 3 reads #4.
    EXPECT_EQ(TextOf(panel, "lblWT_1"), "Table #4 / Race to 3");
    EXPECT_EQ(TextOf(panel, "lblSpot_1"), "Spot: N/A");

    Click(panel, "cmdCloseCall_0");
    for (int tick = 1; tick <= 30; ++tick) {
        Tick(panel, "Timer17");
        if (tick == 15)
            Click(panel, "chkChimes_1");
    }
    EXPECT_THAT(hall.speaker.Played, ElementsAre(SoundId::Chimes, SoundId::Chimes));

    // Jacob's call is still open here; leaving the tournament must stop the timer all the same.
    tournament::LoadTour(hall.state);
    EXPECT_FALSE(Find<QTimer>(panel, "Timer17").isActive());
}
