/*
 * Runs simulated tournaments through the panel's own controls and checks the chart, the status
 * board, the keyboard focus and the files. The fixture opens a simulation, Assign picks a format,
 * players and tables and fills the chart, and one of three buttons then plays it: cmdFake_0 on a
 * timer, cmdFake_1 within its click, and cmdFake_2 one step for each click on cmdSTP. Command3
 * clears the chart between runs, and Command4 leaves the simulation after a question. Nothing but
 * an agreed change to the hall's races may reach the disk.
 */
#include "bracket/moves.h"
#include "bracket/statuses.h"
#include "play/table_commands.h"
#include "play/tables.h"
#include "play/ui/simulator_panel.h"
#include "support/playing_hall.h"
#include "support/timers.h"
#include "tournament/loading.h"
#include "tournament/state_line.h"

#include <QDir>

using namespace play;

namespace {

class SimulatorTest : public testing::Test {
protected:
    SimulatorTest() {
        window.resize(1024, 700);
        ShowWindow(window);
        simulator.Open();
    }

    // Formats 0, 1 and 2 are single, double and mixed elimination. Mixed also needs one of the
    // chkGrim switches, and the chart is filled last, once every choice has been made.
    void Assign(int format, const QString& players, const QString& tables) {
        Click(window, "OptSim_" + QString::number(format));
        Choose(window, "cmbSim", players + "  players");
        if (format == 2)
            Click(window, "chkGrim_3");
        Choose(window, "cmbTable", tables + " table");
        Click(window, "cmdSimAssign");
    }

    PlayingHall hall;
    QWidget window;
    Simulator simulator{hall.state};
    // The panel is a child of the window and also a member. Declared last, it is destroyed first
    // and detaches itself, so the window does not try to delete it.
    SimulatorPanel panel{hall.state, simulator, &window};
};

} // namespace

TEST_F(SimulatorTest, EveryModeReachesTheSameChampionInEveryFormatAndSavesNothing) {
    const QStringList files = QDir(hall.DataPath("")).entryList();
    for (int format = 0; format < 3; ++format) {
        QStringList times;
        for (const QString mode : {"cmdFake_0", "cmdFake_1", "cmdFake_2"}) {
            Click(window, "Command3");
            Assign(format, "33", "5");
            Click(window, mode);
            // The same two waits serve all three modes: a run without the timer has nothing to
            // tick, and one that does not step finds cmdSTP disabled.
            TickUntilStopped(window, "Timer8");
            while (Find(window, "cmdSTP").isEnabled())
                Click(window, "cmdSTP");

            EXPECT_EQ(bracket::Champion(hall.Tour()), "Jacob");
            EXPECT_EQ(tournament::StateLine(hall.state), "Tournament simulation completed");
            EXPECT_FALSE(Find(window, mode).isEnabled());
            for (int table = 0; table < TableCount; ++table)
                EXPECT_FALSE(hall.state.clocks.Seconds(table));
            times << TextOf(window, "Label2");
        }
        // The simulated length must depend on the format and not on how the run was played, so the
        // three times of one format are compared with each other.
        EXPECT_THAT(times, Each(times.front()));
    }
    EXPECT_THAT(hall.prompts.Shown, IsEmpty());
    EXPECT_EQ(QDir(hall.DataPath("")).entryList(), files);
}

TEST_F(SimulatorTest, FourPlayersOnTwoTablesTakeThreeHours) {
    Click(window, "cmdSimAssign");
    EXPECT_EQ(hall.LastMessage(), "You must first select either single, double, or mixed elimination.");
    Choose(window, "cmbTable", "2 tables");
    Click(window, "cmdFake_1");
    EXPECT_EQ(hall.LastMessage(), "You must assign players to the chart first.");

    Assign(0, "4", "2");
    Click(window, "cmdFake_1");

    EXPECT_EQ(bracket::Champion(hall.Tour()), "Jacob");
    // With two tables the first two matches run side by side and the final follows, so three
    // matches take only as long as two in a row.
    EXPECT_EQ(TextOf(window, "Label2"), "03:00 hrs");
}

