#include "bracket/close_record.h"
#include "bracket/histories.h"
#include "bracket/identity.h"
#include "support/playing_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"
#include "tournament/tour_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace bracket;

namespace {

void Open(PlayingHall& hall, const QString& path) {
    ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
    hall.prompts.TakeTexts();
}

QStringList RecordsOf(const PlayingHall& hall) {
    return CloseRecordsOf(hall.state.players.Path());
}

/// A close killed after its file was saved closed and before its record said so. Gives the record's path.
QString CutBeforeItsMark(PlayingHall& hall) {
    EXPECT_TRUE(SaveClosed(hall.state));
    const QString path = RecordsOf(hall).value(0);
    CloseRecord record = ReadCloseRecord(path).Record.value();
    record.Saved = false;
    EXPECT_FALSE(WriteCloseRecord(path, record).Failed);
    return path;
}

/// Next week's event of the same players: the tournament that `path` holds, drawn a day apart and named `name`, or as
/// it is named when that is empty.
TourRecord NextWeek(const QString& path, const QString& name = {}) {
    TourRecord nextWeek = DecodeRecord<TourRecord>(BytesOf(path));
    nextWeek.DrawDay = nextWeek.DrawDay.Raw() == "20" ? "21" : "20";
    if (!name.isEmpty())
        nextWeek.TourName = name;
    return nextWeek;
}

/// Moves the file at `path` to the hall's folder Archive, where the operator keeps what is over. Gives its new path.
QString Archived(PlayingHall& hall, const QString& path) {
    const QString archive = hall.DataPath("Archive");
    EXPECT_TRUE(QDir().mkpath(archive));
    const QString moved = archive + '/' + QFileInfo(path).fileName();
    EXPECT_TRUE(QFile::rename(path, moved));
    return moved;
}

const QStringList Recorded{"The results of Wednesday Open were missing from 3 players' records.  They have now been "
                           "recorded."};

} // namespace

TEST(SettledClose, ALandedCloseWhoseFileWasMovedIsSettledWhereItNowLies) {
    // The close of "Wednesday Open" landed, and was cut before its record said so. Its file is then moved away and
    // something else opened: the record is decided only by the file of that close, wherever it lies, and until then
    // holds up every close. A copy of its file from before the close, or next week's event saved at its old path,
    // tells nothing of it.
    enum class After { CopyFromBeforeTheCloseOpened, NextEventAtItsPath };
    for (const After after : {After::CopyFromBeforeTheCloseOpened, After::NextEventAtItsPath}) {
        SCOPED_TRACE(static_cast<int>(after));
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
        hall.PlayToChampion();
        const QString path = hall.SaveAs("Wednesday Open.tor"), copy = hall.DataPath("Wednesday Open - Copy.tor");
        ASSERT_TRUE(QFile::copy(path, copy));
        const TourRecord nextWeek = NextWeek(path);
        CutBeforeItsMark(hall);
        const QString moved = Archived(hall, path);
        if (after == After::CopyFromBeforeTheCloseOpened) {
            Open(hall, copy);
            CompleteResults(hall.state);
            EXPECT_THAT(RecordsOf(hall), SizeIs(1)) << "the copy never closed, and tells nothing of the close";
            hall.prompts.TakeTexts();
        } else {
            WriteBytes(path, EncodeRecord(nextWeek));
        }

        Open(hall, moved);

        EXPECT_EQ(CompleteResults(hall.state), 3);
        EXPECT_THAT(RecordsOf(hall), IsEmpty());
        for (const char* alias : {"Ann", "Bob", "Cy"})
            EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
    }
}

