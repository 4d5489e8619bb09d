/*
 * Checks what opening a tournament does to the open record, the file on disk, the player database
 * and the messages told. A case typically sets up a TestHall, puts a whole, edited or damaged
 * record on disk, calls OpenTour or LoadTour, and then compares hall.Tour(), the bytes of the
 * files and the texts taken from hall.prompts. Taking the texts also forgets them, so a case takes
 * them after one step before it can judge the next. Roster lines and player Id#s both count from
 * 1, and the record of Id# n is the nth in the player file. CutShortHall is the shared start for
 * the cases in which that file has lost its last players.
 */
#include "base/files.h"
#include "core/version_mark.h"
#include "support/odd_files.h"
#include "support/test_hall.h"
#include "tournament/line_decisions.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/start_up.h"
#include "tournament/tour_file.h"

#include <QElapsedTimer>
#include <QLocale>

#include <cmath>

using namespace tournament;
using namespace std::chrono_literals;

namespace {

/// Writes the open tournament, changed by `edit`, to a file and opens that.
Opening OpenEdited(TestHall& hall, const std::function<void(TourRecord&)>& edit) {
    // Edits a copy, so the open tournament stays as it is until OpenTour replaces it. Once the
    // file has opened, hall.Tour() is the edited record, so a second call in the same hall builds
    // on what the first one left. RecordScores goes off before `edit` runs, so that an edit can
    // still turn it on.
    TourRecord tour = hall.Tour();
    tour.RecordScores = false;
    edit(tour);
    WriteBytes(hall.DataPath("edited.tor"), EncodeRecord(tour));
    return OpenTour(hall.state, hall.DataPath("edited.tor"));
}

/// What the database editor does to a record whose alias the operator changes.
void Rename(TestHall& hall, int id, const QString& alias) {
    // Alias and mark must change together. Loading takes a different alias without the mark for
    // another player's record, as the rows with Mark 0 further down show, and then the line would
    // be kept apart instead of renamed.
    hall.state.ChangePlayer(id, [&](PlayerRecord& player) {
        player.Alias = alias;
        player.AliasChanged = true;
    });
}

// Gives the aliases in the order of RosterPositions and trimmed, so that they compare with plain
// literals. It reads the open tournament, not the file, and so shows the names after any renaming
// that the opening did.
QStringList RosterOf(TestHall& hall) {
    QStringList roster;
    for (const int position : RosterPositions(hall.Tour()))
        roster << hall.Tour().RosterAlias[position].Trimmed();
    return roster;
}

} // namespace

// Compares whole encoded records rather than single fields, so a value left over anywhere in the
// record fails the test. The open table and the minutes per game outlast LoadTour only while a
// simulation is set.
TEST(Loading, NewTournamentKeepsNothingOfTheLastButTheSimulatorsChoices) {
    TestHall hall;
    const QByteArray fresh = EncodeRecord(hall.Tour());
    hall.Tour().RosterNumbers(TourRecord::FinalPlace, 0) = PlacesRecorded;
    hall.Tour().TableOpen[3] = true;

    // With a simulation set, table 3 stays open from the old record, while the 110 minutes come
    // from the simulation itself.
    hall.state.simulation = Simulation{.MinutesPerGame = 110};
    LoadTour(hall.state);
    EXPECT_TRUE(hall.Tour().TableOpen[3]);
    EXPECT_EQ(hall.Tour().MinutesPerGame, 110);

    // Without a simulation the same call must also close table 3 and drop the 110 minutes, which
    // brings back the bytes taken at the start.
    hall.state.simulation.reset();
    LoadTour(hall.state);
    EXPECT_EQ(EncodeRecord(hall.Tour()), fresh);
}

// Time between saving and opening must not count. Clock 0 runs 6 hours before the save and comes
// back at 6 * 3600 = 21600 seconds, although another 24 hours pass before the opening. Clock 1
// starts at the moment of the save and comes back as 1, not 0, which keeps it apart from clock 2,
// which never ran and has no value.
TEST(Loading, ClocksGoOnFromWhereTheyWereSaved) {
    TestHall hall;
    hall.state.clocks.Start(0);
    hall.clock.Advance(6h); // past midnight
    hall.state.clocks.Start(1);
    const QString path = hall.SaveAs();
    hall.clock.Advance(24h);

    ASSERT_EQ(OpenTour(hall.state, path), Opening::Opened);

    EXPECT_EQ(hall.state.clocks.Seconds(0), 6 * 3600);
    EXPECT_EQ(hall.state.clocks.Seconds(1), 1);
    EXPECT_EQ(hall.state.clocks.Seconds(2), std::nullopt);
}

// A failed opening must leave no trace in the open tournament, so its encoded record is compared
// with the bytes saved at the start after all the failures have been tried on it.
TEST(Loading, WhatIsNoTournamentLeavesTheOpenOneUntouched) {
    TestHall hall;
    const QByteArray open = BytesOf(hall.SaveAs());

    // The three contents fail in different ways: too short, longer than a record but filled with
    // one letter, and exactly as long as a record but all zeros. The last shows that the right
    // length alone does not make a tournament.
    for (const QByteArray& bytes : {open.left(8640), QByteArray(30000, 'x'), QByteArray(open.size(), '\0')}) {
        WriteBytes(hall.DataPath("bad.tor"), bytes);
        EXPECT_EQ(OpenTour(hall.state, hall.DataPath("bad.tor")), Opening::Failed);
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("is not a tournament file")));
    }
    // A hole as a damaged disk leaves it is no tournament either, and stays where it is, with no copy.
    MakeSparseFile(hall.DataPath("hole.tor"), FortyGiB);
    EXPECT_EQ(OpenTour(hall.state, hall.DataPath("hole.tor")), Opening::Failed);
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("is not a tournament file")));
    EXPECT_EQ(QFileInfo(hall.DataPath("hole.tor")).size(), FortyGiB);
    EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"hole*"}), ElementsAre("hole.tor"));
    // A file that isn't there is reported as an error, not as a prompt about its content, hence
    // TakeErrors instead of TakeTexts.
    EXPECT_EQ(OpenTour(hall.state, hall.DataPath("missing.tor")), Opening::Failed);
    EXPECT_THAT(hall.TakeErrors(), SizeIs(1));
    EXPECT_EQ(EncodeRecord(hall.Tour()), open);

    // The shortest file that opens: 8640 bytes were refused above, and one byte more is enough.
    // This comes last because it replaces the open tournament, which the line before still
    // compares.
    WriteBytes(hall.DataPath("short.tor"), open.left(8641));
    EXPECT_EQ(OpenTour(hall.state, hall.DataPath("short.tor")), Opening::Opened);
}

