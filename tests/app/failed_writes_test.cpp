/*
 * Breaks the disk under the program's commands and checks that the operator is told, that no file
 * is harmed and that the same work succeeds once the disk is mended. Evening holds the running
 * program and compares the files before and after. The table Writes gives each command its
 * preparation, its retry and the files it should change, and one parameterized test runs them all.
 * The tests after it take up commands that write a second file, where one write can succeed and
 * the other fail, and a close whose player database can't be read.
 */
#include "app/program.h"
#include "bracket/close_record.h"
#include "bracket/moves.h"
#include "operator.h"
#include "support/playing_hall.h"
#include "tournament/saving.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <map>

namespace app {
namespace {

using Files = std::map<QString, QByteArray>;

/// The whole program, with a saved tournament of four that is ready for its draw.
struct Evening : PlayingHall {
    // The tournament is complete and saved before the window is shown. The line-up is manual and
    // gives roster number n position n, so the draw doesn't depend on chance.
    Evening() {
        state.mysettings.NoAutoAnnounce = true;
        SetUpEvent();
        Tour().Calcutta = YesNoOption::Yes;
        Tour().RandomizeCount = 1;
        Tour().LineUpMode = LineUpMode::Manually;
        Register({"Ann", "Bob", "Cy", "Di"});
        for (std::int16_t position = 1; position <= 4; ++position)
            Tour().RosterNumbers(TourRecord::LineUpNumber, position) = position;
        SaveAs();
        ShowWindow(pool);
    }