TEST(SettledClose, AFileFromBeforeACloseThatCantBeToldTakesItsPlaceWhenClosedWithItsVeryEntries) {
    // "Wednesday Open" is cut at its close, its record not yet saying that its file was saved, and that file is moved
    // to the Archive: either before the close saved it closed (renamed, never landed), or after (landed), with a copy
    // from before the close opened then. The open file tells nothing of the close, and its opening says so once; its
    // own close, with the very same entries, takes the record's place. The close that takes it over is cut too: before
    // its own closed save, it never happened, and the record stands; once saved, the record goes and its entries are
    // written once.
    enum class Opened { RenamedNeverLanded, CopyOfALandedClose, CopyWithAnotherResult };
    enum class Cut { None, BeforeItsClosedSave, BeforeItsMark };
    struct Case {
        Opened File;
        Cut At;
    };
    for (const Case run :
         {Case{Opened::RenamedNeverLanded, Cut::None}, Case{Opened::CopyOfALandedClose, Cut::None},
          Case{Opened::CopyWithAnotherResult, Cut::None}, Case{Opened::RenamedNeverLanded, Cut::BeforeItsClosedSave},
          Case{Opened::CopyOfALandedClose, Cut::BeforeItsMark}}) {
        SCOPED_TRACE(QString("opened %1, cut %2").arg(int(run.File)).arg(int(run.At)).toStdString());
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
        hall.PlayToChampion();
        const QString path = hall.SaveAs("Wednesday Open.tor"), copy = hall.DataPath("Wednesday Open - Copy.tor");
        ASSERT_TRUE(QFile::copy(path, copy));
        const QByteArray open = BytesOf(path);
        const QString record = CutBeforeItsMark(hall);
        if (run.File == Opened::RenamedNeverLanded)
            WriteBytes(path, open);
        const QString moved = Archived(hall, path);
        if (run.File == Opened::CopyWithAnotherResult) {
            CloseRecord differs = ReadCloseRecord(record).Record.value();
            differs.Players.front().Entry.Prize += 5;
            ASSERT_FALSE(WriteCloseRecord(record, differs).Failed);
        }
        const QString opened = run.File == Opened::RenamedNeverLanded ? moved : copy;
        const QByteArray players = BytesOf(hall.state.players.Path());
        Open(hall, opened);

        EXPECT_EQ(CompleteResults(hall.state), 0);

        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(AllOf(
                        BeginsWith("The results of Wednesday Open wait in " + QDir::toNativeSeparators(record) + ": "),
                        Mentions("They are recorded when this tournament is closed with the same results"))));
        EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
        EXPECT_THAT(RecordsOf(hall), ElementsAre(record));
        // Opened again, after a save that wrote its own name into it, it is still the file that the record awaits.
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        Open(hall, opened);
        CompleteResults(hall.state);
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("The results of Wednesday Open wait in")));

        const bool closed = SaveClosed(hall.state);

        if (run.File == Opened::CopyWithAnotherResult) {
            EXPECT_FALSE(closed);
            EXPECT_THAT(hall.prompts.TakeTexts(),
                        ElementsAre(BeginsWith("The tournament is not closed: its results differ from those of "
                                               "Wednesday Open that " +
                                               QDir::toNativeSeparators(record) + " holds")));
            EXPECT_FALSE(hall.Tour().Closed);
            EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
            EXPECT_THAT(RecordsOf(hall), ElementsAre(record));
            // The landed close, opened where it now lies, is finished from its record.
            Open(hall, moved);
            EXPECT_EQ(CompleteResults(hall.state), 3);
        } else {
            ASSERT_TRUE(closed);
            EXPECT_THAT(RecordsOf(hall), SizeIs(2)) << "the earlier record goes only once this close has landed";
            if (run.At == Cut::None) {
                RecordResults(hall.state);
            } else {
                const QString taking = RecordsOf(hall).back();
                CloseRecord over = ReadCloseRecord(taking).Record.value();
                over.Saved = false;
                ASSERT_FALSE(WriteCloseRecord(taking, over).Failed);
                if (run.At == Cut::BeforeItsClosedSave) {
                    TourRecord stillOpen = DecodeRecord<TourRecord>(BytesOf(opened));
                    stillOpen.Closed = false;
                    WriteBytes(opened, EncodeRecord(stillOpen));
                }
                tournament::LoadTour(hall.state);
                CompleteResults(hall.state);
            }
            const QStringList told = hall.prompts.TakeTexts();
            if (run.At == Cut::None) {
                EXPECT_THAT(told, IsEmpty());
            } else if (run.At == Cut::BeforeItsMark) {
                EXPECT_THAT(told, ElementsAre("The results of Wednesday Open were missing from 3 players' records.  "
                                              "They have now been recorded."));
            } else {
                EXPECT_THAT(told, ElementsAre(BeginsWith("The results of Wednesday Open have not been recorded")));
                // That close never happened: the tournament waits, open, to be closed again.
                EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
                EXPECT_THAT(RecordsOf(hall), ElementsAre(record));
                Open(hall, opened);
                CompleteResults(hall.state);
                hall.prompts.TakeTexts();
                ASSERT_TRUE(SaveClosed(hall.state));
                RecordResults(hall.state);
            }
        }
        EXPECT_THAT(RecordsOf(hall), IsEmpty());
        if (run.File == Opened::CopyOfALandedClose) {
            // The landed close, opened where it now lies, has nothing left to write.
            Open(hall, moved);
            EXPECT_EQ(CompleteResults(hall.state), 0);
            EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        }
        for (const char* alias : {"Ann", "Bob", "Cy"}) {
            ASSERT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
            EXPECT_EQ(hall.HistoryOf(alias).front().Tournament.Trimmed(), "Wednesday...") << alias;
        }
    }
}