// A record is 25,696 bytes long. A file of another length still opens, but saving it writes just a
// record's length, so its old bytes must be in a copy before that. Each case goes through opening,
// saving and opening again, and ends with a file that has nothing left to tell.
TEST(Loading, AFileOfAnotherLengthIsKeptAsItWasBeforeASaveWritesItAnew) {
    TestHall hall;
    hall.Register({"Ann", "Bob", "Cy"});
    const QByteArray record = BytesOf(hall.SaveAs());
    const QString path = hall.DataPath("odd.tor");
    // Bytes is what gets written and Size is how long the file must then be: 25,696 + 4 = 25,700
    // and 25,696 + 4000 = 29,696. Only the last row has a Size beyond its Bytes, and the file is
    // stretched to it without writing the rest.
    const struct {
        const char* What;
        QByteArray Bytes;
        qint64 Size;
    } cases[] = {
        {"a line end too many", record + "\r\n\r\n", 25700},
        {"a block of a disk too many", record + QByteArray(4000, '\xAA'), 29696},
        {"cut short after its slot names", record.left(20000), 20000},
        {"a hole of many gigabytes after it", record, FortyGiB},
    };
    for (const auto& [what, bytes, size] : cases) {
        SCOPED_TRACE(what);
        WriteBytes(path, bytes);
        if (size > bytes.size()) {
            ASSERT_TRUE(QFile::resize(path, size));
        }
        // Guards the table itself: if the record's length ever changes, the sizes written out in
        // the rows stop matching, and the test ends here rather than at a puzzling message.
        ASSERT_EQ(QFileInfo(path).size(), size);
        const QString kept = hall.DataPath("odd-kept-1.tor");

        // Opened twice, it is told each time, with the one copy.
        for (int opening = 1; opening <= (size < FortyGiB ? 2 : 1); ++opening) {
            // The expected copy is named odd-kept-1 at the second opening too, so an equal copy is
            // used again and no second one piles up. The forty gigabyte row opens only once.
            ASSERT_EQ(OpenTour(hall.state, path), Opening::Opened);
            EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(AllOf(Mentions(QDir::toNativeSeparators(path)),
                                                                    Mentions(QLocale(QLocale::English).toString(size)),
                                                                    Mentions(QDir::toNativeSeparators(kept)))));
        }
        // The size is checked apart from the content, because only the first bytes.size() bytes
        // are read back. Reading the whole copy would mean forty gigabytes in the last row.
        EXPECT_EQ(QFileInfo(kept).size(), size);
        EXPECT_EQ(ReadFile(kept, bytes.size()).Bytes, bytes);
        EXPECT_EQ(RosterOf(hall), QStringList({"Ann", "Bob", "Cy"}));
        EXPECT_FALSE(hall.state.TourIsOnDisk()) << "auto-save, Save or leaving it writes it anew";

        // The save brings the file to a record's length and must leave the copy alone. That is why
        // the opening after it has no message.
        ASSERT_TRUE(SaveTour(hall.state));
        EXPECT_EQ(BytesOf(path), EncodeRecord(hall.Tour()));
        EXPECT_EQ(QFileInfo(kept).size(), size);
        ASSERT_EQ(OpenTour(hall.state, path), Opening::Opened);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        // Frees the name odd-kept-1.tor, which the next row expects for its own copy.
        QFile::remove(kept);
    }
}

// The tournament takes its name from the file, and a character that the record can't store becomes
// a question mark. The file keeps its own name on disk; only the name inside the record differs.
TEST(Loading, AFileWhoseNameTheRecordCantHoldOpensWithAWordOnTheNameThatItKeeps) {
    const QString told = "The name of the file %1 holds the character %2, which can't be stored: the tournament is "
                         "shown and kept as \"%3\".";
    const struct {
        QString File, Told, Kept;
    } cases[] = {
        {"\u03a9mega Cup.tor", told.arg("\u03a9mega Cup.tor", "\u03a9", "?mega Cup"), "?mega Cup"},
        {"Cup \U0001F3B1 night.tor", told.arg("Cup \U0001F3B1 night.tor", "\U0001F3B1", "Cup ? night"), "Cup ? night"},
        {"\u00c9t\u00e9 Cup.tor", {}, "\u00c9t\u00e9 Cup"},
    };
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    const QByteArray record = BytesOf(hall.SaveAs());
    for (const auto& [file, expected, kept] : cases) {
        SCOPED_TRACE(file.toStdString());
        const QString path = hall.DataPath(file);
        WriteBytes(path, record);

        ASSERT_EQ(OpenTour(hall.state, path), Opening::Opened);
        // Compares the complete list of texts, so a name that can be stored must give no message
        // and the others exactly one.
        EXPECT_EQ(hall.prompts.TakeTexts(), expected.isEmpty() ? QStringList() : QStringList{expected});
        EXPECT_EQ(hall.Tour().TourName.Trimmed(), kept);
        // A save writes only what changed since the opening, and with it the name as it is shown.
        hall.Tour().PublicNote = "renamed";
        ASSERT_TRUE(SaveTour(hall.state));
        EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(path)).TourName.Trimmed(), kept);
        EXPECT_EQ(RosterOf(hall), QStringList({"Ann", "Bob"}));
    }
}

// Opening a pipe could block for as long as nobody writes to it, which would freeze the program.
// It must count as a failed opening that names the path and leaves the open tournament as it was.
// The pipe object is held in a local so that it lives through the opening.
TEST(Loading, APipeInTheTournamentsPlaceIsReportedAndNotWaitedOn) {
    TestHall hall;
    const QByteArray open = BytesOf(hall.SaveAs());
    const Pipe pipe(hall.DataPath("pipe.tor"));
    QElapsedTimer answered;
    answered.start();

    EXPECT_EQ(OpenTour(hall.state, hall.DataPath("pipe.tor")), Opening::Failed);

    // Half of PipePatience is the limit, so an opening that sits out the full wait fails here even
    // though it returns the right result.
    EXPECT_LT(answered.elapsed(), PipePatience.count() / 2);
    EXPECT_THAT(hall.TakeErrors(), ElementsAre(Mentions(QDir::toNativeSeparators(hall.DataPath("pipe.tor")))));
    EXPECT_EQ(EncodeRecord(hall.Tour()), open);
}

// Several fields are damaged in one file, since each must be put right without stopping the
// others. What "not set" means differs by field: the same NaN becomes NotSet in the entry fee but
// 0 in the added money. Racing by handicap falls back to racing by round here, where there is no
// handicap table.
TEST(Loading, ImpossibleValuesCountAsNotSet) {
    TestHall hall;
    OpenEdited(hall, [](TourRecord& tour) {
        tour.EntryFee = tour.AddedMoney = std::nan("");
        tour.Game = GameCode{9};
        tour.Handicap = HandicapMode::Handicapped;
        tour.SetRacing(RaceMode::ByHandicap);
    });
    EXPECT_EQ(hall.Tour().EntryFee, NotSet);
    EXPECT_EQ(hall.Tour().AddedMoney, 0);
    EXPECT_EQ(hall.Tour().Game, GameCode::NotChosen);
    EXPECT_EQ(hall.Tour().HandicapTable, NoHandicapTable);
    EXPECT_EQ(hall.Tour().Racing(), RaceMode::ByRound);
}

