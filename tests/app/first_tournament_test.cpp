/*
 * Plays a new user's first evening through the program's own windows, from an empty data folder to
 * the closed tournament. The fixture opens the data, builds the program on it and shows the main
 * window; its helpers then click and type as the operator would. Answers and file choices are
 * queued before the clicks that ask for them. Results are read from the saved file, the player
 * records and the texts shown.
 */
#include "app/program.h"
#include "operator.h"
#include "support/test_hall.h"
#include "tournament/start_up.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace app {
namespace {

/// A new user's first evening, from an empty data folder and through the real windows only.
class FirstTournament : public testing::Test, public TestMachine {
protected:
    FirstTournament() {
        // The data must be open before the program is built on the same state, and the program
        // must exist before its pool window can be shown.
        tournament::OpenData(state);
        program.emplace(state);
        ShowWindow(Pool());
    }

    window::Pool& Pool() { return *program->pool; }

    static void SetUpEvent(QWidget& window) {
        EnterDrawDate(window);
        for (const QString option :
             {"optType_0", "optSD_1", "OptHCP_1", "optCalc_1", "optBreak_1", "chkWho_0", "chkWho_3"})
            Click(window, option);
        Enter(window, "txtFee", "20");
        Choose(window, "cmbEntry", "05");
    }

    void RegisterAndDraw(QWidget& window) {
        // Queued ahead of the clicks, so that the save asked for on the way to the draw finds its
        // file.
        prompts.WillChoose(DataPath("cup.tor"));
        for (const QString alias : {"Al", "Bob", "Cy", "Dan", "Ed"}) {
            EnterPlayer(window, alias);
            Click(window, "cmdBank_2");
            // Cy pays 15 of the fee of 20 and the other four pay in full: 95 of 100 is in, which
            // leaves the 5.00 checked below.
            Type(window, "txtPaid", alias == u"Cy" ? "15" : "20");
        }
        Click(window, "Command5");
        EXPECT_EQ(TextOf(window, "lblBD"), "5.00");
        Click(window, "cmdAssign");
        EXPECT_FALSE(window.isVisible());
    }

    void AddLateEntry() {
        // The first Yes raises the maximum from 5 to 6 entries, the second registers the late
        // player.
        prompts.WillAnswer({Answer::Yes, Answer::Yes});
        EnterLatePlayer(Pool(), "Fred");
        Click(Pool(), "PicBall");
    }

    void NoteDownPhone(const QString& alias) {
        const auto& names = state.mytour.SlotName;
        // Finds the slot by the trimmed name, and its distance from the start is the slot's
        // number. The alias must be on the chart, or the number would lie past the last slot.
        const auto slot = std::ranges::find(names, alias, &Text<8>::Trimmed);
        ChooseFromMenu(Pool(), static_cast<int>(slot - names.begin()), "mnuInfo");
        Type(Pool(), "txtPlayerInfo_6", "555-0100");
        Click(Pool(), "cmdInfoSave");
        Click(Pool(), "cmdInfoClose");
    }

    /// The upper player wins every match, and each result is confirmed as correct.
    void PlayToClose() {
        // Must live as long as the loop, because it answers the confirmation that each result
        // brings up.
        const ResultConfirmer confirmer;
        const auto& states = state.mytour.SlotState;
        // Bounded by the number of matches, so a chart that never closes ends the loop and doesn't
        // hang the test.
        for (int match = 1; match <= MatchCount && !state.mytour.Closed; ++match) {
            const auto ready = std::ranges::find(states, SlotState::InProgress);
            // Without a match in progress the iterator is the end, and its distance would name no
            // slot.
            ASSERT_NE(ready, states.end());
            ChooseFromMenu(Pool(), static_cast<int>(ready - states.begin()), "mnuWin");
        }
    }

    TourRecord Saved() const { return SavedTour(DataPath("cup.tor")); }

