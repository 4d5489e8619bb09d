/*
 * Checks what becomes of unsaved changes when the operator starts a new tournament, opens another,
 * exits, or ends the program from the error window. A test sets up a hall, queues the operator's
 * answers and file choices, breaks or mends the disk, and runs the command. It then compares the
 * texts that were shown, in their order, with the bytes left on disk. Answers are used up in the
 * order queued, so they must be queued before the command that asks, and taking the texts empties
 * their list for the next step. Later tests build on an evening of play that is saved as it goes,
 * and cover closed and running tournaments.
 */
#include "app/error_display.h"
#include "app/file_commands.h"
#include "bracket/histories.h"
#include "bracket/results.h"
#include "play/result_desk.h"
#include "play/tables.h"
#include "support/gestures.h"
#include "support/playing_hall.h"
#include "support/test_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

namespace {

class FileCommands : public testing::Test {
protected:
    bool New() { return app::NewTournament(hall.state, closeSim); }
    bool Open() { return app::OpenTournament(hall.state, closeSim); }
    // Decodes the file on disk, not the record in memory, so a test can tell an edit that was
    // saved from one that was only made.
    double SavedFee() { return DecodeRecord<TourRecord>(BytesOf(hall.DataPath("cup.tor"))).EntryFee; }

    /// A saved tournament with a change that is not yet on disk.
    void ChangeSavedTournament(bool autoSave) {
        // Set before the first save, so that the whole set-up runs under the option the test is
        // about.
        hall.state.mysettings.AutoSave = autoSave;
        hall.SaveAs();
        // Written straight into the record, with no command that would save it: memory now has 25
        // while cup.tor still has NotSet.
        hall.Tour().EntryFee = 25;
    }

    TestHall hall;
    // Looks up the simulation through the fixture when it is called, so it also closes one that a
    // test starts later.
    app::CloseSimulator closeSim = [this] { hall.state.simulation.reset(); };
};

} // namespace

// With auto-save on, each of the three commands tries to save without asking first, and a failed
// save must stop it.
TEST_F(FileCommands, NothingReplacesATournamentWhoseSaveFailed) {
    ChangeSavedTournament(true);
    hall.BreakDisk();
    // Drops the file requests of the set-up, so that the check for none below counts only those of
    // the three commands.
    hall.prompts.FileRequests.clear();

    EXPECT_FALSE(New());
    EXPECT_FALSE(Open());
    EXPECT_FALSE(app::MayExit(hall.state));

    EXPECT_THAT(hall.LastMessage(), BeginsWith("Kordavex is not able to save the current tournament"));
    // The refusal comes before the file dialog: the operator is not asked to pick a file that
    // could not be opened anyway.
    EXPECT_THAT(hall.prompts.FileRequests, IsEmpty());
    EXPECT_EQ(hall.Tour().EntryFee, 25);
}

TEST_F(FileCommands, WithoutAutoSaveTheOperatorIsAsked) {
    ChangeSavedTournament(false);
    // One answer for each command below: Cancel stops New, No lets the exit go on without a save,
    // Yes saves and lets the second New go on.
    hall.prompts.WillAnswer({Answer::Cancel, Answer::No, Answer::Yes});

    EXPECT_FALSE(New());
    EXPECT_TRUE(app::MayExit(hall.state));
    // After the No the file still lacks the fee, although the command was allowed to proceed.
    EXPECT_EQ(SavedFee(), NotSet);
    EXPECT_TRUE(New());

    EXPECT_THAT(hall.prompts.TakeTexts(), Each("Save cup.tor?"));
    // The fee reached cup.tor before the new tournament took the place of the old one in memory.
    EXPECT_EQ(SavedFee(), 25);
    EXPECT_TRUE(IsUntitled(hall.Tour()));
}