// Cut after its closed save; the closed file copied to a new name and the copy opened, the original in place: the
// copy finishes it, and the original has nothing left to write.
TEST(CutClose, ACopyOfTheClosedFileOpenedWhileTheOriginalStays) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    const QString path = hall.SaveAs("Wednesday Open.tor"), copy = hall.DataPath("Wednesday Open 2.tor");
    CutBeforeItsMark(hall);
    ASSERT_TRUE(QFile::copy(path, copy));
    Open(hall, copy);
    EXPECT_EQ(CompleteResults(hall.state), 3);
    EXPECT_EQ(hall.prompts.TakeTexts(), Recorded);
    EXPECT_THAT(RecordsOf(hall), IsEmpty());
    Open(hall, path);
    EXPECT_EQ(CompleteResults(hall.state), 0);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    for (const char* alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
}

// A record awaiting a copy from before its close, and that copy deleted by the operator: the record holds up the close
// of another event, which stays open, until its landed file is opened where it now lies.
TEST(CutClose, TheAwaitedFileDeleted) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    const QString path = hall.SaveAs("Wednesday Open.tor"), copy = hall.DataPath("Wednesday Open - Copy.tor");
    const QString other = hall.DataPath("Friday Ladies.tor");
    ASSERT_TRUE(QFile::copy(path, copy));
    WriteBytes(other, EncodeRecord(NextWeek(path, "Friday Ladies")));
    const QString record = CutBeforeItsMark(hall);
    const QString moved = Archived(hall, path);
    const QString shown = QDir::toNativeSeparators(record);
    Open(hall, copy);
    CompleteResults(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("The results of Wednesday Open wait in " + shown)));
    EXPECT_EQ(QFileInfo(ReadCloseRecord(record).Record.value().Awaits), QFileInfo(copy));
    ASSERT_TRUE(QFile::remove(copy));
    const auto undecided = BeginsWith("The results of Wednesday Open have not been recorded in the players' records: " +
                                      QDir::toNativeSeparators(path) + " is no longer there");
    Open(hall, other);
    CompleteResults(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(undecided));

    EXPECT_FALSE(SaveClosed(hall.state));

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(AllOf(undecided, Mentions("The tournament is not closed, since an earlier close has to be "
                                                      "settled first."))));
    EXPECT_FALSE(hall.Tour().Closed);
    EXPECT_FALSE(tournament::ReadTourFile(other).Tour->Closed);
    EXPECT_THAT(RecordsOf(hall), ElementsAre(record));
    for (const char* alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(hall.HistoryOf(alias), IsEmpty()) << alias;
    // Its landed file opened where it now lies settles it, and the other event closes then.
    Open(hall, moved);
    EXPECT_EQ(CompleteResults(hall.state), 3);
    EXPECT_EQ(hall.prompts.TakeTexts(), Recorded);
    EXPECT_THAT(RecordsOf(hall), IsEmpty());
    Open(hall, other);
    ASSERT_TRUE(SaveClosed(hall.state));
    RecordResults(hall.state);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    for (const char* alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(2)) << alias;
}

