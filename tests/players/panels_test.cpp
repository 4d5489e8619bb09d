/*
 * Drives the database, roster, late-entry and player-info panels through clicks, typing and list
 * choices on widgets found by name, then checks the widgets, the prompts and the stored records. A
 * hall supplies the state that a panel works on, and the window is shown before the gestures
 * begin. Answers are queued before the gesture that raises the question, and the prompt texts are
 * read afterwards. Edits are often left pending on purpose, so that the next gesture has to settle
 * them.
 */
#include "player_fixtures.h"
#include "players/draw.h"
#include "players/teams.h"
#include "players/ui/database_panel.h"
#include "players/ui/late_entry_panel.h"
#include "players/ui/player_info_panel.h"
#include "players/ui/roster_panel.h"
#include "support/gestures.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTreeWidget>

using namespace players;

namespace {

void Show(QWidget& panel) {
    panel.resize(270, 520);
    ShowWindow(panel);
}

// Gives an empty string when no row is selected, so a lost selection fails the comparison instead
// of reading the front of an empty list.
QString SelectedLine(const QWidget& panel, const QString& list) {
    const QModelIndexList selected = Find<QListView>(panel, list).selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.front().data().toString();
}

} // namespace

TEST(DatabasePanel, EntersAPlayerAndKeepsHimUntilHeIsWritten) {
    TestHall hall;
    DatabasePanel panel(hall.state);
    Show(panel);
    EXPECT_FALSE(Find(panel, "txtBank_0").isEnabled());
    EXPECT_TRUE(Find(panel, "imaHelp_8").isEnabled());

    Click(panel, "cmdBank_0");
    EXPECT_FALSE(Find(panel, "optSex_2").isEnabled());
    EXPECT_EQ(TextOf(panel, "cmdBank_0"), "Cancel");
    EXPECT_FALSE(Find(panel, "Option1_1").isEnabled());
    Type(panel, "txtBank_1", "mary-ann o'neil");
    Click(panel, "optSex_1");
    // This first save has no alias: it must be refused, with the focus sent to the alias field and
    // the form left open.
    Click(panel, "cmdBank_4");
    EXPECT_TRUE(Find(panel, "txtBank_0").hasFocus());
    // Of this alias the list line below shows Maryann alone. The name typed in lower case comes
    // out as Mary-Ann O'neil: raised after the hyphen, but not after the apostrophe.
    Type(panel, "txtBank_0", "Maryann the great");
    Click(panel, "txtBank_10");
    EXPECT_TRUE(Find(panel, "cmbRating").isVisible());
    // One choice feeds two places: the label takes A-, and the record's Level takes the 6.
    Choose(panel, "cmbRating", "6   A-");
    EXPECT_EQ(TextOf(panel, "lblisRating"), "A-");
    EXPECT_FALSE(Find(panel, "cmbRating").isVisible());

    // The save fails once while the disk is broken. The second click succeeds without retyping,
    // which proves that the failed attempt kept the entry.
    hall.BreakDisk();
    Click(panel, "cmdBank_4");
    hall.MendDisk();
    Click(panel, "cmdBank_4");

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("You must enter an Alias.", BeginsWith("Not able to save")));
    EXPECT_EQ(SelectedLine(panel, "List1"), " Maryann 0001 Mary-Ann O'neil");
    EXPECT_EQ(ReadPlayer(hall.state.players, 1).Level.Trimmed(), "6");
    EXPECT_EQ(TextOf(panel, "cmdBank_0"), "New");
    EXPECT_FALSE(Find(panel, "cmdBank_4").isEnabled());
}