TEST_F(FileCommands, ExitSavesPreferencesOrAHallProfileWhoseSaveFailedOnceTheExitIsSettled) {
    AppState& state = hall.state;
    const struct {
        const char* What;
        QString Path;
        QString Typed;
        // Makes the edit in memory and returns whether its save worked. The edit stays in memory
        // when the save fails, which is what the exit has to pick up.
        std::function<bool(const QString&)> EditAndSave;
        // Reads the edited field back out of the file's bytes, trimmed of its padding so that it
        // compares equal to the typed text.
        std::function<QString(const QByteArray&)> Edited;
    } cases[] = {
        {"Settings", state.folders.SettingsPath(), "Ladies night",
         [&](const QString& typed) {
             state.mysettings.BoardMessage1 = typed;
             return state.SaveSettings();
         },
         [](const QByteArray& file) { return DecodeRecord<SettingsRecord>(file).BoardMessage1.Trimmed(); }},
        {"Hall", state.folders.HallPath(), "Pat Lee",
         [&](const QString& typed) {
             state.myhall.Manager = typed;
             return state.SaveHall();
         },
         [](const QByteArray& file) { return DecodeRecord<HallRecord>(file).Manager.Trimmed(); }},
    };
    for (const auto& [what, path, typed, editAndSave, edited] : cases) {
        SCOPED_TRACE(what);
        // The file as it was before the edit. Each step that must not write is compared with it.
        const QByteArray before = BytesOf(path);
        hall.BreakDisk();
        EXPECT_FALSE(editAndSave(typed));
        // The disk works again before the first exit, so an unchanged file after the No shows that
        // the save waited for the answer and did not merely fail.
        hall.MendDisk();
        // Discards what the failed save told, so that the list below begins with the first exit
        // question.
        hall.prompts.TakeTexts();

        hall.prompts.WillAnswer(Answer::No);
        EXPECT_FALSE(app::MayExit(state));
        EXPECT_EQ(BytesOf(path), before);
        hall.BreakDisk();
        hall.prompts.WillAnswer(Answer::Yes);
        // A failed save of preferences or profile is told but does not hold the exit back, unlike
        // that of a tournament.
        EXPECT_TRUE(app::MayExit(state));
        // Covers both exits: the refused one adds only its question, the accepted one its question
        // and then the failure.
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre("Exit Kordavex?", "Exit Kordavex?", BeginsWith(QString("Not able to save ") + what)));
        EXPECT_EQ(BytesOf(path), before);

        hall.MendDisk();
        hall.prompts.WillAnswer(Answer::Yes);
        // The failed attempt has not used up the pending change: this exit tries again, now
        // succeeds, and tells no failure.
        EXPECT_TRUE(app::MayExit(state));
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Exit Kordavex?"));
        EXPECT_EQ(edited(BytesOf(path)), typed);
    }
}

TEST_F(FileCommands, ExitSavesBeforeItAsks) {
    // Yes goes to the exit with nothing to save, No to the one after the change. The question
    // differs between them because the second has just saved.
    hall.prompts.WillAnswer({Answer::Yes, Answer::No});
    EXPECT_TRUE(app::MayExit(hall.state));

    ChangeSavedTournament(true);
    EXPECT_FALSE(app::MayExit(hall.state));

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("Exit Kordavex?", "Cup tournament has been saved, exit Kordavex?"));
    // The exit was refused, yet the fee is on disk, so the save was made before the question.
    EXPECT_EQ(SavedFee(), 25);
}

TEST_F(FileCommands, OpenLeavesTheSimulatorEvenIfItsDialogIsCancelled) {
    hall.state.simulation.emplace();
    hall.Tour().State = TournamentState::InProgress;
    // Only an answer is queued and no file is chosen, so the file dialog that follows counts as
    // cancelled and Open returns false.
    hall.prompts.WillAnswer(Answer::Yes);

    EXPECT_FALSE(Open());

    EXPECT_FALSE(hall.state.simulation);
    // The state set to InProgress above is gone too: leaving the simulator also clears the
    // tournament that was in hand.
    EXPECT_FALSE(hall.Tour().IsDrawn());
}

TEST_F(FileCommands, RefusedTournamentGivesWayToANewOneAndStaysOnDisk) {
    hall.Register({"Ann"});
    // Gives the record another database's id, which makes the opening refuse the file.
    hall.Tour().DatabaseId = "ELSE1234";
    // Encoded before Open, because Open replaces the record in memory. The same bytes serve as the
    // file's content and as the later comparison.
    const QByteArray foreign = EncodeRecord(hall.Tour());
    WriteBytes(hall.DataPath("foreign.tor"), foreign);
    hall.prompts.WillChoose(hall.DataPath("foreign.tor"));

    EXPECT_TRUE(Open());

    // Ann was in the file and in memory alike, so an empty roster shows that neither tournament
    // was kept.
    EXPECT_EQ(RosterCount(hall.Tour()), 0);
    EXPECT_EQ(BytesOf(hall.DataPath("foreign.tor")), foreign);
}