TEST_F(SimulatorTest, TheBoardKeepsTheNoticeOfARunUntilTheOperatorPlaysOnOrStartsAgain) {
    using Lines = std::array<QString, 6>;
    const Lines generating{"", "Generating", "tournament", "simulation", "results.", ""};
    Assign(1, "8", "2");
    Click(window, "cmdFake_1");
    EXPECT_EQ(bracket::StatusLines(hall.state), generating);
    // Opening a menu, or the champion's, recounts nothing; what is played from it does.
    simulator.TakeOverByHand();
    EXPECT_EQ(bracket::StatusLines(hall.state), generating);
    simulator.PlayedByHand();
    EXPECT_EQ(bracket::StatusLines(hall.state)[0], "0 in progress");

    Click(window, "Command3");
    Assign(1, "8", "2");
    Click(window, "cmdFake_0");
    TickUntilStopped(window, "Timer8");
    EXPECT_EQ(bracket::StatusLines(hall.state), (Lines{"", "Running Auto", "tournament", "simulation.", "", ""}));
    Click(window, "Command3");
    EXPECT_EQ(bracket::StatusLines(hall.state)[0], "0 in progress");
}

TEST_F(SimulatorTest, RunTakesOverAMatchPlacedByHandAndPlaysASecondFinal) {
    Assign(1, "4", "2");
    ASSERT_TRUE(DropMatch(hall.state, simulator, 0, *hall.NextMatch()));
    // The number of tables is locked once a match is on one, and the run has to carry on from that
    // match instead of starting over.
    EXPECT_FALSE(Find(window, "cmbTable").isEnabled());
    Click(window, "cmdFake_1");
    EXPECT_TRUE(bracket::HasChampion(hall.Tour()));

    Click(window, "Command3");
    Assign(1, "2", "1");
    // Jacob wins the first match and Clara the next, so each has one loss and a second final is
    // still open for the run to play.
    for (const QString winner : {"Jacob", "Clara"})
        hall.Win(winner);
    Click(window, "cmdFake_1");
    EXPECT_TRUE(bracket::HasChampion(hall.Tour()));
}

TEST_F(SimulatorTest, SteppingAsksNoConfirmationAndLeavesTheKeyboardOffTheRaces) {
    Assign(0, "4", "2");
    // With the focus cleared first, a race box that has it at the end can only have got it from
    // the stepping. Qt passes the keyboard on when a focused button is disabled, as cmdSTP is
    // after the last step.
    Find(window, "txtOF_0").clearFocus();
    Click(window, "cmdFake_2");
    EXPECT_FALSE(hall.Tour().ConfirmWins);

    while (Find(window, "cmdSTP").isEnabled())
        Click(window, "cmdSTP");

    EXPECT_TRUE(hall.Tour().ConfirmWins);
    EXPECT_FALSE(Find(window, "txtOF_0").hasFocus());
}

TEST_F(SimulatorTest, AssigningRunningAndLeavingTakeTheKeyboardOffARaceThatWasClicked) {
    const auto strayDigit = [this] {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, Qt::Key_7);
    };
    // The file commands leave the simulation as the panel's own Close does, after their own question.
    const auto leaveByFileCommand = [this] {
        simulator.CloseSim();
        tournament::LoadTour(hall.state);
    };
    // The order matters: assigning fills the chart that cmdFake_2 starts on, and that run gives
    // cmdSTP something to step. Command4 ends the simulation, so the loop opens a new one before
    // the last entry.
    const std::vector<std::pair<QString, std::function<void()>>> commands = {
        {"cmdSimAssign", [this] { Click(window, "cmdSimAssign"); }},
        {"cmdFake_2", [this] { Click(window, "cmdFake_2"); }},
        {"cmdSTP", [this] { Click(window, "cmdSTP"); }},
        {"Command4",
         [this] {
             hall.prompts.WillAnswer(Answer::Yes);
             Click(window, "Command4");
         }},
        {"Open", leaveByFileCommand},
    };
    Click(window, "OptSim_1");
    Choose(window, "cmbTable", "2 table");
    for (const auto& [command, give] : commands) {
        SCOPED_TRACE(command.toStdString());
        if (!hall.state.IsSimulation())
            simulator.Open();
        Click(window, "txtOF_0");
        ASSERT_TRUE(Find(window, "txtOF_0").hasFocus());
        give();
        // Had the race box kept the keyboard, the 7 would change its text or the race behind it;
        // both must still be 2.
        strayDigit();

        EXPECT_FALSE(Find(window, "txtOF_0").hasFocus());
        EXPECT_FALSE(Find<QLineEdit>(window, "txtOF_0").hasSelectedText()) << "it looks ready for no key";
        EXPECT_EQ(TextOf(window, "txtOF_0"), "2");
        EXPECT_EQ(hall.Tour().RaceTable[1], 2);
    }
    // A key that reaches a race box of the simulation that has gone changes nothing.
    QTest::keyClick(&Find(window, "txtOF_0"), Qt::Key_9);
    EXPECT_EQ(hall.Tour().RaceTable[1], 2);
    EXPECT_EQ(hall.state.myhall.DefaultRace[1], 2);
    // One question in all: Command4 asks it, while leaving through CloseSim asks nothing, and with
    // no race changed there is no offer to keep the races.
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Exit simulation?"));
}