TEST(DatabasePanel, AsksBeforeLeavingUnsavedEdits) {
    TestHall hall;
    hall.AddPlayer("Ann");
    hall.AddPlayer("Bob");
    DatabasePanel panel(hall.state);
    Show(panel);
    Choose(panel, "List1", "Ann");

    Type(panel, "txtBank_0", "Bob");
    // Yes asks for the save, but Bob is taken, so the save is refused and the selection has to
    // return to Ann. Moving on would lose the edit.
    hall.prompts.WillAnswer(Answer::Yes);
    Choose(panel, "List1", "Bob");
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Save changes to Ann?", "Alias Bob is already in use."));
    EXPECT_THAT(SelectedLine(panel, "List1"), Mentions("Ann"));

    Type(panel, "txtBank_0", "Zoe");
    hall.prompts.WillAnswer(Answer::Yes);
    // A search leaves the record as well, so it settles the edit first: Ann is saved as Zoe, and
    // then the lower-case text finds Bob.
    Enter(panel, "txtSearch", "bob s");
    EXPECT_THAT(SelectedLine(panel, "List1"), Mentions("Bob"));
    // Zoe is reached by going down from Bob, so the renamed record now stands behind him in the
    // list.
    QTest::keyClick(&Find(panel, "List1"), Qt::Key_Down);
    EXPECT_EQ(TextOf(panel, "txtBank_0"), "Zoe");
    EXPECT_TRUE(Find<QLineEdit>(panel, "txtBank_0").isReadOnly());

    Click(panel, "cmdBank_0");
    Type(panel, "txtBank_0", "Cy");
    hall.prompts.WillAnswer(Answer::No);
    // True means that nothing is pending any more, not that something was saved: after No the new
    // entry is dropped and Zoe's record is shown again.
    EXPECT_TRUE(panel.SettleEdits());
    EXPECT_EQ(hall.LastMessage(), "Save this new database entry?");
    EXPECT_EQ(TextOf(panel, "txtBank_0"), "Zoe");
}

TEST(DatabasePanel, BuildsATeamFromTheListing) {
    ReadyHall hall;
    const int team = AddRecord(hall, "Sharks", Sex::Male, true);
    const int al = hall.AddPlayer("Al");
    hall.AddPlayer("Bob");
    DatabasePanel panel(hall.state);
    Show(panel);

    Choose(panel, "List1", "Sharks");
    Click(panel, "cmdMember");
    for (const QString alias : {"Bob", "Al"}) {
        Choose(panel, "List1", alias);
        Click(panel, "cmdAddMember");
    }
    // The button stays disabled while members are being edited, and comes back once cmdCloseMember
    // has been clicked.
    EXPECT_FALSE(Find(panel, "cmdBank_2").isEnabled());
    // Bob is added and taken out again, so the stored team must hold Al alone. Al was also the
    // last alias chosen in List1, which is why the membership message is about him.
    Choose(panel, "lstMember", "Bob");
    Click(panel, "cmdRemoveMember");
    Click(panel, "cmdCloseMember");
    Click(panel, "cmdMemberShip");

    EXPECT_THAT(MembersOf(ReadPlayer(hall.state.players, team)), ElementsAre(al));
    EXPECT_EQ(hall.LastMessage(), "Al is a member of...\n\n-Sharks");
    EXPECT_TRUE(Find(panel, "cmdBank_2").isEnabled());

    Choose(panel, "List1", "Sharks");
    Click(panel, "cmdMember");
    // Hiding the panel in the middle of member editing must end it. Otherwise choosing Bob after
    // the panel returns would still leave cmdBank_2 disabled.
    panel.hide();
    Show(panel);
    Choose(panel, "List1", "Bob");
    EXPECT_TRUE(Find(panel, "cmdBank_2").isEnabled());
}

TEST(RosterPanel, AnAmountBeingTypedReachesItsOwnPlayer) {
    ReadyHall hall;
    hall.Register({"Ann", "Bob", "Cy"});
    hall.Tour().BreakPool = YesNoOption::Yes;
    hall.Tour().TicketCost = 2;
    RosterPanel panel(hall.state);
    Show(panel);
    Click(panel, "optRando_1");

    Choose(panel, "List2", "Ann");
    Type(panel, "txtPaid", "4");
    // Ann's 4 has been typed but not entered when the selection moves to the third place. It must
    // be stored for Ann, not for Cy.
    panel.SelectPlayer(3);
    Enter(panel, "txtED", "3");
    // The comma counts as a decimal separator, giving 6.5. The amount is still pending when number
    // 12 moves Cy from the third place to the first, so it has to follow him there.
    Type(panel, "txtPaid", "6,5");
    panel.PickNumber(12);
    EXPECT_EQ(TextOf(panel, "lblMD"), "12");
    Choose(panel, "List2", "Bob");

    EXPECT_THAT(RosterOf(hall), ElementsAre("Cy", "Ann", "Bob"));
    // Roster arrays are filled from index 1, so the span skips element 0. Cy has 6.5, Ann 4 and
    // Bob nothing.
    EXPECT_THAT(std::span(hall.Tour().RosterPaid).subspan(1, 3), ElementsAre(6.5, 4, 0));
    EXPECT_EQ(TextOf(panel, "lblTB"), "3");
    EXPECT_EQ(TextOf(panel, "lblBD"), "25.50");

    hall.prompts.WillAnswer(Answer::Yes);
    // Bob, the last line, is removed. The selection falls back to Ann, whose 4.00 fills the field.
    Click(panel, "Command1");
    EXPECT_EQ(TextOf(panel, "frmRegistTitle"), "Registration (Roster): 2 players");
    EXPECT_EQ(TextOf(panel, "txtPaid"), "4.00");
}