// One bad value must not keep a tournament from opening. Depending on the field, a value out of
// range goes to the nearest limit (race 40 becomes 25, race 0 becomes 1), to zero (green fee -20)
// or to NotSet (entry fee 12000). Rows with values that stay as they are, such as a green fee of
// 9999, guard against limits that are too tight. For added money the refused value is 64 * 2 *
// 9999 + 1 = 1,279,873.
TEST(Loading, ValuesOutsideWhatTheirBoxesTakeAreBroughtBack) {
    const struct {
        const char* What;
        std::function<void(TourRecord&)> Damage;
        // Gives every field as a double, so that one comparison serves money and whole numbers
        // alike.
        std::function<double(const TourRecord&)> Read;
        double Becomes;
    } cases[] = {
        {"prize 150 %", [](TourRecord& t) { t.PrizePercent = 150; }, [](auto& t) { return t.PrizePercent; }, 100},
        {"entry fee 12000", [](TourRecord& t) { t.EntryFee = 12000; }, [](auto& t) { return t.EntryFee; }, NotSet},
        {"green fee -20", [](TourRecord& t) { t.GreenFee = -20; }, [](auto& t) { return t.GreenFee; }, 0},
        {"pro fee NaN", [](TourRecord& t) { t.ProExtraFee = std::nan(""); }, [](auto& t) { return t.ProExtraFee; }, 0},
        {"added -100", [](TourRecord& t) { t.AddedMoney = -100; }, [](auto& t) { return t.AddedMoney; }, 0},
        {"unmatched bar 128000", [](TourRecord& t) { t.AddedMoney = 128000; }, [](auto& t) { return t.AddedMoney; },
         128000},
        {"added past any match", [](TourRecord& t) { t.AddedMoney = 64 * 2 * 9999 + 1; },
         [](auto& t) { return t.AddedMoney; }, 0},
        {"added infinite", [](TourRecord& t) { t.AddedMoney = INFINITY; }, [](auto& t) { return t.AddedMoney; }, 0},
        {"tickets drawn 0", [](TourRecord& t) { t.TicketsToDraw = 0; },
         [](auto& t) { return static_cast<double>(t.TicketsToDraw); }, 1},
        {"tickets drawn -7", [](TourRecord& t) { t.TicketsToDraw = -7; },
         [](auto& t) { return static_cast<double>(t.TicketsToDraw); }, 1},
        {"tickets drawn not set", [](TourRecord& t) { t.TicketsToDraw = NotSet; },
         [](auto& t) { return static_cast<double>(t.TicketsToDraw); }, NotSet},
        {"tickets drawn 100", [](TourRecord& t) { t.TicketsToDraw = 100; },
         [](auto& t) { return static_cast<double>(t.TicketsToDraw); }, NotSet},
        {"matched bar 150000",
         [](TourRecord& t) {
             t.BarMatch = BarMatchOn;
             t.AddedMoney = 150000;
         },
         [](auto& t) { return t.AddedMoney; }, 150000},
        {"ticket -5", [](TourRecord& t) { t.TicketCost = -5; }, [](auto& t) { return t.TicketCost; }, 0},
        {"pot 200000", [](TourRecord& t) { t.StartingPot = 200000; }, [](auto& t) { return t.StartingPot; }, NotSet},
        {"allotment 0", [](TourRecord& t) { t.CalcuttaAllotment = 0; }, [](auto& t) { return t.CalcuttaAllotment; },
         100},
        {"wager -50", [](TourRecord& t) { t.RosterCalcuttaAmount[3] = -50; },
         [](auto& t) { return t.RosterCalcuttaAmount[3]; }, 0},
        {"race 0", [](TourRecord& t) { t.RaceTable[2] = 0; },
         [](auto& t) { return static_cast<double>(t.RaceTable[2]); }, 1},
        {"race 40", [](TourRecord& t) { t.RaceTable[6] = 40; },
         [](auto& t) { return static_cast<double>(t.RaceTable[6]); }, 25},
        {"fee in range", [](TourRecord& t) { t.GreenFee = 9999; }, [](auto& t) { return t.GreenFee; }, 9999},
    };
    TestHall hall;
    // The hall is shared, so each row damages the tournament that the row before it opened, not a
    // fresh one. What a row sets besides the value it checks, such as BarMatch, can carry over
    // into the rows below it.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        ASSERT_EQ(OpenEdited(hall, expected.Damage), Opening::Opened);
        EXPECT_EQ(expected.Read(hall.Tour()), expected.Becomes);
    }
}

// The revision mark decides three things separately: what it is upgraded to, how losers drop, and
// whether the 64 bracket applies. The rows stand on both sides of each change: .D loses its green
// fee and .E keeps it, .J still has Bracket64 and .K has not, and .N and .O differ in the order of
// losers. A mark without the leading dot, or an empty one, is treated like .D, even "xN", whose
// letter alone would suggest a later revision.
TEST(Loading, OlderRevisionsAreUpgradedAndKeepTheirLosersOrder) {
    const struct {
        QString Mark, Becomes;
        LoserOrder Order;
        bool Bracket64, KeepsGreenFee;
    } cases[] = {
        {".D", ".F", LoserOrder::Oldest, true, false}, {".E", ".F", LoserOrder::Oldest, true, true},
        {".J", ".J", LoserOrder::Oldest, true, true},  {".K", ".K", LoserOrder::Oldest, false, true},
        {".N", ".N", LoserOrder::RevL, false, true},   {".O", ".O", LoserOrder::RevO, false, true},
        {"xN", ".F", LoserOrder::Oldest, true, false}, {"", ".F", LoserOrder::Oldest, true, false},
    };
    TestHall hall;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Mark.toStdString());
        OpenEdited(hall, [&](TourRecord& tour) {
            tour.FormatRevision = expected.Mark;
            // Set again for each row, because a row that clears the fee leaves the shared hall
            // without it.
            tour.GreenFee = 5;
        });
        EXPECT_EQ(hall.Tour().FormatRevision.Raw(), expected.Becomes);
        EXPECT_EQ(hall.state.loserOrder, expected.Order);
        EXPECT_EQ(hall.state.Bracket64(), expected.Bracket64);
        EXPECT_EQ(hall.Tour().GreenFee == 5, expected.KeepsGreenFee);
    }
}

// Saves and opens again after the first opening and asks for the same answers twice. If the order
// came from the damaged mark but the file were saved with a repaired one, the losers could drop
// one way before the save and another way after it.
TEST(Loading, ADamagedMarkGivesTheLosersOrderThatTheFileKeepsOnceSaved) {
    // The mark that the upgrade writes decides every later opening: the losers must drop as they will then.
    for (const QString mark : {"xN", "xV", " V", "", ".a", ".~"}) {
        SCOPED_TRACE(mark.toStdString());
        TestHall hall;
        OpenEdited(hall, [&](TourRecord& tour) { tour.FormatRevision = mark; });
        const LoserOrder first = hall.state.loserOrder;
        const bool bracket64 = hall.state.Bracket64();
        const QString path = hall.SaveAs("marked.tor");
        hall.prompts.TakeTexts();
        ASSERT_EQ(OpenTour(hall.state, path), Opening::Opened);
        EXPECT_EQ(hall.state.loserOrder, first);
        EXPECT_EQ(hall.state.Bracket64(), bracket64);
    }
}