// Minimised, the panel shows only its bar: a key meant for nothing on screen reaches no race box behind it.
TEST_F(SimulatorTest, MinimisingThePanelTakesTheKeyboardOffARaceThatWasClicked) {
    Click(window, "txtOF_0");
    ASSERT_TRUE(Find(window, "txtOF_0").hasFocus());
    Click(window, "imaMMSim_1");
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &window, Qt::Key_7);

    EXPECT_FALSE(Find(window, "txtOF_0").hasFocus());
    EXPECT_EQ(TextOf(window, "txtOF_0"), "2");
    // The text is read again after the panel is restored, in case a key taken while it was
    // minimised shows only then.
    Click(window, "imaMMSim_3");
    EXPECT_EQ(TextOf(window, "txtOF_0"), "2");
    EXPECT_EQ(hall.Tour().RaceTable[1], 2);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
}

TEST_F(SimulatorTest, SwitchFollowsTheNumberOfPlayers) {
    Click(window, "OptSim_2");
    Choose(window, "cmbSim", "40  players");
    // The switch is clicked once, at 40 players. Each later choice must work out the cutoff anew,
    // and with 3 players there is none.
    Click(window, "chkGrim_0");
    for (const auto& [players, cutoff] : {std::pair{"20", 112}, {"4", 124}, {"3", bracket::NoCutoff}}) {
        Choose(window, "cmbSim", QString(players) + "  players");
        EXPECT_EQ(bracket::ShapeOf(hall.state).MixedCutoff, cutoff);
    }
}

TEST_F(SimulatorTest, TypedRacesOutliveAResetAndMayBecomeTheHallsStandard) {
    Type(window, "txtOF_5", "9");
    Type(window, "txtOF_0", "30");
    EXPECT_THAT(hall.LastMessage(), BeginsWith("The maximum value for a race is currently set at 25."));
    Click(window, "cmdDef");
    EXPECT_FALSE(Find(window, "cmdSimAssign").isEnabled());
    // The 30 was cut to the maximum of 25, and the reset, which empties the chart, leaves the
    // typed races alone.
    EXPECT_EQ(TextOf(window, "txtOF_0"), "25");

    // The first Yes leaves the simulation; the second makes the typed races the hall's own. Box 5
    // belongs to race 6, since the boxes count from 0 and the races from 1.
    hall.prompts.WillAnswer({Answer::Yes, Answer::Yes});
    Click(window, "Command4");

    EXPECT_FALSE(hall.state.simulation);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(DecodeRecord<HallRecord>(BytesOf(hall.state.folders.HallPath())).DefaultRace[6], 9);
}

TEST_F(SimulatorTest, AKeyThatComesToTheCloseButtonAfterTheSimulationHasGoneAsksNothing) {
    hall.prompts.WillAnswer(Answer::Yes);
    Click(window, "Command4");
    ASSERT_FALSE(hall.state.IsSimulation());
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Exit simulation?"));

    // The key is sent straight to the button, without regard to focus or visibility, so the button
    // itself has to ignore it once no simulation is open.
    QTest::keyClick(&Find(window, "Command4"), Qt::Key_Space);

    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
}
