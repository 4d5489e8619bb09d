/*
 * Plays one tournament from the first start of the program to the points of the season, through
 * the windows and menus that an operator uses. The fixture holds the running program and the
 * results gathered so far; its methods are the stages of the evening and build on each other, so
 * they have to run in the order of the test at the end. The program is ended and started again
 * midway, which shows that the files alone carry the tournament on. Expected awards are worked out
 * by hand and compared with what the files record.
 */
#include "app/start_program.h"
#include "bracket/live_bracket.h"
#include "operator.h"
#include "play/tables.h"
#include "reports/ui/print_desk.h"
#include "support/printouts.h"
#include "support/test_hall.h"

#include <QTableView>
#include <QTest>

#include <map>

namespace app {
namespace {

using namespace std::chrono_literals;
using reports::ReportId;

// One more than the 32 entries set up at first, so that the last player has to come in late and
// the chart has to grow.
constexpr int Players = 33;
constexpr int Tables = 4;

/// The aliases sort by strength, and the stronger player wins every match.
QString Alias(int id) {
    // Pads to two digits, so that 7 gives P07 and the order of the strings is that of the numbers,
    // up to 99. PlayUntil picks its winners by that order.
    return QString("P%1").arg(id, 2, 10, QChar(u'0'));
}

// What a place won. The amounts and points are those of one player, not of the group; Players
// counts how many share the place.
struct Reward {
    int Players;
    double Prize;
    double Calcutta;
    int Points;

    bool operator==(const Reward&) const = default;
};

// GoogleTest finds this by the type of its argument and uses it to show a Reward in a failure
// message.
void PrintTo(const Reward& reward, std::ostream* out) {
    *out << reward.Players << " x (" << reward.Prize << ", " << reward.Calcutta << ", " << reward.Points << ")";
}

// The purse: 33 fees of 20 and two pro fees of 10 make 680; 80% of that and 100 added make 644. Second place and below
// get 18, 8, 5, 3, 2.5 and 2%, rounded, and the champion the rest.
// The Calcutta: 200, 100 and thirty times 10 make 600, of which 90% is 540, split by 20, 8, 5, 4 and 2% likewise.
const std::map<QString, Reward> RewardsByPlace{
    {"1st place", {1, 322, 296, 6}}, {"2nd place", {1, 116, 108, 5}}, {"3rd place", {1, 52, 43, 4}},
    {"4th place", {1, 32, 27, 3}},   {"5th - 6th", {2, 19, 22, 2}},   {"7th - 8th", {2, 16, 11, 1}},
    {"9 to 12th", {4, 13, 0, 1}},    {"13 to 16th", {4, 0, 0, 1}},    {"17th to 24th", {8, 0, 0, 1}},
    {"25th to 32nd", {8, 0, 0, 1}},  {"33rd to 48th", {1, 0, 0, 1}},
};

class WholeEvening : public testing::Test, public TestMachine {
protected:
    window::Pool& Pool() { return *program->pool; }
    // Reads through the running program, so it needs one and follows it to the new state after
    // Restart. Copy the record to compare it with a later one.
    const TourRecord& Tour() const { return program->state.mytour; }
    QString Path() const { return DataPath("cup.tor"); }

    // The Yes accepts the offer to go on to the tournament set-up. That window opens only once
    // events are processed again, so the caller has to wait for it.
    void StartForTheFirstTime() {
        prompts.WillAnswer(Answer::Yes);
        WithModal([&] { program = StartProgram(state, 0ms); }, EnterHall);
        ASSERT_TRUE(program);
        EXPECT_THAT(prompts.TakeTexts(),
                    ElementsAre(BeginsWith("All tournaments created"), FinishesWith("go to Tournament setup now?")));
    }

    void SetUpEvent(QWidget& window) {
        EnterDrawDate(window);
        for (const QString option :
             {"optType_0", "optSD_2", "optCalc_0", "optBreak_0", "chkWho_0", "chkWho_2", "chkWho_3"})
            Click(window, option);
        // The click blocks on the window of handicap tables until the inner function has chosen a
        // table and pressed its button.
        WithModal([&] { Click(window, "OptHCP_0"); },
                  [](QWidget& tables) {
                      Click(tables, "optTable_1");
                      Click(tables, "Command3");
                  });
        // The later sums rest on these values: a fee of 20 and 2 more make the 22 that each player
        // pays, and the break pool starts at 50 with tickets at 3.
        for (const auto& [field, typed] : {std::pair{"txtFee", "20"},
                                           {"txtGreen", "2"},
                                           {"txtPro", "10"},
                                           {"txtPprize", "80"},
                                           {"txtAdded", "100"},
                                           {"txtCurPot", "50"},
                                           {"txtBreakCost", "3"},
                                           {"Text1", "2"}})
            Enter(window, field, typed);
        // Leaves no room for the 33rd player, so that AdmitLateEntry meets the question about the
        // maximum.
        Choose(window, "cmbEntry", "32");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Please select the handicap table")));
    }