TEST(ErrorWindow, MailsTheDescriptionAndResumes) {
    TestHall hall;
    // The callback is what ends the program. Here it fails the test, because resuming must not
    // reach it.
    app::ShowErrorsInWindow(hall.state, [] { FAIL() << "The program ended"; });

    // Guard catches the Failure and reports it under the procedure's name, which opens the modal
    // window. The second callback plays the operator while that window is up.
    WithModal([&] { hall.state.errors.Guard("SaveSetup", [] { throw Failure(11, "A & B"); }); },
              [&](QWidget& window) {
                  EXPECT_THAT(TextOf(window, "txtMsgBox"),
                              Mentions("Procedure: SaveSetup. \nDescription: A & B. \nSource: Kordavex / Error # 11"));
                  Click(window, "cmdOk_5");
                  // The window stays open after the mail button, so it needs this second click to
                  // resume. Without it the modal call would not return.
                  Click(window, "cmdOk_4");
              });

    // The ampersand of the description has to arrive as %26: left bare, it would start a new field
    // of the mail link and cut the body short.
    EXPECT_THAT(hall.shell.Opened,
                ElementsAre(AllOf(BeginsWith("mailto:support@example.com?subject=KordavexV2_error&body=The%20"),
                                  Mentions("A%20%26%20B"))));
}

TEST(ErrorWindow, AMailThatTheDesktopCantStartIsToldInAPlainMessage) {
    TestHall hall;
    // Counts the error windows: a mail that can't be started must not be reported as an error in a
    // window of its own.
    int windows = 0;
    app::ShowErrorsInWindow(hall.state, [] { FAIL() << "The program ended"; });
    hall.shell.Fails = true;

    WithModal([&] { hall.state.errors.Guard("SaveSetup", [] { throw Failure(11, "A & B"); }); },
              [&](QWidget& window) {
                  ++windows;
                  Click(window, "cmdOk_5");
                  EXPECT_EQ(QApplication::activeModalWidget(), &window);
                  Click(window, "cmdOk_4");
              });

    EXPECT_EQ(windows, 1);
    // An assertion rather than an expectation, because the lines below read the first element.
    ASSERT_THAT(hall.prompts.Shown, SizeIs(1));
    EXPECT_EQ(hall.prompts.Shown[0].Text, "Not able to start an e-mail message.\n\nPlease write to support@example.com "
                                          "with the subject \"KordavexV2_error\" from your e-mail program.");
    EXPECT_EQ(hall.prompts.Shown[0].Choices, Buttons::Ok);
}

TEST(ErrorWindow, HasNothingToSaveBeforeTheFirstTournamentExists) {
    // A machine on which no tournament has been set up, so the save before ending must return true
    // without a prompt.
    TestMachine machine;
    EXPECT_TRUE(app::SaveBeforeEnding(machine.state));
    EXPECT_THAT(machine.prompts.Shown, IsEmpty());
}

TEST(ErrorWindow, EndsOnlyOnceTheWantedSaveIsMadeAndShowsOneReportAtATime) {
    TestHall hall;
    // Collects the procedure named in each window and the end of the program in one list, so their
    // order can be checked together.
    QStringList seen;
    app::ShowErrorsInWindow(hall.state, [&] { seen << "ended"; });
    // ReportError returns only when its window is done with, so the operator's clicks have to come
    // from a timer that fires while it waits.
    QTimer operatorAtWork;
    QObject::connect(&operatorAtWork, &QTimer::timeout, [&] {
        QWidget& window = *QApplication::activeModalWidget();
        // Cuts the procedure out of the text: from "Procedure: Command. ..." it takes what follows
        // the label up to the first full stop, "Command".
        seen << TextOf(window, "txtMsgBox").section("Procedure: ", 1).section(u'.', 0, 0);
        // Reports a second error while the first window is still open. Its own window must wait
        // until the first report is finished.
        if (seen.size() == 1)
            hall.state.errors.ReportError({1, "later"}, "Timer");
        // Only the second attempt gets a file to save to, so the first one can't end the program.
        if (seen.size() == 2)
            hall.prompts.WillChoose(hall.DataPath("cup"));
        // The first two windows are answered with the button that ends, the one for the later
        // error with the button that resumes.
        Click(window, seen.size() <= 2 ? "cmdOk_6" : "cmdOk_4");
    });
    hall.prompts.WillAnswer({Answer::Yes, Answer::Yes}); // the first time, the file dialog is cancelled
    operatorAtWork.start(1);

    hall.state.errors.ReportError({1, "first"}, "Command");

    // The first try to end saves nothing, so "Command" is seen again. The second saves and calls
    // the end, and only then does the waiting "Timer" report appear.
    EXPECT_THAT(seen, ElementsAre("Command", "Command", "ended", "Timer"));
    // The operator chose "cup" without an extension, and the save added it.
    EXPECT_TRUE(QFile::exists(hall.DataPath("cup.tor")));
}

