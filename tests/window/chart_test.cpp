/*
 * Plays small tournaments on the chart and checks what its slots offer and show: pop-up menus,
 * swaps by dragging, the single final, loser labels and the search. A test draws the players,
 * plays some matches through the room, then acts on slots and compares captions, messages and
 * recorded commands. Commands are recorded and not carried out, so a test that needs their effect
 * sets the state itself. Messages pile up until TakeTexts empties them, which is why some tests
 * call it before the step they are about.
 */
#include "chart_room.h"
#include "play/simulator.h"
#include "support/timers.h"
#include "toolkit/form.h"
#include "tournament/loading.h"
#include "tournament/saving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPaintEvent>

// With four players, Jacob (from 65) meets Joshua (from 73) at 121 and 122, and Clara (from 81) meets Michael (from 89)
// at 123 and 124.

namespace window {
namespace {

using toolkit::Dragged;

TEST(PlayerMenu, FollowsAMatchFromItsStartToItsCorrection) {
    ChartRoom room;
    room.Draw(EliminationFormat::Double, 4);
    // This 7 is the race length that the caption at slot 121 must quote.
    room.Tour().RaceTable[5] = 7;

    auto menu = room.MenuOf(121);
    EXPECT_EQ(menu["mnuMess"], "Race to 7 moving ahead (info)");
    EXPECT_EQ(menu["mnuWin"], "Jacob WON");
    EXPECT_EQ(menu["mnuInfo"], "View Jacob's info...");
    // Absence is tested with contains, because reading a missing name with [] would add an empty
    // caption to the map.
    EXPECT_TRUE(menu.contains("mnuCall"));
    EXPECT_FALSE(menu.contains("mnuReturn"));
    EXPECT_EQ(room.MenuOf(65)["mnuMess"], "Jacob had a BYE at this position");
    EXPECT_EQ(room.MenuOf(125)["mnuMess"], "Flash contender match");

    // Joshua's win is read from Jacob's slot 121: the item that called the match goes, and
    // declaring a loss turns into a correction.
    room.Win("Joshua");
    menu = room.MenuOf(121);
    EXPECT_EQ(menu["mnuMess"], "Match completed.  Joshua won.");
    EXPECT_EQ(menu["mnuLose"], "Correction...  Jacob LOST");
    EXPECT_EQ(menu["mnuRT"], "Return match to \"In progress\" status");
    EXPECT_FALSE(menu.contains("mnuCall"));

    menu = room.MenuOf(125);
    EXPECT_EQ(menu["mnuMess"], "Joshua is waiting for winner of match between Clara and Michael");
    // The brackets mean that the item is disabled: Joshua has no opponent at 125 until Clara and
    // Michael have played.
    EXPECT_EQ(menu["mnuWin"], "[Joshua WON]");
    // Choosing the message points out the match that is awaited, so the next tick darkens its two
    // slots, 123 and 124.
    room.ChooseFromMenu(125, "mnuMess");
    EXPECT_THAT(room.Blinking("Timer1"), ElementsAre(123, 124));
}

TEST(PlayerMenu, NamesTheCalcuttaOwner) {
    ChartRoom room;
    room.Draw(EliminationFormat::Double, 4);
    EXPECT_EQ(room.MenuOf(121)["mnuCalc"], "Calcutta owner: N/A");

    room.Tour().Calcutta = YesNoOption::Yes;
    // Entry 1 belongs to Jacob, as the caption at 121 shows. Joshua at 122 has no owner entered,
    // which must read differently from a tournament without a Calcutta.
    room.Tour().RosterCalcuttaOwner[1] = "Mr Deep";
    EXPECT_EQ(room.MenuOf(121)["mnuCalc"], "Calcutta owner: Mr Deep (info)");
    EXPECT_EQ(room.MenuOf(122)["mnuCalc"], "Calcutta owner: Not auctionned (info)");
}

TEST(PlayerMenu, ALossIsTheOpponentsWinAndIsSavedButLookingIsNot) {
    ChartRoom room;
    const QString path = room.SaveAs();
    room.Draw(EliminationFormat::Double, 4);
    // With the file gone, its mere existence later on tells whether something was saved.
    QFile::remove(path);
    // Something to save: looking at the chart saves none of it, a result saves it.
    room.Tour().PublicNote = "Doors open at seven";

    room.ChooseFromMenu(121, "mnuPosi");
    room.ChooseFromMenu(121, "mnuDefeat");
    // A superset is enough here: other slots may blink as well, but 121, 253 and 254 must be among
    // them.
    EXPECT_THAT(room.Blinking("Timer2"), testing::IsSupersetOf({121, 253, 254}));
    EXPECT_FALSE(QFile::exists(path));

    room.ChooseFromMenu(121, "mnuLose");
    // Jacob's loss is chosen at 121, yet the command names 122, his opponent's slot, so a result
    // has a single form whichever side it is entered from.
    EXPECT_THAT(room.SlotCommands, ElementsAre(std::pair(SlotCommand::RegisterWin, 122)));
    EXPECT_TRUE(QFile::exists(path));
}

TEST(PlayerMenu, TheChampionOffersToCloseAndThenOnlyResultsMayBeEdited) {
    ChartRoom room;
    room.Draw(EliminationFormat::Double, 4);
    room.PlayToChampion();
    EXPECT_EQ(room.MenuOf(253)["mnuMess"], "Match completed.  " + room.NameAt(255) + " won the Tournament.");

    // The answers are used up in order: No to the first press, which brings the message and gives
    // no command, then Yes to the second, which gives CloseTour.
    room.prompts.WillAnswer({Answer::No, Answer::Yes});
    room.Press(255, Qt::RightButton);
    EXPECT_EQ(room.LastMessage(), "Please make necessary corrections and return here to close the tournament.");
    room.Press(255, Qt::RightButton);

    // CloseTour was merely recorded, so the test closes the tournament by hand before it tries the
    // menu and the champion's slot again.
    room.Tour().Closed = true;
    room.ChooseFromMenu(121, "mnuRS");
    room.Press(255, Qt::RightButton);
    EXPECT_EQ(room.LastMessage(), "This tournament is now closed.  No modifications allowed.");
    EXPECT_THAT(room.SlotCommands,
                ElementsAre(std::pair(SlotCommand::CloseTour, 255), std::pair(SlotCommand::EditResult, 121)));
}

// The final's save was refused, and told; the disk is sound when the operator comes back to the champion, and answers
// that he doesn't close yet: the file holds the final all the same, so a kill then loses nothing.
TEST(PlayerMenu, TheChampionSavesTheFinalWhoseSaveWasRefused) {
    ChartRoom room;
    room.state.mysettings.AutoSave = true;
    room.Draw(EliminationFormat::Double, 4);
    room.PlayToChampion();
    room.BreakDisk();
    tournament::AutoSave(room.state);
    room.MendDisk();
    // Empties the messages gathered so far, including what the refused save told, so that the list
    // below holds just those of the press.
    room.prompts.TakeTexts();

    room.prompts.WillAnswer(Answer::No);
    room.Press(255, Qt::RightButton);

    EXPECT_THAT(room.prompts.TakeTexts(), ElementsAre(Mentions("Would you like to confirm the final results"),
                                                      BeginsWith("Please make necessary corrections")));
    // The record is decoded from the file and not taken from memory, where the final was complete
    // all along.
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(room.state.TourPath)).State, TournamentState::Completed);
}