    /// The first two are pros, and the first five buy two tickets each. Everybody pays 22.
    void Register(QWidget& window) {
        // Queued before the first player is entered, because the prompt to save the new tournament
        // comes up in the course of this step.
        prompts.WillChoose(Path());
        for (int id = 1; id < Players; ++id) {
            EnterPlayer(window, Alias(id), id <= 2 ? "7" : "2");
            Click(window, "cmdBank_2");
            // Stops at the first player who was not taken, with the last message as the reason,
            // before later entries pile up more failures.
            ASSERT_EQ(RosterCount(Tour()), id) << LastMessage().toStdString();
            if (id <= 5)
                Enter(window, "txtED", "2");
            Enter(window, "txtPaid", "22");
        }
        Click(window, "chkSwitch_2");
        Click(window, "Command5");
        EXPECT_EQ(TextOf(window, "lblBD"), "50.00");
        // Five players with two tickets each make ten tickets at 3, which is 30, on top of the 50
        // already in the pot.
        EXPECT_EQ(TextOf(window, "txtBPot"), "80.00");
        // The purse before the late entry: 32 fees of 20 and two pro fees of 10 make 660, 80% of
        // that is 528, and 100 added makes 628.
        EXPECT_EQ(TextOf(window, "txtPurse"), "628.00");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Please save this new tournament")));
    }

    void HoldAuction(QWidget& manager) {
        Enter(manager, "txtRetain", "90");
        // Only the first two buyers are not players, so there are two questions: Pat Lee is added
        // and Sam Jones is not. The others buy themselves, as P03 Smith does P03.
        prompts.WillAnswer({Answer::Yes, Answer::No});
        for (int id = 1; id < Players; ++id) {
            EnterWager(manager, Alias(id),
                       id == 1   ? "Pat Lee"
                       : id == 2 ? "Sam Jones"
                                 : Alias(id) + " Smith",
                       id == 1   ? "200"
                       : id == 2 ? "100"
                                 : "10");
            Click(manager, "Command6");
        }
        EXPECT_TRUE(manager.close());
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(Mentions("add Pat Lee"), Mentions("add Sam Jones")));
    }

    void DrawTicketsAndPlayers(QWidget& window) {
        // One answer is enough for both clicks, as the single prompt counted at the end confirms.
        prompts.WillAnswer(Answer::Yes);
        WithModal([&] { Click(Find(window, "BreakDraw"), "Image3"); }, [](QWidget&) {});
        Click(window, "cmdAssign");
        EXPECT_FALSE(window.isVisible());
        EXPECT_THAT(prompts.TakeTexts(), SizeIs(1));
    }

    void AdmitLateEntry() {
        // The first Yes raises the maximum from 32 to 33, and the second takes the player as a
        // late entry although matches have begun.
        prompts.WillAnswer({Answer::Yes, Answer::Yes});
        EnterLatePlayer(Pool(), Alias(Players), "-3");
        Click(Pool(), "PicBall");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(Mentions("Increase maximum to 33?"), Mentions("as a late entry?"),
                                                     "P33 has been registered."));
    }

    /// Sends ready matches to the free tables. Each is called.
    void FillTables() {
        for (int table = 0; table < Tables; ++table) {
            // Searched afresh for each table, because a match that has been dragged off no longer
            // waits in the rack. The position found is also the number of the rack slot to drag
            // from.
            const auto rack = std::ranges::find_if(Tour().RackShown, [](Flag shown) { return bool{shown}; });
            if (play::IsBusy(Tour(), table) || rack == Tour().RackShown.end())
                continue;
            DragToTable(Pool(), static_cast<int>(rack - Tour().RackShown.begin()), table);
            ASSERT_TRUE(play::IsBusy(Tour(), table));
            EXPECT_THAT(TextOf(Pool(), "lblCP_0"), BeginsWith(Tour().TablePlayer1[table].Trimmed() + " Smith"));
            // Tables count from 0 in the record and from 1 on the screen, so table 0 is called as
            // Table #1.
            EXPECT_THAT(TextOf(Pool(), "lblWT_0"), BeginsWith(QString("Table #%1 / Race to ").arg(table + 1)));
            // Closing the call frees the first place, where the next pass of the loop looks for
            // its own call.
            Click(Pool(), "cmdCloseCall_0");
        }
    }

