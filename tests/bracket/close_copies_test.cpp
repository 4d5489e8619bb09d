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

using namespace bracket;

namespace {

void Open(PlayingHall& hall, const QString& path) {
    ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
    hall.prompts.TakeTexts();
}

QStringList RecordsOf(const PlayingHall& hall) {
    return CloseRecordsOf(hall.state.players.Path());
}

QString CutBeforeItsMark(PlayingHall& hall) {
    EXPECT_TRUE(SaveClosed(hall.state));
    const QString path = RecordsOf(hall).value(0);
    CloseRecord record = ReadCloseRecord(path).Record.value();
    record.Saved = false;
    EXPECT_FALSE(WriteCloseRecord(path, record).Failed);
    return path;
}

} // namespace

// Cut after its closed save; the closed file copied to a new name and the copy opened, the original in place.
TEST(CutClose, ACopyOfTheClosedFileOpenedWhileTheOriginalStays) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    const QString path = hall.SaveAs("Wednesday Open.tor"), copy = hall.DataPath("Wednesday Open 2.tor");
    CutBeforeItsMark(hall);
    ASSERT_TRUE(QFile::copy(path, copy));
    Open(hall, copy);
    EXPECT_EQ(CompleteResults(hall.state), 3);
    qInfo() << "told:" << hall.prompts.TakeTexts();
    EXPECT_THAT(RecordsOf(hall), IsEmpty());
    Open(hall, path);
    EXPECT_EQ(CompleteResults(hall.state), 0);
    qInfo() << "told at the original:" << hall.prompts.TakeTexts();
    for (const char* alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
}

// A record awaiting a file, and that file deleted by the operator; then another tournament closed.
TEST(CutClose, TheAwaitedFileDeleted) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    const QString path = hall.SaveAs("Wednesday Open.tor"), copy = hall.DataPath("Wednesday Open - Copy.tor");
    const QString other = hall.DataPath("Friday Ladies.tor");
    ASSERT_TRUE(QFile::copy(path, copy));
    TourRecord nextWeek = DecodeRecord<TourRecord>(BytesOf(path));
    nextWeek.DrawDay = nextWeek.DrawDay.Raw() == "20" ? "21" : "20";
    nextWeek.TourName = "Friday Ladies";
    WriteBytes(other, EncodeRecord(nextWeek));
    const QString record = CutBeforeItsMark(hall);
    const QString archive = hall.DataPath("Archive");
    ASSERT_TRUE(QDir().mkpath(archive));
    ASSERT_TRUE(QFile::rename(path, archive + "/Wednesday Open.tor"));
    Open(hall, copy);
    CompleteResults(hall.state);
    qInfo() << "told at awaiting:" << hall.prompts.TakeTexts();
    qInfo() << "awaits:" << ReadCloseRecord(record).Record.value().Awaits;
    ASSERT_TRUE(QFile::remove(copy));
    Open(hall, other);
    CompleteResults(hall.state);
    qInfo() << "told at other opening:" << hall.prompts.TakeTexts();
    qInfo() << "closing other:" << SaveClosed(hall.state) << hall.prompts.TakeTexts();
    RecordResults(hall.state);
    qInfo() << "after:" << hall.prompts.TakeTexts() << RecordsOf(hall);
    for (const char* alias : {"Ann", "Bob", "Cy"})
        qInfo() << alias << hall.HistoryOf(alias).size();
    Open(hall, archive + "/Wednesday Open.tor");
    qInfo() << "archive opened:" << CompleteResults(hall.state) << hall.prompts.TakeTexts() << RecordsOf(hall);
}

// A record that takes an earlier one's place, cut between its own closed save and the removal of the earlier
// record (with its mark or without), then the program opened again on the file in front, the earlier close's file
// where it now lies, or another event. Also: cut before its closed save, the earlier close's file opened.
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
            TourRecord nextWeek = DecodeRecord<TourRecord>(BytesOf(path));
            nextWeek.DrawDay = nextWeek.DrawDay.Raw() == "20" ? "21" : "20";
            nextWeek.TourName = "Friday Ladies";
            WriteBytes(other, EncodeRecord(nextWeek));
            const QByteArray before = BytesOf(copy);
            CutBeforeItsMark(hall);
            const QString archive = hall.DataPath("Archive");
            ASSERT_TRUE(QDir().mkpath(archive));
            const QString moved = archive + "/Wednesday Open.tor";
            ASSERT_TRUE(QFile::rename(path, moved));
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
            qInfo() << "written" << written << hall.prompts.TakeTexts() << RecordsOf(hall);
            // Whatever is left is settled as the operator is told: the copy closed, where its opening says that the
            // results wait for it.
            Open(hall, copy);
            CompleteResults(hall.state);
            const QStringList toldAtCopy = hall.prompts.TakeTexts();
            qInfo() << "copy opened:" << hall.Tour().Closed << toldAtCopy;
            if (!hall.Tour().Closed && toldAtCopy.join(" ").contains(" wait in ")) {
                qInfo() << "copy closed:" << SaveClosed(hall.state) << hall.prompts.TakeTexts();
                RecordResults(hall.state);
                qInfo() << hall.prompts.TakeTexts();
            }
            Open(hall, moved);
            CompleteResults(hall.state);
            qInfo() << "moved opened:" << hall.prompts.TakeTexts() << RecordsOf(hall);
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
    TourRecord nextWeek = DecodeRecord<TourRecord>(BytesOf(path));
    nextWeek.DrawDay = nextWeek.DrawDay.Raw() == "20" ? "21" : "20";
    nextWeek.TourName = "Friday Ladies";
    WriteBytes(other, EncodeRecord(nextWeek));
    const int bobAt = *PositionOfAlias(hall.Tour(), "Bob");
    const int bob = hall.Tour().RosterPlayerId[bobAt];
    ASSERT_TRUE(SaveClosed(hall.state));
    ASSERT_TRUE(hall.state.ChangePlayer(bob, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
    const QString archive = hall.DataPath("Archive");
    ASSERT_TRUE(QDir().mkpath(archive));
    const QString moved = archive + "/Wednesday Open.tor";
    ASSERT_TRUE(QFile::rename(path, moved));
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