// Opening changes only the record in memory and keeps a copy of the file; the file itself is
// rewritten at the next save. Each row goes through that whole path: one message that names file,
// reason and copy, then an untouched file, then a save, then an opening in silence.
TEST(Loading, AFileThatAnUpgradeChangesOrWithADamagedMarkOrPayoutTableIsKeptAsItWasAndToldOnce) {
    constexpr int Length = RecordSize<TourRecord>;
    // The length is given because a plain string literal ends at its first NUL and would make an
    // empty array, which would remove the mark's two bytes instead of overwriting them.
    const QByteArray NoMark("\0\0", 2);
    const struct {
        const char* What;
        QByteArray Mark;
        // Bytes taken off the end if negative, or added if positive. With -236 the file ends at
        // 25,696 - 236 = 25,460, before the mark at offset 25,467, so the mark put in there is cut
        // off again.
        int Cut;
        const char* Told;
        // True asks that both the green fee and the Calcutta split come through; false asks only
        // that they do not both come through.
        bool KeepsValues;
        // Does nothing by default, so that only the rows about the payout table need to give it.
        // It runs before the save, and the damage therefore reaches the file through the normal
        // encoding.
        std::function<void(TourRecord&)> Damage = [](TourRecord&) {};
    } cases[] = {
        {"an earlier release's", ".D", 0,
         "was saved by an earlier release, whose files do not keep the green fee, the pro extra fee, the draw note, "
         "the manual line-up and the Calcutta splits: the values found there are cleared.",
         false},
        {"a mark of two NULs", NoMark, 0,
         "is damaged: its revision mark reads the bytes 00 00, which no release wrote.  It is read as a file of the "
         "oldest kind, which does not keep the green fee, the pro extra fee, the draw note, the manual line-up and the "
         "Calcutta splits: the values found there are cleared.",
         false},
        {"cut 236 bytes short", ".V", -236,
         "ends before its revision mark.  It is read as a file of the oldest kind, which does not keep the manual "
         "line-up and the Calcutta splits: the values found there are cleared.",
         false},
        {"a mark that no upgrade replaces", ".a", 0,
         "is damaged: its revision mark reads \".a\", which no release wrote.  The file as it was is kept as ", true},
        {"a payout share that no box takes", ".V", 0,
         "is damaged: its payout table holds shares or player ranges that no payout table takes.  They are put right "
         "as a hall profile's would be, and first place takes whatever the table then leaves unpaid.  The file as it "
         "was is kept as ",
         true, [](TourRecord& tour) { tour.PayoutTable(3, 2) = std::nan(""); }},
        {"a single elimination bound past any field", ".V", 0, "its payout table holds", true,
         [](TourRecord& tour) { tour.PayoutTable(SinglePayoutOffset + 1, 4) = 65; }},
        {"both", ".D", 0, "the values found there are cleared.  The tournament file ", false,
         [](TourRecord& tour) { tour.PayoutTable(2, 8) = -5; }},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        TestHall hall;
        hall.SetUpEvent();
        hall.Register({"Ann", "Bob"});
        TourRecord& tour = hall.Tour();
        // Fills every field that the message for the oldest files names, so that the opening has
        // something to clear: both fees, the draw note, the manual line-up and a Calcutta split.
        tour.GreenFee = 5;
        tour.ProExtraFee = 3;
        tour.DrawNote = "Doors open at seven";
        tour.LineUpMode = LineUpMode::Manually;
        tour.RosterNumbers(TourRecord::LineUpNumber, 1) = 2;
        tour.RosterCalcuttaSplit[2] = true;
        expected.Damage(tour);
        const QString cup = hall.SaveAs();
        // Replaces the mark's two bytes in place, so every field behind them keeps its offset.
        // Doing it in the bytes lets a row hold marks, such as two NULs, exactly as they would
        // stand in the file.
        QByteArray bytes = BytesOf(cup).replace(25467, 2, expected.Mark);
        bytes = expected.Cut < 0 ? bytes.left(Length + expected.Cut) : bytes + QByteArray(expected.Cut, 'x');
        WriteBytes(cup, bytes);
        const QString kept = QDir::toNativeSeparators(hall.DataPath("cup-kept-1.tor"));

        ASSERT_EQ(OpenTour(hall.state, cup), Opening::Opened);
        // The list must hold exactly one text. In the row "both", the upgrade and the damaged
        // payout table are told together in one message, and they share one copy.
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(AllOf(Mentions("The tournament file " + QDir::toNativeSeparators(cup) + " "),
                                      Mentions(expected.Told), Mentions(kept))));
        EXPECT_EQ(BytesOf(hall.DataPath("cup-kept-1.tor")), bytes);
        EXPECT_EQ(hall.Tour().GreenFee == 5 && hall.Tour().RosterCalcuttaSplit[2], expected.KeepsValues);
        // Holds in every row, also where the values were kept: whatever mark was read, the open
        // tournament carries one that a release wrote, so the next opening does not find it
        // damaged again.
        EXPECT_TRUE(IsReleaseMark(hall.Tour().FormatRevision));
        // The opening itself must not write the file. The operator can still leave the disk as it
        // was until a save, and TourIsOnDisk is false so that this save is not skipped.
        EXPECT_EQ(BytesOf(cup), bytes);
        EXPECT_FALSE(hall.state.TourIsOnDisk()) << "auto-save, Save or leaving it writes what the upgrade made of it";

        // The draw saves what the upgrade made of it; the next opening has nothing to tell.
        ASSERT_TRUE(SaveTour(hall.state));
        ASSERT_EQ(OpenTour(hall.state, cup), Opening::Opened);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        EXPECT_TRUE(hall.state.TourIsOnDisk());
        // Counts copies after the second opening, which must not have added one for the file that
        // the save has just written.
        EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"cup-kept-*"}), SizeIs(1));
    }
}

// An archive on a disk that can't be written loses nothing to the upgrade: no save can replace it.
TEST(Loading, AFileThatAnUpgradeWouldChangeOpensUntouchedWhereItCantBeWritten) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    hall.Tour().FormatRevision = ".D";
    hall.Tour().GreenFee = 5;
    const QString cup = hall.SaveAs();
    const QByteArray bytes = BytesOf(cup);
    // Puts a new tournament in the hall while the disk still works, so the opening that follows
    // can't pass on what the save left in memory.
    LoadTour(hall.state);
    hall.BreakDisk();

    EXPECT_EQ(OpenTour(hall.state, cup), Opening::Opened);
    EXPECT_TRUE(hall.state.TourIsOnDisk()) << "leaving it tries no save that can't land";

    // The disk works again before the file and folder are read back, so that the checks look at
    // what is really there and not at the broken disk.
    hall.MendDisk();
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(AllOf(Mentions("was saved by an earlier release"),
                                  FinishesWith("  It can't be written, so it stays as it is."))));
    EXPECT_EQ(BytesOf(cup), bytes);
    EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"cup-kept-*"}), IsEmpty());
}