    /// The tables finish in turn.
    void PlayUntil(int matches) {
        const ResultConfirmer confirmer;
        // The goal counts all matches since the evening began, not those of this call. The limit
        // on turns ends the loop if the bracket gets stuck; otherwise it ends at the goal or when
        // the tournament closes.
        for (int turn = 0; losers.size() < matches && !Tour().Closed && turn < Tables * MatchCount; ++turn) {
            FillTables();
            // Turn 5 looks at table 1, for example, so the tables take turns in reporting a
            // result.
            const int table = turn % Tables;
            if (!play::IsBusy(Tour(), table))
                continue;
            // The lesser alias wins: of P10 and P02 it is P02. The braces matter, since minmax of
            // a list returns copies, while minmax of two temporaries would return references to
            // strings already gone.
            const auto [winner, loser] =
                std::minmax({Tour().TablePlayer1[table].Trimmed(), Tour().TablePlayer2[table].Trimmed()});
            clock.Advance(1min);
            // The slot is looked up from the current record each time, because every result moves
            // players on. The winner sits at a busy table, so there is a slot to find.
            ChooseFromMenu(Pool(), *bracket::LiveBracket(program->state).PlayingSlotOf(winner), "mnuWin");
            losers << loser;
        }
    }

    /// Nothing but the files survives.
    void Restart() {
        prompts.WillAnswer(Answer::Yes);
        Trigger(Pool(), "mnuExit");
        EXPECT_FALSE(Pool().isVisible());
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Cup tournament has been saved")));
        // The old program goes before the new state is made, so the two never work on the same
        // files at once.
        program.reset();

        // The new state shares the test's prompts, clock and other devices and the same folders,
        // but takes no tournament from the old one.
        restarted.emplace(Platform{prompts, clock, random, speaker, shell, state.folders, state.ScreenWidthPx});
        // From here on an error that the program reports fails the test.
        restarted->errors.SetDisplay([](const QString& detail) { ADD_FAILURE() << detail.toStdString(); });
        program = StartProgram(*restarted, 0ms);
        ASSERT_TRUE(program);
        // Answers the file dialog that the menu command opens next.
        prompts.WillChoose(Path());
        Trigger(Pool(), "mnuOpen");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(FinishesWith("Your Confirm setting has been set ON.")));
        Trigger(Pool(), "mnuTable");
    }

    QStringList Printed(const reports::ReportRequest& request) {
        reports::PrintTarget paper = BlankPaper();
        EXPECT_TRUE(program->printDesk->Reports().PrintTour(paper, request));
        QStringList texts;
        // Pages count from 1, and ssize gives a signed number to compare with the int.
        for (int page = 1; page <= std::ssize(paper.Pages()); ++page)
            texts << TextsOf(paper, page);
        return texts;
    }

    void CheckReports() {
        for (int item = 0; item <= 5; ++item)
            Open(Pool(), "mnuSoft_" + QString::number(item),
                 [](QWidget& preview) { EXPECT_EQ(preview.objectName(), "frmDraw"); });
        // 322 and 116 are the prizes of the first two places in RewardsByPlace.
        EXPECT_THAT(Printed({ReportId::Ranking}),
                    AllOf(Contains(Mentions("322.00")), Contains(Mentions("116.00")), Contains(Mentions("P33 Smith"))));
        EXPECT_THAT(Printed({ReportId::CalcuttaReport}),
                    AllOf(Contains(AllOf(BeginsWith("1 Place:    296.00"), Mentions("Pat Lee"))),
                          Contains("Total of Calcutta auction:  600.00")));
        // The pot that Register saw: 50 and ten tickets at 3.
        EXPECT_THAT(Printed({ReportId::BreakPool}), Contains(Mentions("80.00")));
        for (const ReportId report : {ReportId::TourSheet, ReportId::Chart, ReportId::Roster, ReportId::MatchResults})
            EXPECT_THAT(Printed({report}), Contains(Mentions("P33"))) << "report " << static_cast<int>(report);
    }

    /// What the files say that each place won, all of its players alike.
    std::map<QString, Reward> RecordedRewards() {
        constexpr int SeasonPoints = 10;
        // Read back from the disk, so that the awards checked are the saved ones and not those in
        // memory.
        const TourRecord tour = SavedTour(Path());
        std::map<QString, Reward> rewards;
        // The roster counts from 1, so the count is itself the last position.
        for (int position = 1; position <= RosterCount(tour); ++position) {
            const PlayerRecord player = program->state.players.Read(tour.RosterPlayerId[position]).value();
            const HistoryEntry& result = player.History[1];
            EXPECT_EQ(result.Date.Trimmed() + " " + result.Tournament.Trimmed(), "Mar 13/10 Cup");
            // One entry for each player: closing the tournament must not record it twice.
            EXPECT_FALSE(player.History[2].Used);
            // Filled in passing for the test, which may look up a place only after this method has
            // run.
            places[player.Alias.Trimmed()] = result.Place.Trimmed();

            Reward own{0, result.Prize, tour.RosterPrizeWon[position], player.Points[SeasonPoints]};
            // The first player of a place founds its group; for later ones try_emplace leaves the
            // group as it is and returns it.
            Reward& group = rewards.try_emplace(result.Place.Trimmed(), own).first->second;
            // Raises the count of the group and copies it, so that the comparison turns on the
            // awards alone. The second player of 5th - 6th makes both counts 2 and then has to
            // match 19, 22 and 2.
            own.Players = ++group.Players;
            EXPECT_EQ(own, group) << player.Alias.Trimmed().toStdString();
        }
        return rewards;
    }

    // Empty until Restart. Declared before the program that runs on it, so that it is destroyed
    // after it.
    std::optional<AppState> restarted;
    std::unique_ptr<Program> program;
    /// Of every match so far.
    QStringList losers;
    // The place of each alias, filled by RecordedRewards.
    std::map<QString, QString> places;
};