TEST(Swapping, ExchangesEverySlotAndTheSeats) {
    ChartRoom room;
    room.Draw(EliminationFormat::Double, 4);
    // Index 2 is table # 3 in the message: the arrays count from 0, the captions from 1.
    room.Tour().TablePlayer1[2] = "Jacob";
    room.Tour().TablePlayer2[2] = "Joshua";

    // Jacob and Clara had byes, so each name stands in two slots, 65 and 121 against 81 and 123.
    // The swap must exchange both pairs as well as the seat, or the chart would contradict itself.
    room.Drop(Dragged::Player, 65, 81);

    EXPECT_EQ(room.LastMessage(), "Note that a swap will also occur at table # 3");
    EXPECT_EQ(room.Tour().TablePlayer1[2].Trimmed(), "Clara");
    for (const auto& [slot, alias] : {std::pair{65, "Clara"}, {121, "Clara"}, {81, "Jacob"}, {123, "Jacob"}})
        EXPECT_EQ(room.NameAt(slot), alias);
}

TEST(Swapping, IsRefusedOutsideTheLineUpAndAfterAMatch) {
    ChartRoom room;
    room.Draw(EliminationFormat::Double, 4);
    room.Win("Jacob");
    // A copy of the whole line-up, to prove at the end that none of the refused gestures moved a
    // name.
    const auto before = room.Tour().SlotName;
    room.prompts.TakeTexts();

    // Six gestures give six messages in the same order: a click on a player who has played, a
    // click on one who hasn't, a drop on a player who has played, two drops outside the swappable
    // slots, and a table icon dropped where there is no table.
    room.Press(65, Qt::LeftButton);
    room.Press(123, Qt::LeftButton);
    room.Drop(Dragged::Player, 81, 73);
    room.Drop(Dragged::Player, 81, 66);
    room.Drop(Dragged::Player, 81, 124);
    room.Drop(Dragged::Rack, 123, 65);

    EXPECT_THAT(room.prompts.TakeTexts(),
                ElementsAre("Jacob has already completed a match, cannot be switched.", BeginsWith("To declare winner"),
                            "Joshua has already completed a match, cannot be switched.",
                            BeginsWith("Swapping positions"), BeginsWith("Swapping positions"),
                            "The table icon must be dragged on a table."));
    EXPECT_TRUE(room.Tour().SlotName == before);
}

