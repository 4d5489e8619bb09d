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