TEST_F(FileCommands, EndAsksToSaveWhatAFailedAutoSaveLeftOutAndStaysOpenWhileThatFails) {
    ChangeSavedTournament(true);
    hall.BreakDisk();
    tournament::AutoSave(hall.state);
    // Two answers for three calls: the last call has nothing left to save and must not ask.
    hall.prompts.WillAnswer({Answer::Yes, Answer::Yes});

    EXPECT_FALSE(app::SaveBeforeEnding(hall.state));
    hall.MendDisk();
    EXPECT_TRUE(app::SaveBeforeEnding(hall.state));
    EXPECT_TRUE(app::SaveBeforeEnding(hall.state)) << "once the file is up to date";

    const auto failure = BeginsWith("Not able to save Tournament");
    // The first failure is the auto-save's own, the second that of the save the operator agreed
    // to. Each question belongs to one of the first two calls.
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(failure, "Save cup.tor?", failure, "Save cup.tor?"));
    EXPECT_EQ(SavedFee(), 25);
}

namespace {

/// An evening with auto-save on, in "cup.tor" as the operator typed it: "cup".
struct SavedEvening : PlayingHall {
    // Auto-save is switched on before anything is saved, and the players are registered before the
    // draw, which needs them.
    explicit SavedEvening(int players = 4) {
        state.mysettings.AutoSave = true;
        SetUpEvent();
        Register(players);
        SaveAs("cup");
        Draw();
    }
    // Opens the file directly, without the menu command's completion of histories. The assertion
    // leaves only this method, so the calling test goes on after a failure.
    void Reopen() { ASSERT_EQ(tournament::OpenTour(state, DataPath("cup.tor")), tournament::Opening::Opened); }
    /// Through the menu, with its completion of the histories.
    void OpenFromMenu(const QString& path) {
        tournament::LoadTour(state);
        prompts.WillChoose(path);
        app::OpenTournament(state, [] {});
    }
    /// What is told of the tournament, its file, its players and leaving it.
    QStringList Told() {
        // Takes all texts but keeps only those that contain one of these words, with case
        // respected. The rest are gone as well, so a second call starts from nothing.
        return prompts.TakeTexts().filter(QRegularExpression("Cup|Exit|Tournament|player|Save |places"));
    }
};

} // namespace

TEST(ClosedTournament, WhoseLastSaveFailedIsSavedBeforeExitAndEndAndStaysOpenWhileThatFails) {
    SavedEvening hall;
    hall.PlayToClose();
    // The Calcutta report fills the prizes of the places that the close leaves unpaid.
    hall.Tour().RosterPrizeWon[2] = 40;
    hall.BreakDisk();
    tournament::AutoSave(hall.state);
    // A copy of the record before any attempt to leave. The file must equal it in the end, so
    // leaving may neither lose nor alter anything of the close.
    const TourRecord closed = hall.Tour();
    // The first Yes answers "Save cup?", the second the exit question after the disk is mended.
    // The failed exit only shows messages and takes no answer.
    hall.prompts.WillAnswer({Answer::Yes, Answer::Yes});

    EXPECT_FALSE(app::MayExit(hall.state));
    EXPECT_FALSE(app::SaveBeforeEnding(hall.state));
    hall.MendDisk();
    EXPECT_TRUE(app::MayExit(hall.state));
    EXPECT_TRUE(app::SaveBeforeEnding(hall.state)) << "without a question, once the file is up to date";

    const auto failure = BeginsWith("Not able to save Tournament");
    // In order: the auto-save's failure, the exit's failure and its advice, the end's question and
    // failure, then the exit that succeeds. The last call adds nothing.
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(failure, failure,
                            "Kordavex is not able to save the current tournament, please make a hard "
                            "copy for safety before exiting.",
                            "Save cup?", failure, "Cup tournament has been saved, exit Kordavex?"));
    EXPECT_EQ(BytesOf(hall.DataPath("cup.tor")), EncodeRecord(closed));
}