// Follows one file through both states of the disk. While it can't be written, opening works, a
// save without changes succeeds and a save with a change fails. Once it can, the first save has to
// make the copy that the opening could not make.
TEST(Loading, AFileOfAnotherLengthOpensUntouchedWhereItCantBeWritten) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    const QString cup = hall.SaveAs();
    const QByteArray bytes = BytesOf(cup) + "\r\n\r\n";
    WriteBytes(cup, bytes);
    LoadTour(hall.state);
    hall.BreakDisk();

    EXPECT_EQ(OpenTour(hall.state, cup), Opening::Opened);
    // The odd length alone is no reason to write, so this succeeds on a disk that refuses every
    // write. The new entry fee is the first real change, and the save after it fails and tells so.
    EXPECT_TRUE(SaveTour(hall.state)) << "nothing of the operator's to write";
    hall.Tour().EntryFee = 25;
    EXPECT_FALSE(SaveTour(hall.state));

    hall.MendDisk();
    EXPECT_THAT(
        hall.prompts.TakeTexts(),
        ElementsAre("The file " + QDir::toNativeSeparators(cup) +
                        " is 25,700 bytes long, longer than a tournament file, which holds 25,696.  It can't be "
                        "written, so it stays as it is, and the tournament opens from its first 25,696 bytes.",
                    BeginsWith("Not able to save Tournament")));
    EXPECT_EQ(RosterOf(hall), QStringList({"Ann", "Bob"}));
    EXPECT_EQ(BytesOf(cup), bytes);
    EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"cup-kept-*"}), IsEmpty());

    // Once it can be written, its first write that lands keeps it as it was first, and tells where once the file
    // holds the change: a kill behind that message loses nothing.
    std::optional<double> feeWhileTold;
    // Reads the file at the moment the message about the copy is on show. The value stays empty if
    // that message never comes, and it would be the old fee if the message came before the file
    // was written, so the comparison with 25 proves both.
    hall.prompts.WhileShown = [&](const Message& message) {
        if (message.Text.contains("is kept as"))
            feeWhileTold = DecodeRecord<TourRecord>(BytesOf(cup)).EntryFee;
    };
    ASSERT_TRUE(SaveTour(hall.state));
    const QString kept = hall.DataPath("cup-kept-1.tor");
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(FinishesWith("the file as it was is kept as " + QDir::toNativeSeparators(kept) + ".")));
    EXPECT_EQ(feeWhileTold, 25);
    // The copy must hold the four extra bytes as well, which the record just saved no longer has.
    EXPECT_EQ(BytesOf(kept), bytes);
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(cup)).EntryFee, 25);
    EXPECT_EQ(BytesOf(cup).size(), RecordSize<TourRecord>);
}

// So is a line decided later, once its record can be read: that decision may be the first write to land.
TEST(Loading, AFileOfAnotherLengthThatCouldNotBeWrittenIsKeptBeforeALineDecidedLaterLands) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    const QString cup = hall.SaveAs();
    const QByteArray bytes = BytesOf(cup) + "\r\n\r\n";
    WriteBytes(cup, bytes);
    // Bob's record is another player's now, which can't be read at the opening.
    ASSERT_TRUE(hall.state.ChangePlayer(2, [](PlayerRecord& player) { player.Alias = "Robert"; }));
    LoadTour(hall.state);
    // Id# 2 ends at twice the record size, so 100 bytes less leaves Ann's record whole and Bob's
    // incomplete.
    ReadsShort cut(hall.state.players.Path(), 2 * RecordSize<PlayerRecord> - 100);
    hall.BreakDisk();
    EXPECT_EQ(OpenTour(hall.state, cup), Opening::Opened);
    hall.MendDisk();
    cut.PutBack();
    hall.TakeErrors();
    // Makes sure that the failed read left the line open. Had the opening already decided it, the
    // call below would have nothing to write and the test would prove nothing.
    ASSERT_TRUE(hall.state.LineUndecided(2));
    hall.prompts.TakeTexts();

    ASSERT_TRUE(DecideUndecidedLines(hall.state));
    const QString kept = hall.DataPath("cup-kept-1.tor");
    EXPECT_THAT(hall.prompts.TakeTexts(),
                Contains(FinishesWith("the file as it was is kept as " + QDir::toNativeSeparators(kept) + ".")));
    EXPECT_EQ(BytesOf(kept), bytes);
    // Robert's record carries no mark of a rename, so it is not Bob's. Reading the file again
    // shows that the decision reached the disk.
    EXPECT_TRUE(IsKeptApart(*ReadTourFile(cup).Tour, 2));
    EXPECT_TRUE(hall.state.TourIsOnDisk());
}

// The same foreign database id gives two results. Before the draw the tournament is refused and a
// new one opens; once it is in progress it opens, but with DatabaseSupport off.
TEST(Loading, AnotherDatabasesTournamentOpensOnlyOnceDrawn) {
    TestHall hall;
    hall.Register({"Ann", "Bob"});

    EXPECT_EQ(OpenEdited(hall, [](TourRecord& tour) { tour.DatabaseId = "ELSE1234"; }), Opening::Refused);
    EXPECT_THAT(hall.LastMessage(), FinishesWith("A new tournament will now open..."));

    // Sets the foreign id again, because the refusal above ended with a new tournament and the
    // edit starts from that.
    const Opening drawn = OpenEdited(hall, [](TourRecord& tour) {
        tour.DatabaseId = "ELSE1234";
        tour.State = TournamentState::InProgress;
    });
    EXPECT_EQ(drawn, Opening::Opened);
    EXPECT_THAT(hall.LastMessage(), Mentions("without database support"));
    EXPECT_FALSE(hall.state.DatabaseSupport);
}

// Renames must be worked out from the old names all at once. Done one after the other by text, Ann
// to Bob gives Bob and Bob, and then Bob to Ann gives Ann twice, so two players would become one.
TEST(Loading, SwappedAliasesStayTwoPlayers) {
    TestHall hall;
    hall.Register({"Ann", "Bob", "Cy"});
    Rename(hall, 1, "Bob");
    Rename(hall, 2, "Ann");

    // Puts the old names into slots and a table as well as the roster, since every place that
    // holds an alias must follow the swap.
    OpenEdited(hall, [](TourRecord& tour) {
        tour.SlotName[1] = tour.TablePlayer1[0] = "Ann";
        tour.SlotName[2] = "Bob";
    });

    EXPECT_EQ(hall.Tour().SlotName[1].Trimmed(), "Bob");
    EXPECT_EQ(hall.Tour().SlotName[2].Trimmed(), "Ann");
    EXPECT_EQ(hall.Tour().TablePlayer1[0].Trimmed(), "Bob");
    EXPECT_THAT(RosterOf(hall), ElementsAre("Bob", "Ann", "Cy"));
}

// All nine records bear the mark of a rename, but only two aliases are acceptable. Eve keeps her
// own, and Fay becomes Gus, which nobody else holds. The others are blank, "n/a", held by someone
// else (Cy as Eve, Di as Ann) or contain control characters. Those lines keep the name that the
// tournament had and lose their link to the record.
TEST(Loading, ARenameToAnAliasThatTheDatabaseWouldRefuseProvesNothing) {
    TestHall hall;
    hall.Register({"Ann", "Bob", "Cy", "Di", "Eve", "Fay", "Guest13", "Hal", "Ida"});
    const QStringList damaged{
        "", "n/a", "Eve", "Ann", "Eve", "Gus", QString(QChar(0x1b)) + "[31m", "Ha\tl", QString("I") + QChar(0x9d)};
    for (int id = 1; id <= damaged.size(); ++id)
        Rename(hall, id, damaged[id - 1]);

    // Puts one renamed player between two that are kept apart, to show that slots follow the same
    // decision as the roster.
    OpenEdited(hall, [](TourRecord& tour) {
        tour.State = TournamentState::InProgress;
        tour.SlotName[1] = "Ann";
        tour.SlotName[2] = "Fay";
        tour.SlotName[3] = "Guest13";
    });

    // Di's new alias is Ann's, which Ann's line keeps although her record lost it.
    EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Bob", "Cy", "Di", "Eve", "Gus", "Guest13", "Hal", "Ida"));
    EXPECT_EQ(hall.Tour().SlotName[1].Trimmed(), "Ann");
    EXPECT_EQ(hall.Tour().SlotName[2].Trimmed(), "Gus");
    EXPECT_EQ(hall.Tour().SlotName[3].Trimmed(), "Guest13");
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(Mentions("no longer holds the records of Ann, Bob, Cy, Di, Guest13, Hal and Ida.  This "
                                     "tournament keeps them on its roster"),
                            BeginsWith("Please take note that Alias Fay")));
    for (int id = 1; id <= damaged.size(); ++id) {
        EXPECT_EQ(hall.Tour().RosterPlayerId[id], id) << "every line keeps its Id# in the file";
        // Zero means that the line leads to no record, although RosterPlayerId keeps its number.
        // Only 5 and 6, Eve and Gus, are still linked.
        EXPECT_EQ(hall.state.PlayerIdAt(id), id == 5 || id == 6 ? id : 0);
    }
}