TEST(SingleFinal, RemovesTheSecondFinalUntilThereIsAChampion) {
    ChartRoom room;
    room.Draw(EliminationFormat::Double, 4);
    EXPECT_EQ(TextOf(room.pool, "lblStatus_1"), "2 waiting table");
    // In double elimination the three players who don't win lose twice each, which makes 6
    // matches. The plus stands for a second final, needed if the champion loses once on the way.
    EXPECT_EQ(TextOf(room.pool, "lblStatus_4"), "Total matchs: 6+");

    Click(room.pool, "chkKO");
    // Without a second final slot 128 has no place in the layout, and the total becomes exactly 6.
    EXPECT_FALSE(room.Chart().Layout().Slots[128]);
    EXPECT_EQ(TextOf(room.pool, "lblStatus_4"), "Total matchs: 6");

    room.PlayToChampion();
    // The click would normally untick the box. Once there is a champion it is refused, and both
    // the record and the box must keep their value, or the window would show an option that isn't
    // in force.
    Click(room.pool, "chkKO");
    EXPECT_THAT(room.LastMessage(), BeginsWith("You may no longer modify this option"));
    EXPECT_TRUE(room.Tour().SingleFinal);
    EXPECT_TRUE(Find<QCheckBox>(room.pool, "chkKO").isChecked());
}

TEST(LoserLabels, ASimulationPlacesThemWithItsPlayersAsARealTournamentDoes) {
    ChartRoom room;
    play::Simulator simulator(room.state);
    simulator.Open();
    struct Case {
        EliminationFormat Format;
        int First, Count;
        LoserLabel Last;
    };
    for (const auto& [format, first, count, last] : {Case{EliminationFormat::Single, 97, 15, {125, "L2nd"}},
                                                     Case{EliminationFormat::Double, 193, 31, {253, "L-2nd "}}}) {
        // One simulator serves both formats, so it is reset before each. Choosing a format alone
        // must leave no labels; they come with the players.
        simulator.Reset();
        simulator.ChooseFormat(format);
        EXPECT_THAT(LoserLabelsOf(room.state), IsEmpty());

        simulator.Assign();

        const std::vector<LoserLabel> labels = LoserLabelsOf(room.state);
        // This one is an ASSERT because front and back below are undefined on an empty list.
        ASSERT_EQ(std::ssize(labels), count);
        EXPECT_EQ(labels.front().Slot, first);
        EXPECT_EQ(labels.back().Slot, last.Slot);
        EXPECT_EQ(labels.back().Text, last.Text);
    }
}

TEST(Search, KeepsTheChoiceWhilePlayGoesOnAndStartsAfreshWhenATournamentIsLoaded) {
    ChartRoom room;
    room.Draw(EliminationFormat::Double, 4);
    Choose(room.pool, "cmbSearch", "Clara");
    room.Win("Clara");
    EXPECT_EQ(TextOf(room.pool, "cmbSearch"), "Clara");

    // Loads the same tournament from its own file: the names are unchanged, but the choice must
    // still go back to <FIND>. The 5 entries are that one and the four players.
    tournament::OpenTour(room.state, room.state.TourPath);

    EXPECT_EQ(TextOf(room.pool, "cmbSearch"), "<FIND>");
    EXPECT_EQ(Find<QComboBox>(room.pool, "cmbSearch").count(), 5);
}

TEST(Search, BlinksThePlayersSlotsAndRepaintsNothingElse) {
    ChartRoom room;
    Choose(room.pool, "cmbSearch", "<FIND>");
    EXPECT_THAT(room.LastMessage(), BeginsWith("This search combo will be populated"));
    room.Draw(EliminationFormat::Double, 4);
    Choose(room.pool, "cmbSearch", "Clara");
    // Delivers the paints still pending from the draw and the choice, so that the region below
    // collects nothing but the blinking.
    QCoreApplication::processEvents();

    QRegion painted;
    toolkit::Intercept(&room.Chart(), QEvent::Paint, [&](QEvent& event) {
        painted += static_cast<QPaintEvent&>(event).region();
        return false;
    });
    const std::vector<int> dark = room.Blinking("Timer2");
    // Qt posts repaints to the event loop, so those asked for by the tick arrive here and not
    // within Blinking.
    QCoreApplication::processEvents();

    EXPECT_THAT(dark, ElementsAre(81, 105, 117, 123));
    // An exclusive or takes a slot's rectangle out of the region if it was painted and adds it if
    // it wasn't. The region thus ends up empty just when the painted area equals the four slots,
    // with nothing missed and nothing extra.
    for (const int slot : dark)
        painted ^= toolkit::ToQRect(*room.Chart().Layout().Slots[slot]);
    EXPECT_TRUE(painted.isEmpty());
    TickUntilStopped(room.pool, "Timer2");
    // Blinking must not end on a dark phase, which would leave Clara's slot dark for good.
    EXPECT_FALSE(room.pool.findChild<Blinker*>()->IsDark(81));
}

} // namespace
} // namespace window