TEST(ClosedTournament, OpenedAfterACloseCutShortIsCompletedWithoutASaveToOfferOrAWriteToTry) {
    SavedEvening hall;
    hall.PlayToChampion();
    // The program died once the file said closed, before the first history.
    ASSERT_TRUE(bracket::SaveClosed(hall.state));
    const QString path = hall.DataPath("cup.tor");
    const auto open = [&] {
        tournament::LoadTour(hall.state);
        hall.prompts.WillChoose(path);
        app::OpenTournament(hall.state, [] {});
    };
    open();
    hall.prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(app::MayExit(hall.state));
    // The file after the first opening has completed the records. The second opening must find
    // nothing more to do to it.
    const QByteArray completed = BytesOf(path);

    // Opened again from a disk that can't be written.
    hall.BreakDisk();
    open();
    hall.prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(app::MayExit(hall.state));
    hall.MendDisk();

    // The missing results are told once, for two openings: on the second the records are complete,
    // so the broken disk gives nothing to complain of.
    EXPECT_THAT(hall.prompts.TakeTexts().filter(QRegularExpression("Cup|Exit|Tournament|player|Save ")),
                ElementsAre("The results of Cup were missing from 4 players' records.  They have now been recorded.",
                            "Exit Kordavex?", "Exit Kordavex?"));
    EXPECT_EQ(BytesOf(path), completed);
    // Exactly one history for each player: a completion that ran twice would leave two.
    for (int position = 1; position <= 4; ++position)
        EXPECT_THAT(hall.HistoryOf(hall.Tour().RosterAlias[position].Trimmed()), SizeIs(1));
}

TEST(ClosedTournament, JustOpenedEndsWithoutAQuestionAndExitsOnOne) {
    SavedEvening hall;
    hall.Play(3);
    tournament::AutoSave(hall.state);
    hall.Reopen();
    hall.prompts.TakeTexts();
    EXPECT_TRUE(app::SaveBeforeEnding(hall.state));
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty()) << "a running tournament that auto-save keeps";

    hall.PlayToClose();
    hall.Reopen();
    hall.prompts.TakeTexts();
    // One answer for two calls. Ending must not ask, so the Yes is left for the exit.
    hall.prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(app::SaveBeforeEnding(hall.state));
    EXPECT_TRUE(app::MayExit(hall.state));
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Exit Kordavex?"));
}

TEST(ClosedTournament, ReadOnlyArchiveWithoutItsPlacesOpensSilentlyAndIsLeftOnOneQuestion) {
    SavedEvening hall;
    hall.PlayToClose();
    // An older release's close kept the final places in memory only.
    for (int position = 0; position <= 4; ++position)
        hall.Tour().RosterNumbers(TourRecord::FinalPlace, position) = 0;
    ASSERT_TRUE(tournament::SaveTour(hall.state));
    const QString path = hall.DataPath("cup.tor");
    const QByteArray archived = BytesOf(path);
    hall.prompts.TakeTexts();
    hall.BreakDisk();

    // The second round shows that the first opening left no unsaved change or other trace behind.
    for (int opening = 1; opening <= 2; ++opening) {
        hall.OpenFromMenu(path);
        EXPECT_TRUE(hall.state.TourIsOnDisk()) << "opening " << opening;
        EXPECT_TRUE(app::PutAway(hall.state, "Opening existing tournament")) << "New and Open ask nothing";
        EXPECT_TRUE(app::SaveBeforeEnding(hall.state));
        hall.prompts.WillAnswer(Answer::Yes);
        EXPECT_TRUE(app::MayExit(hall.state));
    }
    hall.MendDisk();

    EXPECT_THAT(hall.Told(), ElementsAre("Exit Kordavex?", "Exit Kordavex?"));
    EXPECT_EQ(BytesOf(path), archived);
}