/// Ann, Bob, Guest11 and Guest12 play in cup.tor, with break-pool tickets; the player file then loses the last two.
struct CutShortHall : TestHall {
    // The order matters: the tournament is saved while all four records exist, the whole player
    // file is remembered, and only then is it cut to two records. Opening the database again makes
    // the program take up the shortened file.
    CutShortHall() {
        SetUpEvent();
        Register({"Ann", "Bob", "Guest11", "Guest12"});
        Tour().State = TournamentState::InProgress;
        Tour().RecordScores = false;
        Tour().SlotName[1] = "Guest11";
        // Names the winner by a four-digit Id# and alias, and the tickets below hold Id#s too. If
        // Id# 3 were ever given to someone else, both would point to the wrong player.
        Tour().BreakWinner = "0003 - Guest11";
        std::ranges::copy(std::array<std::int16_t, 5>{3, 1, 3, 4, 2}, Tour().BreakSequence.begin() + 1);
        cup = SaveAs();
        path = state.players.Path();
        whole = BytesOf(path);
        WriteBytes(path, whole.left(2 * RecordSize<PlayerRecord>));
        state.players.Open(path);
    }

    /// The record that a roster line leads to.
    std::optional<QString> RecordOf(int position) {
        // Goes through PlayerIdAt, not RosterPlayerId, because a line kept apart still has its
        // number in the roster but must lead to no record.
        const std::optional<PlayerRecord> player = state.players.Read(state.PlayerIdAt(position));
        return player ? std::optional(player->FullName.Trimmed()) : std::nullopt;
    }

    // The five tickets that the constructor laid down, from index 1 on.
    std::vector<int> Tickets() const {
        return {state.mytour.BreakSequence.begin() + 1, state.mytour.BreakSequence.begin() + 6};
    }

    // The saved tournament and the player file, which the tests write to and open again by path.
    QString cup, path;
    // The player file as it was before the cut, for putting it back.
    QByteArray whole;
};

// With two records left, simply counting on would give a newcomer Id# 3, which is Guest11's in
// cup.tor. Numbering must therefore go on behind the highest Id# that the tournaments hold, here
// 4, so the newcomer gets 5. The rows vary when the repair happens and how much the newcomer
// resembles a lost player; what the opening then shows must be the same.
TEST(Loading, PlayersThatACutShortDatabaseLostKeepTheirIdsFromEveryNewcomer) {
    const struct {
        const char* What;
        bool StartFirst;
        QString Newcomer;
        std::function<void(CutShortHall&, int newcomer)> Then;
    } cases[] = {
        {"a newcomer after a start", true, "zed", {}},
        {"a newcomer before any start", false, "zed", {}},
        {"a newcomer named like a lost player", true, "Guest11", {}},
        {"a newcomer renamed once", true, "zed",
         [](CutShortHall& hall, int newcomer) { Rename(hall, newcomer, "Cy"); }},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        CutShortHall hall;
        // One message with all four parts is expected, whether the start or the newcomer's own
        // addition brings it about.
        const auto toldOfTheRepair = ElementsAre(
            AllOf(Mentions(" as 4,"), Mentions("only 2 whole records"),
                  Mentions("the tournaments in the data folders hold Id#s up to 4"), Mentions("Player-kept-1.plr")));
        if (expected.StartFirst) {
            tournament::OpenData(hall.state);
            EXPECT_THAT(hall.prompts.TakeTexts(), toldOfTheRepair);
        }
        const int newcomer = hall.AddPlayer(expected.Newcomer);
        // Without a start, the newcomer's own addition puts the count right, and tells it.
        if (!expected.StartFirst) {
            EXPECT_THAT(hall.prompts.TakeTexts(), toldOfTheRepair);
        }
        EXPECT_EQ(newcomer, 5) << "cup.tor shows that Id#s 3 and 4 were given";
        if (expected.Then)
            expected.Then(hall, newcomer);
        // Taken after the newcomer was added and renamed, so the comparison at the end covers only
        // what opening and saving do.
        const QByteArray players = BytesOf(hall.path);

        const QString told = "The player database " + QDir::toNativeSeparators(hall.path) +
                             " no longer holds the records of Guest11 and Guest12.  This tournament keeps them on its "
                             "roster, but without a player record: nothing is read from the player database or "
                             "recorded there for them.";
        ASSERT_EQ(OpenTour(hall.state, hall.cup), Opening::Opened);
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(told));
        EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Bob", "Guest11", "Guest12"));
        EXPECT_EQ(hall.Tour().SlotName[1].Trimmed(), "Guest11");
        // The file keeps each line's own Id#, and the break pool's winner and tickets, which are named by it.
        EXPECT_THAT(std::vector<int>(hall.Tour().RosterPlayerId.begin() + 1, hall.Tour().RosterPlayerId.begin() + 5),
                    ElementsAre(1, 2, 3, 4));
        EXPECT_EQ(hall.Tour().BreakWinner.Trimmed(), "0003 - Guest11");
        EXPECT_THAT(hall.Tickets(), ElementsAre(3, 1, 3, 4, 2));
        EXPECT_EQ(hall.RecordOf(3), std::nullopt);
        EXPECT_EQ(hall.RecordOf(1), "Ann Smith");

        // Saved and opened again, the lines are kept apart again and told once more.
        tournament::SaveTour(hall.state);
        ASSERT_EQ(OpenTour(hall.state, hall.cup), Opening::Opened);
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(told));
        EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Bob", "Guest11", "Guest12"));

        // A tournament saved by a program that gave lost Id#s again names zed's Id# for Guest11; zed's alias was never
        // changed, so he is not Guest11 renamed.
        if (expected.Newcomer == "zed" && !expected.Then) {
            OpenEdited(hall, [&](TourRecord& tour) { tour.RosterPlayerId[3] = static_cast<std::int16_t>(newcomer); });
            EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(told));
            EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Bob", "Guest11", "Guest12"));
            EXPECT_EQ(hall.Tour().RosterPlayerId[3], newcomer);
            EXPECT_EQ(hall.RecordOf(3), std::nullopt);
        }
        EXPECT_EQ(BytesOf(hall.path), players) << "nothing is written for a lost player";
    }
}