TEST(LateEntryPanel, ShowsTheChoiceWhileNoMatchIsFinished) {
    ReadyHall hall;
    hall.Register(4);
    // Marks the positions as randomized before the draw is called.
    hall.Tour().RandomizeCount = 1;
    QWidget window;
    // The window is the panel's parent and deletes it, so the test must not delete it itself.
    auto* panel = new LateEntryPanel(hall.state, &window);
    ShowWindow(window);
    EXPECT_FALSE(panel->isVisible());

    Draw(hall.state);
    hall.state.LateEntryId = hall.AddPlayer("Late");
    // The state was written directly, so the signal has to be emitted by hand for the panel to
    // take up the new entrant.
    emit hall.state.TourChanged();
    EXPECT_EQ(TextOf(window, "lblGuyLate"), "Late");
    Click(window, "lblKillLate");
    EXPECT_EQ(TextOf(window, "lblGuyLate"), "Select Player...");
    // With the choice cleared there is nobody to enter, so the click must leave the roster at 4.
    Click(window, "PicBall");
    EXPECT_EQ(RosterCount(hall.Tour()), 4);

    std::ranges::replace(hall.Tour().SlotState, SlotState::InProgress, SlotState::Finished);
    emit hall.state.TourChanged();
    EXPECT_FALSE(panel->isVisible());
}

TEST(PlayerInfoPanel, ShowsTheHistoryAndSavesOnlyTheDetails) {
    ReadyHall hall;
    hall.Register({"Ann", "Bob"});
    // Two entries are in use, and the later one must head the list: row 0 shows entry 2.
    hall.state.ChangePlayer(2, [](PlayerRecord& player) {
        player.History[1].Used = player.History[2].Used = true;
        player.History[2].Tournament = "Newest";
    });
    QWidget window;
    auto* panel = new PlayerInfoPanel(hall.state, &window);
    ShowWindow(window);

    // While Bob's line is kept apart, ShowPlayer must refuse him although a record stands at his
    // Id#. Clearing the binding further down lets the same call succeed.
    hall.KeepApart(2);
    panel->ShowPlayer("Bob");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(hall.LastMessage(), "The player database holds no record of Bob.");
    hall.state.Binding = {};

    panel->ShowPlayer("Bob");
    EXPECT_EQ(Find<QTreeWidget>(window, "lstInfoHistory").topLevelItem(0)->text(1), "Newest");
    EXPECT_FALSE(Find(window, "optSex_1").isEnabled());
    // Alias and level are typed over as well, yet the saved record still reads Bob and N/A. The
    // e-mail address and its check box are what gets through.
    Type(window, "txtPlayerInfo_0", "Rob");
    Type(window, "txtPlayerInfo_10", "9");
    Type(window, "txtPlayerInfo_9", "bob@example.com");
    Click(window, "chkEmail");
    Click(window, "cmdInfoSave");
    Click(window, "cmdInfoClose");

    const PlayerRecord bob = ReadPlayer(hall.state.players, 2);
    EXPECT_EQ(bob.Alias.Trimmed() + " " + bob.Level.Trimmed() + " " + bob.Email.Trimmed(), "Bob N/A bob@example.com");
    EXPECT_TRUE(bob.EmailTour);
    EXPECT_FALSE(panel->isVisible());
}

TEST(PlayerInfoPanel, AsksByHisAliasBeforeDroppingAnEdit) {
    ReadyHall hall;
    hall.Register({"Ann", "Bob"});
    QWidget window;
    auto* panel = new PlayerInfoPanel(hall.state, &window);
    ShowWindow(window);

    panel->ShowPlayer("Bob");
    Type(window, "txtPlayerInfo_9", "bob@example.com");
    hall.prompts.WillAnswer(Answer::No);
    // Showing Ann forces a decision on Bob's pending address. The question must name Bob, whose
    // edit is at stake, and No leaves his record blank while Ann is still shown.
    panel->ShowPlayer("Ann");
    EXPECT_EQ(hall.LastMessage(), "Save changes to Bob?");
    EXPECT_TRUE(ReadPlayer(hall.state.players, 2).Email.IsBlank());
    EXPECT_EQ(TextOf(window, "txtPlayerInfo_0"), "Ann");
}