TEST(ClosedTournament, ACopyKeepsTheNameItsHistoriesCarryThroughEverySave) {
    SavedEvening hall;
    hall.PlayToClose();
    const QString copy = hall.DataPath("cup 2010.tor");
    // Copies the bytes, so the record inside still says "Cup" although the file is named
    // otherwise. Memory then shows the file's name while saves must keep the stored one.
    ASSERT_TRUE(QFile::copy(hall.DataPath("cup.tor"), copy));
    hall.OpenFromMenu(copy);
    EXPECT_EQ(hall.Tour().TourName.Trimmed(), "Cup 2010") << "the windows and printouts name the file that is open";
    hall.prompts.TakeTexts();

    // A score edited after the close saves it, and so do the preferences, the wheel and the save command.
    hall.state.mysettings.ConfirmWinner = true;
    // Confirms whatever the desk asks, so the edited score goes through without a queued answer.
    play::ResultDesk desk(hall.state, [](const play::Confirmation&) { return true; });
    desk.UpdateScore(127);
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(copy)).TourName.Trimmed(), "Cup");
    ASSERT_TRUE(tournament::SaveTour(hall.state));
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(copy)).TourName.Trimmed(), "Cup");
    // The name is kept with what is open: a file gone or damaged in the meantime lends none.
    for (const QByteArray& meantime : {QByteArray(), QByteArray("junk")}) {
        QFile::remove(copy);
        if (!meantime.isEmpty())
            WriteBytes(copy, meantime);
        // A different note in each pass gives the save a change to write.
        hall.Tour().PublicNote = meantime.isEmpty() ? "gone" : "damaged";
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(copy)).TourName.Trimmed(), "Cup") << meantime.toStdString();
    }
    EXPECT_TRUE(hall.state.TourIsOnDisk());
    hall.prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(app::MayExit(hall.state));

    hall.OpenFromMenu(copy);
    hall.OpenFromMenu(hall.DataPath("cup.tor"));
    // Opening the copy and then the original tells of no missing results, because both carry the
    // name under which the histories were recorded.
    EXPECT_THAT(hall.Told(), ElementsAre("Exit Kordavex?"));
    for (int position = 1; position <= 4; ++position) {
        const QString alias = hall.Tour().RosterAlias[position].Trimmed();
        ASSERT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias.toStdString();
        EXPECT_EQ(hall.HistoryOf(alias)[0].Tournament.Trimmed(), "Cup");
    }
}
// A match's clock moves on with no save of its own: leaving the tournament saves its seconds, as the leaving's save
// always did, so that the clock goes on from them after a restart.
TEST(RunningTournament, LeavingItSavesTheClockOfAMatchOnATable) {
    using namespace std::chrono_literals;
    // Wrapped as functions of one type, so that the table below can run every way of leaving
    // through the same steps.
    const std::function<bool(AppState&)> exit = app::MayExit, end = app::SaveBeforeEnding,
                                         putAway = [](AppState&state) { return app::PutAway(state); };
    const struct {
        const char* What;
        bool AutoSave;
        std::function<bool(AppState&)> Leave;
        QStringList Told;
    } cases[] = {
        {"Exit with auto-save", true, exit, {"Cup tournament has been saved, exit Kordavex?"}},
        {"Exit without", false, exit, {"Save cup?"}},
        {"New or Open with auto-save", true, putAway, {}},
        {"New or Open without", false, putAway, {"Save cup?"}},
        {"End with auto-save", true, end, {"Save cup?"}},
        {"End without", false, end, {"Auto-save not selected.  Save current tournament before closing?"}},
    };
    for (const auto& [what, autoSave, leave, told] : cases) {
        SCOPED_TRACE(what);
        // A new hall for each case, so an answer left unused where no question is asked can't
        // reach the next one.
        SavedEvening hall;
        hall.state.mysettings.AutoSave = autoSave;
        play::PutOnTable(hall.state, 0, *hall.NextMatch());
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        hall.clock.Advance(30min);
        tournament::AutoSave(hall.state);
        // Reads the seconds from the file at each call, so the checks before and after leaving see
        // what is really stored.
        const auto savedSeconds = [&] { return tournament::ReadTourFile(hall.state.TourPath).Tour->TableSeconds[0]; };
        EXPECT_EQ(savedSeconds(), 1) << "a command's auto-save is not made for the clock alone";
        hall.prompts.TakeTexts();

        hall.prompts.WillAnswer(Answer::Yes);
        EXPECT_TRUE(leave(hall.state));

        EXPECT_EQ(hall.prompts.TakeTexts(), told);
        // Thirty minutes are 1800 seconds: the file takes the clock's reading in place of the
        // stored 1, without adding the two.
        EXPECT_EQ(savedSeconds(), 1800);
        hall.Reopen();
        EXPECT_EQ(hall.state.clocks.Seconds(0), 1800);
    }
}