// Losing the records must be reversible. The tournament is first saved with its lines kept apart,
// and after the database is put back the same Id#s lead to the same players, without a message.
// This works only because the file never gave up its numbers.
TEST(Loading, ADatabasePutBackFromACopyGivesTheLostPlayersTheirRecordsAgain) {
    CutShortHall hall;
    ASSERT_EQ(OpenTour(hall.state, hall.cup), Opening::Opened);
    hall.prompts.TakeTexts();
    tournament::SaveTour(hall.state);

    WriteBytes(hall.path, hall.whole);
    hall.state.players.Open(hall.path);
    ASSERT_EQ(OpenTour(hall.state, hall.cup), Opening::Opened);

    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(hall.Tour().RosterPlayerId[3], 3);
    EXPECT_EQ(hall.RecordOf(3), "Guest11 Smith");
    EXPECT_EQ(hall.Tour().BreakWinner.Trimmed(), "0003 - Guest11");
    EXPECT_THAT(hall.Tickets(), ElementsAre(3, 1, 3, 4, 2));
}

// Decides for a single line, Bob at Id# 2, whether the record there is his. The same alias binds
// it when the mark is 0 or -1; another alias binds it only with mark -1 and when no other line or
// record has that alias, in whatever case of letters. Other mark values count as damage and bind
// nothing, not even under his own alias. When the check can't be made, the line stays undecided.
TEST(Loading, ARecordAtALinesIdIsHisOnlyUnderHisAliasOrARenameThatNobodyElseHolds) {
    const struct {
        const char* What;
        QString Alias;
        // Here 0 stands for an alias never changed and -1 for one changed by the editor.
        std::int16_t Mark;
        // One entry for each expected message, in order. An empty list means that the opening must
        // be silent.
        std::vector<QString> Told;
        QString Shown;
        /// Another player's record reads short while the tournament is opened, so the rename can't be checked.
        bool ReadsShortElsewhere = false;
    } cases[] = {
        {"the same alias", "Bob", 0, {}, "Bob"},
        {"the same alias, renamed before", "Bob", -1, {}, "Bob"},
        {"renamed by the editor",
         "Robert",
         -1,
         {"Please take note that Alias Bob has been changed to Robert"},
         "Robert"},
        {"another alias, never changed", "Robert", 0, {"no longer holds the record of Bob."}, "Bob"},
        {"a Calcutta bidder's blank alias", "", 0, {"no longer holds the record of Bob."}, "Bob"},
        {"renamed to another line's alias", "Ann", -1, {"no longer holds the record of Bob."}, "Bob"},
        {"renamed to another record's alias", "Guest09", -1, {"no longer holds the record of Bob."}, "Bob"},
        {"renamed to another record's alias in other letters", "guest09", -1, {"no longer holds"}, "Bob"},
        {"the same alias under a damaged mark", "Bob", 5, {"no longer holds the record of Bob."}, "Bob"},
        {"another alias under a damaged mark", "Robert", 1, {"no longer holds the record of Bob."}, "Bob"},
        {"renamed by the editor, while another record reads short",
         "Robert",
         -1,
         {"An error occured while loading this tournament.",
          "could not be read to decide whether the record at the Id# of Bob (Id# 2) is his: The player database "
          "cannot be read.  Until the close"},
         "Bob",
         true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        TestHall hall;
        hall.Register({"Ann", "Bob"});
        // Has a record but no line in the tournament, so it tests the search through the whole
        // database and not just the roster.
        hall.AddPlayer("Guest09");
        ASSERT_TRUE(hall.state.ChangePlayer(2, [&](PlayerRecord& player) {
            player.Alias = expected.Alias;
            player = WithMark(player, expected.Mark);
        }));
        const QByteArray players = BytesOf(hall.state.players.Path());

        {
            // The short read hits the third record, Guest09, 100 bytes before its end. Bob's own
            // record can be read, but whether anybody else is called Robert can't be known, so the
            // rename must not be accepted. The block ends the short read before the player file is
            // compared below.
            std::optional<ReadsShort> cut;
            if (expected.ReadsShortElsewhere)
                cut.emplace(hall.state.players.Path(), 3 * RecordSize<PlayerRecord> - 100);
            OpenEdited(hall, [](TourRecord& tour) { tour.SlotName[2] = "Bob"; });
        }

        const QStringList errors = hall.TakeErrors();
        EXPECT_EQ(errors.size(), expected.ReadsShortElsewhere ? 1 : 0);
        EXPECT_THAT(errors, Each(Mentions("The player database cannot be read")));
        std::vector<testing::Matcher<QString>> told;
        for (const QString& text : expected.Told)
            told.push_back(Mentions(text));
        EXPECT_THAT(hall.prompts.TakeTexts(), testing::ElementsAreArray(told));
        EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", expected.Shown));
        EXPECT_EQ(hall.Tour().SlotName[2].Trimmed(), expected.Shown);
        // Works out the link from the row: none if the read failed, or if the one message left the
        // line named Bob, and otherwise Id# 2. A rename also gives one message, but shows Robert
        // and stays linked.
        EXPECT_EQ(hall.state.PlayerIdAt(2),
                  expected.ReadsShortElsewhere || (expected.Told.size() == 1 && expected.Shown == "Bob") ? 0 : 2);
        EXPECT_EQ(hall.state.LineUndecided(2), expected.ReadsShortElsewhere) << "nothing decided from a failed read";
        // File and program must agree about the line, in both directions, right after the opening
        // and without a save by the test.
        EXPECT_EQ(IsKeptApart(*ReadTourFile(hall.DataPath("edited.tor")).Tour, 2), hall.state.LineKeptApart(2));
        EXPECT_EQ(hall.Tour().RosterPlayerId[2], 2);
        EXPECT_EQ(BytesOf(hall.state.players.Path()), players);
    }
}

// Bob's record is overwritten with noise in sixty rounds. Whatever its alias and mark happen to
// read, the line must keep its name and lose its link, while Ann's record beside it stays in use.
// The fixed seed gives the same bytes in each run, so a failing round can be repeated.
TEST(Loading, ARecordOfRandomBytesIsNobodysAndRenamesNoLine) {
    Random random(7);
    TestHall hall;
    hall.Register({"Ann", "Bob"});
    const QString path = hall.state.players.Path();
    const QByteArray sound = BytesOf(path);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        QByteArray record(RecordSize<PlayerRecord>, '\0');
        for (char& byte : record)
            byte = static_cast<char>(random.Between(0, 255));
        // Starts each round from the sound file and replaces only the second record, at an offset
        // of one record size.
        WriteBytes(path, QByteArray(sound).replace(RecordSize<PlayerRecord>, RecordSize<PlayerRecord>, record));
        hall.state.players.Open(path);

        OpenEdited(hall, [](TourRecord&) {});

        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("no longer holds the record of Bob.")));
        EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Bob"));
        EXPECT_EQ(hall.state.PlayerIdAt(2), 0);
        EXPECT_EQ(hall.state.PlayerIdAt(1), 1);
    }
}

// Some files mark a line kept apart by a negative Id#. Opening turns it back into the positive one
// everywhere it is used: roster, winner and tickets, and the next save writes it that way.
TEST(Loading, ATournamentThatKeptLinesApartUnderNegativeIdsOpensWithTheirOwn) {
    TestHall hall;
    hall.Register({"Ann", "Bartholo", "Cy"});

    OpenEdited(hall, [](TourRecord& tour) {
        tour.State = TournamentState::InProgress;
        tour.RosterPlayerId[2] = -2;
        // The minus sign takes one character, so the alias is a letter short: "-0002 - Barthol"
        // and "0002 - Bartholo" are both 15 characters long. The full alias has to come back with
        // the sign gone.
        tour.BreakWinner = "-0002 - Barthol";
        std::ranges::copy(std::array<std::int16_t, 4>{-2, 1, -2, 3}, tour.BreakSequence.begin() + 1);
    });

    // The database that holds Bartholo again binds him, and nothing is kept apart.
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(hall.Tour().RosterPlayerId[2], 2);
    EXPECT_EQ(hall.state.PlayerIdAt(2), 2);
    EXPECT_EQ(hall.Tour().BreakWinner.Trimmed(), "0002 - Bartholo");
    EXPECT_THAT(std::span(hall.Tour().BreakSequence).subspan(1, 5), ElementsAre(2, 1, 2, 3, 0));
    tournament::SaveTour(hall.state);
    EXPECT_EQ(tournament::ReadTourFile(hall.state.TourPath).Tour->RosterPlayerId[2], 2);
}