    /// Every file of the program and of its data.
    Files OnDisk() const {
        Files files;
        for (const QString& root : {state.folders.ProgramFolder, state.folders.DataRoot}) {
            // Hidden files count too, so that a leftover whose name begins with a dot shows up as
            // a change.
            for (QDirIterator file(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
                const QString path = file.next();
                files[path] = BytesOf(path);
            }
        }
        return files;
    }

    /// The names of the files that differ from `earlier`.
    QStringList ChangedSince(const Files& earlier) const {
        // The maps are ordered by path and then compared as pairs of path and bytes, so files that
        // were added, removed or rewritten all come out. A rewritten file gives two pairs, the old
        // and the new, but the map takes its path once: a changed cup.tor is named once.
        const Files now = OnDisk();
        Files differences;
        std::ranges::set_symmetric_difference(earlier, now, std::inserter(differences, differences.end()));
        QStringList names;
        for (const auto& [path, bytes] : differences)
            names << QFileInfo(path).fileName();
        return names;
    }

    // Draws by way of the window's own button, so that the test goes through the command as an
    // operator gives it.
    void PressDraw() {
        Open(pool, "mnuTourSet", [](QWidget& window) { Click(window, "cmdAssign"); });
    }

    void ConfirmChampion() {
        // The confirmer must live until the menu has done its work, and the answer must be queued
        // before the menu opens.
        const ResultConfirmer confirmer;
        prompts.WillAnswer(Answer::Yes);
        pool.PopMenu(bracket::ChampionSlot(Tour()));
    }

    // All the buttons are pressed in their order within one visit to the window, so a later one
    // can build on what an earlier one did.
    void PressInCompiler(const QStringList& buttons) {
        Open(pool, "mnuCompiler", [&](QWidget& compiler) {
            for (const QString& button : buttons)
                Click(compiler, button);
        });
    }

    // The program is built on the state of the base class, and pool refers into the program, so
    // the two must stay in this order. Both are ready when the constructor's body runs.
    Program program{state};
    window::Pool& pool = *program.pool;
};

using Step = void (*)(Evening&);

void Nothing(Evening&) {}
void Drawn(Evening& evening) {
    evening.Draw();
}
void Closed(Evening& evening) {
    evening.Draw();
    evening.PlayToClose();
}
/// While auto-save is on there is no Save command, but Exit saves before it asks.
void Save(Evening& evening) {
    evening.prompts.WillAnswer(Answer::No);
    Trigger(evening.pool, "mnuExit");
}

// One row of the table. The steps are plain function pointers, so their lambdas can capture
// nothing and reach everything through the Evening they are given.
struct Write {
    const char* Name;
    /// What the operator is told could not be saved.
    const char* Subject;
    /// The files that the command changes on a sound disk.
    QStringList Files;
    // Runs on the sound disk before the files are first recorded, so its own writes don't count as
    // changes.
    Step Prepare;
    // Must reach the failing write by itself. A row that names no Retry gives this same command
    // again, so it must also work a second time.
    Step Command;
    /// For a command that has taken effect on the screen, and so can't be given twice.
    Step Retry = Command;
};

// GoogleTest finds this by its name and signature and uses it for the names of the cases. A Name
// must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Write& write, std::ostream* out) {
    *out << write.Name;
}

// Rows don't depend on one another, as each runs on an Evening of its own.
const Write Writes[]{
    {"Hall",
     "Hall",
     {"LocHall.hal"},
     Nothing,
     [](Evening& e) {
         // Despite its name, cmdHallCancel doesn't drop the typed text: the row expects
         // LocHall.hal to change after it.
         Open(e.pool, "mnuHall", [](QWidget& window) {
             Type(window, "txtInfo_2", "Dallas");
             Click(window, "cmdHallCancel");
         });
     }},
    {"WebKeys",
     "Web Keys",
     {"KVV2.kvw"},
     Nothing,
     [](Evening& e) {
         Open(e.pool, "mnuHall", [](QWidget& window) {
             // The second double click opens a window on top of the first one, so one modal call
             // is nested in the other.
             QTest::mouseDClick(&Find(window, "lblidhall_10"), Qt::LeftButton);
             WithModal([&] { QTest::mouseDClick(&Find(window, "txtInfo_12"), Qt::LeftButton); },
                       [](QWidget& keys) {
                           Type(keys, "txtKey_1", "abc");
                           Click(keys, "Command1");
                       });
         });
     }},
    {"Preferences",
     "Settings",
     {"Settings.rnd"},
     Nothing,
     [](Evening& e) {
         e.prompts.WillAnswer(Answer::Yes);
         Open(e.pool, "mnuPrefer", [](QWidget& window) {
             // No button is pressed to save. Closing the window sets off the question and the
             // write.
             Type(window, "txtMyMess_1", "Last orders at eleven");
             window.close();
         });
     }},
    {"SaveAs",
     "Tournament",
     {"spring.tor"},
     Nothing,
     [](Evening& e) {
         // Only the new file may differ afterwards, so cup.tor has to keep its bytes.
         e.prompts.WillChoose(e.DataPath("spring.tor"));
         Trigger(e.pool, "mnuSaveAs");
     }},
    {"NewPlayer",
     "Player",
     {"Player.plr"},
     Nothing,
     [](Evening& e) { Open(e.pool, "mnuTourSet", [](QWidget& window) { EnterPlayer(window, "Eve"); }); },
     [](Evening& e) { Open(e.pool, "mnuTourSet", [](QWidget& window) { Click(window, "cmdBank_4"); }); }},
    {"EditedPlayer",
     "Player",
     {"Player.plr"},
     [](Evening& e) {
         // The text is typed here and the command only presses the save button, so the retry
         // relies on the field still holding the text after the failure.
         e.Draw();
         ChooseFromMenu(e.pool, e.SlotOf("Ann"), "mnuInfo");
         Type(e.pool, "txtPlayerInfo_6", "555-0100");
     },
     [](Evening& e) { Click(e.pool, "cmdInfoSave"); }},
    {"NewBidder",
     "Player",
     {"Player.plr"},
     Nothing,
     [](Evening& e) {
         // Pat Lee is none of the four players, so the sale has to add a record to the player
         // database, and that is the write under test.
         e.prompts.WillAnswer(Answer::Yes);
         Open(e.pool, "mnuCalcMan", [](QWidget& manager) {
             EnterWager(manager, "Ann", "Pat Lee", "30");
             Click(manager, "Command6");
         });
     }},
    {"Calcutta",
     "Tournament",
     {"cup.tor"},
     Nothing,
     [](Evening& e) {
         // This owner adds nobody to the player database, as Player.plr is not listed. The write
         // under test is that of the tournament.
         Open(e.pool, "mnuCalcMan", [](QWidget& manager) {
             EnterWager(manager, "Ann", "Bob Smith", "30");
             Click(manager, "Command6");
             manager.close();
         });
     }},
    {"Draw", "Tournament", {"cup.tor", "BUcup.tor"}, Nothing, [](Evening& e) { e.PressDraw(); }},
    {"LateEntry",
     "Tournament",
     {"cup.tor"},
     [](Evening& e) {
         // The late player is entered beforehand, so that the command is only the press that
         // brings her into the bracket.
         e.Draw();
         EnterLatePlayer(e.pool, "Eve");
     },
     [](Evening& e) {
         e.prompts.WillAnswer(Answer::Yes);
         Click(e.pool, "PicBall");
     },
     Save},
    {"MatchToTable",
     "Tournament",
     {"cup.tor"},
     [](Evening& e) {
         e.Draw();
         Trigger(e.pool, "mnuTable");
         Click(e.pool, "picTable_0");
     },
     [](Evening& e) { DragToTable(e.pool, e.SlotOf("Ann"), 0); },
     Save},
    {"Result",
     "Tournament",
     {"cup.tor"},
     Drawn,
     [](Evening& e) {
         const ResultConfirmer confirmer;
         ChooseFromMenu(e.pool, e.SlotOf("Ann"), "mnuWin");
     },
     Save},
    {"Close",
     "the record of a close",
     {"cup.tor", "Player.plr"},
     [](Evening& e) {
         // Play stops at the champion, which leaves the close itself to the command. The record
         // that the message names is not among the files listed, so it must be gone after a close
         // that succeeds.
         e.Draw();
         e.PlayToChampion();
     },
     [](Evening& e) { e.ConfirmChampion(); }},
    {"Points", "Player", {"Player.plr"}, Closed, [](Evening& e) { e.PressInCompiler({"cmdPoint"}); }},
    {"Levels",
     "Player",
     {"Player.plr"},
     [](Evening& e) { e.state.ChangePlayer(1, [](PlayerRecord& ann) { ann.Level = "2"; }); },
     [](Evening& e) {
         // The levels are moved by cmdUp and written by cmdWrite, so both belong to one visit and
         // the retry goes through both again.
         e.prompts.WillAnswer(Answer::Yes);
         e.PressInCompiler({"cmdUp", "cmdWrite"});
     }},
    {"Export", "Export", {"Cup_19_30.htm"}, Nothing, [](Evening& e) { e.PressInCompiler({"Command2_3"}); }},
};

// The fixture is itself an Evening, so GoogleTest builds a new program and a new tournament for
// each case.
class FailedWrite : public testing::TestWithParam<Write>, public Evening {};

// Runs a row twice over: once on a broken disk, where it must fail with a message and leave no
// trace, and once on the mended disk, where it must change just the files listed.
TEST_P(FailedWrite, IsToldHarmsNoFileAndSucceedsOnAMendedDisk) {
    const Write& write = GetParam();
    write.Prepare(*this);
    const Files earlier = OnDisk();
    // Clears what the preparation said, so that only the command's own messages are judged.
    prompts.TakeTexts();

    BreakDisk();
    write.Command(*this);
    MendDisk();
    const QStringList told = prompts.TakeTexts();
    ASSERT_THAT(told, Not(IsEmpty()));
    // The failure has to come last, so that no later message can leave the operator thinking that
    // all went well.
    EXPECT_THAT(told.last(), BeginsWith(QString("Not able to save ") + write.Subject)) << "the last word";
    // A command that couldn't write its file must not go on to open anything.
    EXPECT_THAT(shell.Opened, IsEmpty());
    // This also rules out half-written and temporary files left beside the real ones.
    EXPECT_THAT(ChangedSince(earlier), IsEmpty());

    write.Retry(*this);
    EXPECT_THAT(prompts.TakeTexts(), Each(Not(BeginsWith("Not able"))));
    // Still measured from before the failure, so the two attempts together may change the listed
    // files and no others.
    EXPECT_THAT(ChangedSince(earlier), testing::UnorderedElementsAreArray(write.Files));
}

INSTANTIATE_TEST_SUITE_P(Evening, FailedWrite, testing::ValuesIn(Writes), testing::PrintToStringParamName());

// Two commands write a second file once the tournament is saved.

TEST(FailedSecondWrite, TheDrawStandsWithoutItsBackup) {
    Evening evening;
    // A folder under the backup's own name stands where the file should go, so that write fails
    // while the tournament's file can still be saved.
    QDir().mkpath(evening.state.folders.BackupFolder + "BUcup.tor");

    evening.PressDraw();

    EXPECT_THAT(evening.prompts.TakeTexts(), ElementsAre(BeginsWith("Not able to save Backup")));
    // Read back from the file, since the draw in memory would prove nothing about the save.
    EXPECT_TRUE(SavedTour(evening.state.TourPath).IsDrawn());
}

// The final's result is saved, or its failure told, before the champion is asked for; the close then tells its own
// record's failure, and the tournament's file again where that could not be saved either.
TEST(FailedSecondWrite, TheFinalWonOnAFullDiskIsToldAtOnceAndSavedWhereItCanBe) {
    // Beside the player database, or on a disk of its own that still takes files.
    for (const bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere);
        Evening evening;
        const QTemporaryDir own;
        if (elsewhere) {
            evening.prompts.WillChoose(own.filePath("cup.tor"));
            // The tournament moves to a folder of its own, apart from the player database, so that
            // one of the two can fail without the other.
            ASSERT_TRUE(tournament::SaveAsTour(evening.state));
        }
        evening.Draw();
        // The broken disk is written to as nobody, who owns the disk of the tournament's own.
        if (elsewhere) {
            constexpr uid_t Nobody = 65534;
            // The folder is handed over along with the file, as making or replacing a file needs
            // the right to write in its folder. Giving files to another user takes root's rights.
            for (const QString& path : {own.path(), evening.state.TourPath})
                ASSERT_EQ(chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
        }
        // Every match but the one that decides the champion.
        for (TourRecord next = evening.Tour();
             !bracket::MoveWinner(next, bracket::ShapeOf(evening.state), *evening.NextMatch()).ChampionDecided;
             next = evening.Tour())
            evening.Play(1);
        // The loop tried each win on a copy of the tour and stopped at the one that would decide
        // the champion, so in the real bracket that match is still to be played.
        const QString final = evening.Tour().NameAt(*evening.NextMatch());
        evening.BreakDisk();

        {
            const ResultConfirmer confirmer;
            evening.prompts.WillAnswer(Answer::Yes);
            ChooseFromMenu(evening.pool, evening.SlotOf(final), "mnuWin");
        }

        const QStringList told = evening.prompts.TakeTexts().filter("Not able to save ");
        // With the tournament on its own disk only the close record fails, which makes one
        // message. On the shared disk the tournament's file fails first, which makes two.
        ASSERT_THAT(told, SizeIs(elsewhere ? 1 : 2));
        if (!elsewhere) {
            EXPECT_EQ(told[0], NotAbleToSave("Tournament", evening.state.TourPath));
        }
        EXPECT_THAT(told.last(), Mentions(".kordavex-close-1"));
        // The last message speaks of the tournament's file only where that file failed as well.
        EXPECT_EQ(told.last().contains("could not be saved either"), !elsewhere) << told.last().toStdString();
        EXPECT_FALSE(evening.Tour().Closed);
        // Read before the disk is mended, so it shows what was saved while the disk was broken.
        const TournamentState saved = SavedTour(evening.state.TourPath).State;
        evening.MendDisk();
        if (elsewhere) {
            EXPECT_EQ(saved, TournamentState::Completed) << "the won final is saved at once";
        } else {
            // Once the disk has room, the exit saves what the refused save left unsaved.
            evening.prompts.WillAnswer(Answer::No);
            Trigger(evening.pool, "mnuExit");
            EXPECT_EQ(SavedTour(evening.state.TourPath).State, TournamentState::Completed);
        }
    }
}

TEST(FailedSecondWrite, NoCloseIsMadeWhileThePlayersHistoriesCantBeRead) {
    Evening evening;
    evening.Draw();
    evening.PlayToChampion();
    const QString players = evening.state.folders.PlayerPath();
    // The database is moved away and not damaged, so the same file can be put back later.
    ASSERT_TRUE(QFile::rename(players, players + ".away"));

    const ResultConfirmer confirmer;
    // Yes agrees to the close, Retry meets the missing database a second time, and Cancel gives
    // up. That makes the four messages below: the question, the failure twice and the advice.
    evening.prompts.WillAnswer({Answer::Yes, Answer::Retry, Answer::Cancel});
    evening.pool.PopMenu(bracket::ChampionSlot(evening.Tour()));

    const auto failure = BeginsWith("The player database " + QDir::toNativeSeparators(players) + " could not be read");
    EXPECT_THAT(evening.prompts.TakeTexts(),
                ElementsAre(Mentions("close the tournament?"), failure, failure,
                            "The tournament is not closed.  Right click the tournament champion's position to close "
                            "it once the player database can be read."));
    // The close must be absent both from the file and from the tour in memory, or the two would
    // disagree.
    EXPECT_FALSE(SavedTour(evening.state.TourPath).Closed);
    EXPECT_FALSE(evening.Tour().Closed);

    // With the database back, the champion's confirmation closes it and writes every history.
    ASSERT_TRUE(QFile::rename(players + ".away", players));
    evening.prompts.WillAnswer(Answer::Yes);
    evening.pool.PopMenu(bracket::ChampionSlot(evening.Tour()));
    EXPECT_TRUE(SavedTour(evening.state.TourPath).Closed);
    // A close that has gone through leaves none of its records behind for this database.
    EXPECT_THAT(bracket::CloseRecordsOf(players), IsEmpty());
}

} // namespace
} // namespace app
