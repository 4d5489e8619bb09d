#include "bracket/close_record.h"
#include "bracket/histories.h"
#include "support/playing_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"

#include <QDir>
#include <QFile>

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
        TourRecord nextWeek = DecodeRecord<TourRecord>(BytesOf(path));
        nextWeek.DrawDay = nextWeek.DrawDay.Raw() == "20" ? "21" : "20";
        CutBeforeItsMark(hall);
        const QString archive = hall.DataPath("Archive");
        ASSERT_TRUE(QDir().mkpath(archive));
        const QString moved = archive + "/Wednesday Open.tor";
        ASSERT_TRUE(QFile::rename(path, moved));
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
    // to Tourney2026: either before the close saved it closed (renamed, never landed), or after (landed), with a copy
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
        const QString archive = hall.DataPath("Tourney2026");
        ASSERT_TRUE(QDir().mkpath(archive));
        const QString moved = archive + "/Wednesday Open.tor";
        if (run.File == Opened::RenamedNeverLanded)
            WriteBytes(path, open);
        ASSERT_TRUE(QFile::rename(path, moved));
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