// A line once kept apart is judged more strictly than a fresh one. An editor's rename no longer
// binds it, and even its own alias does so only when the record was never renamed. The case before
// accepts "Bob" with mark -1, while here the same record leaves the line apart, because a stranger
// may have been given that name.
TEST(Loading, ALineKeptApartIsBoundAgainOnlyByARecordThatHoldsItsAlias) {
    const struct {
        const char* What;
        QString Alias;
        std::int16_t Mark;
        bool Apart;
    } records[] = {
        {"renamed by the editor", "Zack", -1, true},
        {"renamed by the editor to an alias that nobody holds twice", "Zed2", -1, true},
        {"put back from a copy", "Bob", 0, false},
        // Nothing tells a rename of the stranger to his alias from one made before, in a copy put back.
        {"renamed to his own alias, or put back from a copy that renamed him once", "Bob", -1, true},
    };
    // Runs every record against both ways in which a file can say that a line is kept apart, by a
    // negative Id# or by the decision saved with it. Both must lead to the same result.
    for (const bool negativeId : {false, true}) {
        for (const auto& expected : records) {
            SCOPED_TRACE(std::string(negativeId ? "a negative Id#, " : "a saved decision, ") + expected.What);
            TestHall hall;
            hall.Register({"Ann", "Bob", "Cy"});
            hall.Tour().State = TournamentState::InProgress;
            hall.Tour().RecordScores = false;
            const QString cup = hall.DataPath("cup.tor");
            if (negativeId) {
                // The negative number goes into a copy, so that only the file holds it and the
                // opening has to read it from there.
                TourRecord tour = hall.Tour();
                tour.RosterPlayerId[2] = -2;
                WriteBytes(cup, EncodeRecord(tour));
            } else {
                // Another copy of the database holds Zed at Bob's Id#.
                ASSERT_TRUE(hall.state.ChangePlayer(2, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
                WriteBytes(cup, EncodeRecord(hall.Tour()));
                ASSERT_EQ(OpenTour(hall.state, cup), Opening::Opened);
                EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("no longer holds the record of Bob.")));
                EXPECT_TRUE(IsKeptApart(hall.Tour(), 2));
                EXPECT_TRUE(IsKeptApart(*ReadTourFile(cup).Tour, 2)) << "in the file as soon as it is told";
            }
            ASSERT_TRUE(hall.state.ChangePlayer(2, [&](PlayerRecord& player) {
                player.Alias = expected.Alias;
                player = WithMark(player, expected.Mark);
            }));

            ASSERT_EQ(OpenTour(hall.state, cup), Opening::Opened);

            const QStringList told = hall.prompts.TakeTexts();
            if (expected.Apart)
                EXPECT_THAT(told, ElementsAre(Mentions("no longer holds the record of Bob.")));
            else
                EXPECT_THAT(told, IsEmpty());
            EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Bob", "Cy"));
            EXPECT_EQ(hall.Tour().RosterPlayerId[2], 2);
            EXPECT_EQ(hall.state.PlayerIdAt(2), expected.Apart ? 0 : 2);
            EXPECT_EQ(IsKeptApart(hall.Tour(), 2), expected.Apart);
            // Whether the line was bound again must also reach the file; a mark left behind would
            // make the next opening judge the line strictly for no reason.
            SaveTour(hall.state);
            EXPECT_EQ(IsKeptApart(*ReadTourFile(cup).Tour, 2), expected.Apart) << "a line bound again is unmarked";
            EXPECT_FALSE(IsKeptApart(*ReadTourFile(cup).Tour, 1));
        }
    }
}

// Nothing but the opening writes a file of another length before its next save: the lines it keeps apart are in the
// file when they are told, at a tournament's length, and the file as it was is in its copy.
TEST(Loading, AFileOfAnotherLengthHoldsItsLinesKeptApartWhenTheyAreTold) {
    const struct {
        const char* What;
        // Bytes added to the record, or taken off if negative: 25,696 + 4 = 25,700 and 25,696 -
        // 5000 = 20,696.
        qsizetype Cut;
    } cases[] = {{"longer", 4}, {"shorter", -5000}};
    for (const auto& [what, cut] : cases) {
        SCOPED_TRACE(what);
        TestHall hall;
        hall.Register({"Ann", "Bob", "Cy"});
        hall.Tour().State = TournamentState::InProgress;
        hall.Tour().RecordScores = false;
        const QByteArray record = EncodeRecord(hall.Tour());
        const QByteArray bytes = cut > 0 ? record + QByteArray(cut, '\n') : record.left(record.size() + cut);
        const QString cup = hall.DataPath("cup.tor");
        WriteBytes(cup, bytes);
        ASSERT_TRUE(hall.state.ChangePlayer(2, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
        // Holds what the file contained while the message about Bob was on show. Reading it only
        // after the opening could not tell whether the write came before the message or after it.
        std::optional<TourFile> whileTold;
        hall.prompts.WhileShown = [&](const Message& message) {
            if (message.Text.contains("no longer holds the record of Bob."))
                whileTold = ReadTourFile(cup);
        };

        ASSERT_EQ(OpenTour(hall.state, cup), Opening::Opened);

        // The order is part of the check: first the copy is told, then the lost record, because
        // the file may be rewritten with the line kept apart only once its old bytes are in the
        // copy.
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions(hall.DataPath("cup-kept-1.tor")),
                                                          Mentions("no longer holds the record of Bob.")));
        // Stops here if the message never came or the file could not be read then, since the lines
        // below look into both values.
        ASSERT_TRUE(whileTold && whileTold->Tour);
        EXPECT_FALSE(whileTold->WrongLength);
        EXPECT_TRUE(IsKeptApart(*whileTold->Tour, 2));
        EXPECT_FALSE(IsKeptApart(*whileTold->Tour, 1));
        EXPECT_EQ(BytesOf(hall.DataPath("cup-kept-1.tor")), bytes);
    }
}

// A tournament that records games needs winners to be confirmed, so opening one changes the
// operator's own setting and says so.
TEST(Loading, RecordedScoresTurnTheConfirmationOn) {
    TestHall hall;
    hall.state.mysettings.ConfirmWinner = false;

    OpenEdited(hall, [](TourRecord& tour) { tour.RecordGames = true; });

    EXPECT_THAT(hall.LastMessage(), FinishesWith("Your Confirm setting has been set ON."));
    // Reads the settings file instead of the settings in memory, which shows that the change was
    // saved and will still hold at the next start.
    EXPECT_TRUE(DecodeRecord<SettingsRecord>(BytesOf(hall.state.folders.SettingsPath())).ConfirmWinner);
}