    // Optional because it can be built only after the constructor has opened the data. As a member
    // it is also destroyed before the state in the base class that it works on.
    std::optional<Program> program;
};

TEST_F(FirstTournament, RunsFromAnEmptyDataFolderToItsClose) {
    Open(Pool(), "mnuHall", EnterHall);
    Open(Pool(), "mnuTourSet", [&](QWidget& window) {
        SetUpEvent(window);
        RegisterAndDraw(window);
    });
    ASSERT_EQ(Saved().State, TournamentState::InProgress);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Please save this new tournament setup before continuing."));

    AddLateEntry();
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Maximum entries reached.  Increase maximum to 6?",
                                                 "Register Fred as a late entry?", "Fred has been registered."));
    const TourRecord tour = Saved();
    ASSERT_EQ(RosterCount(tour), 6);
    // Looks up each payment by alias, so the check doesn't depend on the order of the roster.
    // Fred, the sixth, is left out.
    for (int position = 1; position <= 5; ++position)
        EXPECT_EQ(tour.RosterPaid[position], tour.RosterAlias[position].Trimmed() == u"Cy" ? 15 : 20);

    NoteDownPhone("Fred");
    EXPECT_EQ(state.players.Read(6)->PhoneDay.Trimmed(), "555-0100");

    PlayToClose();
    EXPECT_TRUE(Saved().Closed);
    EXPECT_FALSE(Find(Pool(), "imaPay").isVisible());
    double prizes = 0;
    state.players.ForEach([&](int, const PlayerRecord& player) {
        EXPECT_TRUE(player.History[1].Used);
        prizes += player.History[1].Prize;
    });
    // Six entries at 20 make 120: the prizes recorded for all players must add up to the fees in
    // full.
    EXPECT_EQ(prizes, 6 * 20);
}

TEST_F(FirstTournament, UnsavedEditsAreSettledBeforeTheDrawAndBeforeLeaving) {
    Open(Pool(), "mnuHall", EnterHall);
    Open(Pool(), "mnuTourSet", [&](QWidget& window) {
        SetUpEvent(window);
        prompts.WillChoose(DataPath("cup.tor"));
        for (const QString alias : {"Al", "Bob"}) {
            EnterPlayer(window, alias);
            Click(window, "cmdBank_2");
        }
        Click(window, "Command5");
        // The rating is changed after the setup has been through Command5, so the draw meets an
        // edit that is not saved yet. The Yes below settles it.
        Click(window, "cmdRating");
        Choose(window, "cmbRating", "6   A-");
        prompts.WillAnswer(Answer::Yes);
        Click(window, "cmdAssign");
    });
    EXPECT_THAT(Saved().RosterRating, testing::Contains(6));

    const auto& states = state.mytour.SlotState;
    ChooseFromMenu(Pool(), static_cast<int>(std::ranges::find(states, SlotState::InProgress) - states.begin()),
                   "mnuInfo");
    Type(Pool(), "txtPlayerInfo_9", "no address");
    prompts.WillAnswer(Answer::Yes);
    // The operator agrees to save, but the address is not valid, so the window refuses to close
    // and the edit isn't lost.
    EXPECT_FALSE(Pool().close());
    EXPECT_THAT(LastMessage(), BeginsWith("Wrong e-mail format"));
}

TEST_F(FirstTournament, APanelThatAWindowHidesTakesNoKey) {
    Open(Pool(), "mnuHall", EnterHall);
    Open(Pool(), "mnuTourSet", [&](QWidget& window) {
        SetUpEvent(window);
        RegisterAndDraw(window);
    });
    prompts.TakeTexts();
    const auto& names = state.mytour.SlotName;
    ChooseFromMenu(Pool(), static_cast<int>(std::ranges::find(names, "Al", &Text<8>::Trimmed) - names.begin()),
                   "mnuInfo");
    Click(Pool(), "txtPlayerInfo_6");
    // Makes sure that the field really has the keyboard first; otherwise the empty text at the end
    // would prove nothing.
    ASSERT_TRUE(Find(Pool(), "txtPlayerInfo_6").hasFocus());

    Open(Pool(), "mnuTourSet", [](QWidget& window) { window.close(); });
    ASSERT_FALSE(Find(Pool(), "picInfo").isVisible());
    // A digit, and a character that the player file can't hold, go where the main window keeps its keyboard, which
    // it gives back as it is active again.
    QWidget* focused = Pool().focusWidget() ? Pool().focusWidget() : &Pool();
    QTest::keyClicks(focused, "5");
    // Sent as an event with its text, since this letter has no key of its own to click.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, "\u0141");
    QApplication::sendEvent(focused, &key);
    QApplication::processEvents();

    EXPECT_EQ(TextOf(Pool(), "txtPlayerInfo_6"), "");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

} // namespace
} // namespace app