TEST_F(WholeEvening, RunsFromTheFirstStartToTheSeasonsPoints) {
    ASSERT_NO_FATAL_FAILURE(StartForTheFirstTime());
    bool opened = false;
    // Catches the set-up window that was accepted at the start. Everything up to the draw happens
    // inside it, since the wait goes on only after it has closed.
    WithModal([&] { EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 30'000)); },
              [&](QWidget& window) {
                  opened = true;
                  SetUpEvent(window);
                  Register(window);
                  WithModal([&] { Click(window, "cmdManager"); }, [&](QWidget& manager) { HoldAuction(manager); });
                  DrawTicketsAndPlayers(window);
              });
    ASSERT_EQ(SavedTour(Path()).State, TournamentState::InProgress);

    // The 33rd player turns the chart into the large one, under matches that have begun.
    Trigger(Pool(), "mnuTable");
    for (int table = 0; table < Tables; ++table)
        Click(Pool(), "picTable_" + QString::number(table));
    FillTables();
    // A copy and not a reference, because the late entry changes the live record.
    const TourRecord early = Tour();
    Trigger(Pool(), "mnuTable");
    AdmitLateEntry();
    Trigger(Pool(), "mnuTable");
    ASSERT_EQ(RosterCount(SavedTour(Path())), Players);
    // The chart has grown, but the players called to the tables before that still have to be
    // there.
    EXPECT_EQ(Tour().TablePlayer1, early.TablePlayer1);

    PlayUntil(25);
    // Puts matches on the tables again, so that the restart has unfinished ones to bring back.
    FillTables();
    const TourRecord midway = Tour();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Tour().SlotName, midway.SlotName);
    EXPECT_EQ(Tour().SlotState, midway.SlotState);
    EXPECT_EQ(Tour().TablePlayer2, midway.TablePlayer2);
    EXPECT_EQ(Tour().MatchLoserGames, midway.MatchLoserGames);

    // Here the closing of the tournament is what ends the play; the number is only an upper bound.
    PlayUntil(MatchCount);
    ASSERT_TRUE(SavedTour(Path()).Closed);
    // All but the champion lose twice, except the three who are knocked out on the winners' side.
    EXPECT_EQ(losers.size(), 2 * (Players - 1) - 3);
    EXPECT_EQ(TextOf(Find(Pool(), "PicWin"), "Label5"), "P01");
    EXPECT_EQ(TextOf(Pool(), "lblCalcWinner"), "Calcutta winner: Pat Lee / Prize: 296.00");

    CheckReports();
    Open(Pool(), "mnuCompiler", [](QWidget& compiler) {
        Click(compiler, "cmdPoint");
        // The 6 points of the champion, in the first row.
        EXPECT_EQ(Find<QTableView>(compiler, "Grid3").model()->index(0, 2).data().toString(), "0006");
    });
    // Must come before the lookups below, as it fills places. The champion's prize is what the
    // others leave of 644: less 116, 52, 32, twice 19, twice 16 and four times 13, it is 322.
    EXPECT_EQ(RecordedRewards(), RewardsByPlace);
    EXPECT_EQ(places["P01"], "1st place");
    // The last match is the final, so its loser is the runner-up.
    EXPECT_EQ(places[losers.last()], "2nd place");
    // The drawn pairs stayed together, so the late entrant began a round further on.
    EXPECT_EQ(places["P33"], "25th to 32nd");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

} // namespace
} // namespace app