// A record that takes an earlier one's place, cut between its own closed save and the removal of the earlier
// record (with its mark or without), then the program opened again on the file in front, the earlier close's file
// where it now lies, or another event. Also: cut before its closed save. Whatever is left is settled as the operator
// is told: the copy closed, where its opening says that the results wait for it.
TEST(CutClose, ASupersedingRecordCutBeforeTheEarlierGoes) {
    enum class Cut { AfterItsMark, BeforeItsMark, BeforeItsClosedSave };
    enum class Reopen { InFront, Moved, Other };
    for (const Cut cut : {Cut::AfterItsMark, Cut::BeforeItsMark, Cut::BeforeItsClosedSave}) {
        for (const Reopen reopen : {Reopen::InFront, Reopen::Moved, Reopen::Other}) {
            SCOPED_TRACE(QString("cut %1 reopen %2").arg(int(cut)).arg(int(reopen)).toStdString());
            PlayingHall hall;
            hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
            hall.PlayToChampion();
            const QString path = hall.SaveAs("Wednesday Open.tor"), copy = hall.DataPath("Wednesday Open - Copy.tor");
            const QString other = hall.DataPath("Friday Ladies.tor");
            ASSERT_TRUE(QFile::copy(path, copy));
            WriteBytes(other, EncodeRecord(NextWeek(path, "Friday Ladies")));
            const QByteArray before = BytesOf(copy);
            const QString earlier = CutBeforeItsMark(hall);
            const QString moved = Archived(hall, path);
            Open(hall, copy);
            CompleteResults(hall.state);
            hall.prompts.TakeTexts();
            ASSERT_TRUE(SaveClosed(hall.state));
            hall.prompts.TakeTexts();
            const QStringList records = RecordsOf(hall);
            ASSERT_THAT(records, SizeIs(2));
            if (cut != Cut::AfterItsMark) {
                CloseRecord over = ReadCloseRecord(records.back()).Record.value();
                over.Saved = false;
                ASSERT_FALSE(WriteCloseRecord(records.back(), over).Failed);
            }
            if (cut == Cut::BeforeItsClosedSave)
                WriteBytes(copy, before);
            Open(hall, reopen == Reopen::InFront ? copy : reopen == Reopen::Moved ? moved : other);

            const int written = CompleteResults(hall.state);

            // Only a close that never landed leaves the earlier record standing, settled where its file lies.
            const bool stands = cut == Cut::BeforeItsClosedSave && reopen != Reopen::Moved;
            EXPECT_EQ(written, stands ? 0 : 3);
            const QStringList told = hall.prompts.TakeTexts();
            if (!stands) {
                EXPECT_EQ(told, Recorded);
            } else if (reopen == Reopen::InFront) {
                EXPECT_THAT(told, ElementsAre(BeginsWith("The results of Wednesday Open wait in")));
            } else {
                EXPECT_THAT(told, ElementsAre(BeginsWith("The results of Wednesday Open have not been recorded")));
            }
            EXPECT_EQ(RecordsOf(hall), stands ? QStringList{earlier} : QStringList{});
            Open(hall, copy);
            CompleteResults(hall.state);
            EXPECT_EQ(hall.Tour().Closed, cut != Cut::BeforeItsClosedSave);
            if (stands) {
                EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("The results of Wednesday Open wait in")));
                ASSERT_TRUE(SaveClosed(hall.state));
                RecordResults(hall.state);
            }
            EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
            Open(hall, moved);
            EXPECT_EQ(CompleteResults(hall.state), 0);
            EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
            EXPECT_THAT(RecordsOf(hall), IsEmpty());
            for (const char* alias : {"Ann", "Bob", "Cy"})
                EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
        }
    }
}

// A landed close whose file was moved away, finished while another event is in front, keeps a line apart: the
// decision is to be in the tournament's file at once, or the failure told.
TEST(CutClose, ADecisionOfAFinishWhileTheClosedFileLiesElsewhere) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    const QString path = hall.SaveAs("Wednesday Open.tor"), other = hall.DataPath("Friday Ladies.tor");
    WriteBytes(other, EncodeRecord(NextWeek(path, "Friday Ladies")));
    const int bobAt = *PositionOfAlias(hall.Tour(), "Bob");
    const int bob = hall.Tour().RosterPlayerId[bobAt];
    ASSERT_TRUE(SaveClosed(hall.state));
    ASSERT_TRUE(hall.state.ChangePlayer(bob, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
    const QString moved = Archived(hall, path);
    ASSERT_EQ(tournament::OpenTour(hall.state, other), tournament::Opening::Opened);
    hall.prompts.TakeTexts();
    EXPECT_EQ(CompleteResults(hall.state), 2);
    // The file is not where the close left it: the operator learns that it does not keep the decision yet, and the
    // file takes it when it is opened where it lies.
    EXPECT_THAT(hall.prompts.TakeTexts(), Contains(Mentions("can't keep which lines are apart yet")));
    EXPECT_FALSE(IsKeptApart(tournament::ReadTourFile(moved).Tour.value(), bobAt));
    ASSERT_EQ(tournament::OpenTour(hall.state, moved), tournament::Opening::Opened);
    CompleteResults(hall.state);
    EXPECT_TRUE(IsKeptApart(tournament::ReadTourFile(moved).Tour.value(), bobAt)) << "the decision is in the file";
}