// A running tournament whose file can't be written, read as it stands or read by its slots under a damaged mark that
// the opening told, is left by New, Open, Exit and the end of the run without a write or a question to save.
TEST(RunningTournament, WhoseFileCantBeWrittenIsLeftAsItIsWhenNothingChanged) {
    for (const char* mark : {".V", ".N"}) {
        SCOPED_TRACE(mark);
        // With twelve results in, the losers stand where no file marked ".N" puts them.
        SavedEvening hall(16);
        hall.Play(12);
        play::PutOnTable(hall.state, 0, *hall.NextMatch());
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        const QString path = hall.DataPath("cup.tor");
        // Replaces two bytes by two others, so the file keeps its length and only the mark
        // differs.
        WriteBytes(path, BytesOf(path).replace(25467, 2, mark));
        const QByteArray stored = BytesOf(path);
        hall.prompts.TakeTexts();
        hall.BreakDisk();

        hall.OpenFromMenu(path);
        const QStringList damage = hall.prompts.TakeTexts().filter("revision mark");
        // Compared as a string, because comparing two plain character pointers would compare
        // addresses. Only ".N" is told as damaged; ".V" opens without a word.
        EXPECT_THAT(damage, SizeIs(mark == std::string(".N") ? 1 : 0));
        EXPECT_THAT(damage, Each(FinishesWith("  It can't be written, so it stays as it is.")));
        // The match's clock has moved on since, which is all that the file lacks.
        hall.clock.Advance(std::chrono::minutes(30));
        EXPECT_TRUE(app::PutAway(hall.state, "Opening existing tournament")) << "New and Open";
        EXPECT_TRUE(app::SaveBeforeEnding(hall.state));
        hall.prompts.WillAnswer(Answer::Yes);
        EXPECT_TRUE(app::MayExit(hall.state));
        hall.MendDisk();

        EXPECT_THAT(hall.Told(), ElementsAre("Cup tournament has been saved, exit Kordavex?"));
        // Compared with the bytes taken after the mark was changed: neither the opening nor any
        // way of leaving may have repaired or rewritten it.
        EXPECT_EQ(BytesOf(path), stored);
    }
}

// A file that can't be read proves nothing of what it holds: the opening's decision that it could not take stays the
// tournament's, is told as lost when the tournament is left, and goes into the file once it can be read again.
TEST(RunningTournament, KeepsADecisionThatAFileWhichCantBeReadMayNotHold) {
    SavedEvening hall;
    const QString cup = hall.DataPath("cup.tor");
    constexpr int Position = 2;
    const QString alias = hall.Tour().RosterAlias[Position].Trimmed();
    // Renames the player in the player file only. The roster line keeps the old alias, so the two
    // disagree at the next opening.
    ASSERT_TRUE(hall.state.ChangePlayer(hall.Tour().RosterPlayerId[Position],
                                        [](PlayerRecord& player) { player.Alias = "Zed"; }));
    tournament::LoadTour(hall.state);
    // Broken before the reopening, so the decision to keep the line apart exists in memory but
    // can't go into the file. The two assertions below confirm both halves.
    hall.BreakDisk();
    hall.Reopen();
    hall.MendDisk();
    ASSERT_TRUE(hall.state.LineKeptApart(Position));
    ASSERT_FALSE(IsKeptApart(*tournament::ReadTourFile(cup).Tour, Position));
    hall.prompts.TakeTexts();
    // A folder in the file's place: it is there, and can't be read.
    ASSERT_TRUE(QFile::rename(cup, cup + ".away"));
    ASSERT_TRUE(QDir().mkdir(cup));

    tournament::AutoSave(hall.state);
    EXPECT_FALSE(hall.state.TourIsOnDisk());
    // Leaving is allowed although the decision is lost. The operator is told so, with the alias as
    // the roster has it, not "Zed".
    EXPECT_TRUE(app::PutAway(hall.state, "Opening existing tournament"));
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(FinishesWith("can't keep that the roster line of " + alias +
                                         " is kept apart from the record at its Id#: its next opening decides that "
                                         "again.")));

    // The folder has to go first, since the file can't be renamed to a name that is still taken.
    ASSERT_TRUE(QDir().rmdir(cup));
    ASSERT_TRUE(QFile::rename(cup + ".away", cup));
    EXPECT_TRUE(tournament::SaveTour(hall.state));
    EXPECT_TRUE(IsKeptApart(*tournament::ReadTourFile(cup).Tour, Position));
    EXPECT_TRUE(hall.state.TourIsOnDisk());
}
