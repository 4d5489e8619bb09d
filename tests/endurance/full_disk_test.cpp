#include "app/file_commands.h"
#include "base/files.h"
#include "bracket/close_record.h"
#include "bracket/histories.h"
#include "bracket/results.h"
#include "core/database_copy.h"
#include "endurance/random_hall.h"
#include "play/result_desk.h"
#include "play/tables.h"
#include "players/draw.h"
#include "stats/exports.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/state_line.h"
#include "tournament/tour_file.h"
#include "web/web_keys.h"

#include <QDirIterator>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <ranges>

// A full disk shows itself to a program as ENOSPC from one of the calls that write a file and its name. CI has no
// small file system to fill, so this program puts its own versions of those calls in front of the C library's: they
// fail as a full disk would, for files below the test's folder, from the chosen step on.

namespace {

enum class Step { Write, Sync, Rename, FolderSync };

const char* NameOf(Step step) {
    constexpr std::array Names{"Write", "Sync", "Rename", "FolderSync"};
    return Names.at(static_cast<std::size_t>(step));
}

struct FullDisk {
    /// Below this folder, the step fails; nothing fails while it is empty.
    std::string Folder;
    /// Only for the file at that very path.
    bool Exact = false;
    Step At = Step::Write;
    /// The first so many calls of the step still succeed.
    int Passes = 0;
    int Refused = 0;
    /// What the refused calls say: a full disk, or one that fails to read or write.
    int Error = ENOSPC;
};

FullDisk disk;

bool IsOnTheDisk(const char* path) {
    return !disk.Folder.empty() && path &&
           (disk.Exact ? std::string_view(path) == disk.Folder : std::string_view(path).starts_with(disk.Folder));
}

bool IsOnTheDisk(int handle) {
    std::array<char, 4096> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(handle);
    const ssize_t length = readlink(link.c_str(), path.data(), path.size() - 1);
    return length > 0 && IsOnTheDisk(path.data());
}

bool Refuses(Step step, bool onTheDisk) {
    if (disk.At != step || !onTheDisk)
        return false;
    if (disk.Passes > 0) {
        --disk.Passes;
        return false;
    }
    ++disk.Refused;
    errno = disk.Error;
    return true;
}

bool IsFolder(int handle) {
    struct stat status {};
    return fstat(handle, &status) == 0 && S_ISDIR(status.st_mode);
}

template <typename Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t write(int handle, const void* bytes, size_t count) {
    static auto* const real = Real<ssize_t(int, const void*, size_t)>("write");
    if (!disk.Folder.empty() && Refuses(Step::Write, IsOnTheDisk(handle)))
        return -1;
    return real(handle, bytes, count);
}

int fdatasync(int handle) {
    static auto* const real = Real<int(int)>("fdatasync");
    if (!disk.Folder.empty() && Refuses(Step::Sync, IsOnTheDisk(handle)))
        return -1;
    return real(handle);
}

int fsync(int handle) {
    static auto* const real = Real<int(int)>("fsync");
    if (!disk.Folder.empty() && Refuses(IsFolder(handle) ? Step::FolderSync : Step::Sync, IsOnTheDisk(handle)))
        return -1;
    return real(handle);
}

int rename(const char* from, const char* to) noexcept {
    static auto* const real = Real<int(const char*, const char*)>("rename");
    if (Refuses(Step::Rename, IsOnTheDisk(to)))
        return -1;
    return real(from, to);
}

} // extern "C"

namespace {

/// The disk is full from here to the end of the scope.
class DiskFull {
public:
    /// Below `folder`, or only for the files whose names begin with `name` there, or for that file alone (`exact`);
    /// the refused calls say `error`.
    DiskFull(const QString& folder, Step at, int passes = 0, const QString& name = {}, bool exact = false,
             int error = ENOSPC) {
        const QString below = QFileInfo(folder).canonicalFilePath() + (name.isEmpty() ? QString() : "/" + name);
        disk = {.Folder = QFile::encodeName(below).toStdString(),
                .Exact = exact,
                .At = at,
                .Passes = passes,
                .Error = error};
    }
    ~DiskFull() { disk.Folder.clear(); }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    int Refused() const { return disk.Refused; }
};

using Files = std::map<QString, QByteArray>;

Files FilesBelow(const QString& root) {
    Files files;
    for (QDirIterator file(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        files[path] = BytesOf(path);
    }
    return files;
}

struct Writer {
    const char* Name;
    /// What the operator is told could not be saved.
    const char* Subject;
    enum Way { Replaces, Creates, InPlace };
    /// A new file takes its name by a rename as a replaced one does; a file written in place has no rename.
    Way Writes;
    std::function<bool(PlayingHall&)> Command;
};

void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.Name;
}

bool Exported(PlayingHall& hall) {
    stats::ExportGrid(hall.state, {}, stats::ExportFormat::Html);
    return !hall.shell.Opened.isEmpty();
}

bool CopiedDatabase(PlayingHall& hall) {
    hall.prompts.WillAnswer(Answer::Yes);
    CopyDatabaseFile(hall.state.players, hall.state.folders, hall.prompts, hall.shell, hall.state.unconfirmedWrites);
    return !hall.shell.Opened.isEmpty();
}

const Writer Writers[]{
    {"AutoSave", "Tournament", Writer::Replaces, [](PlayingHall& hall) { return tournament::SaveTour(hall.state); }},
    {"SaveAs", "Tournament", Writer::Creates,
     [](PlayingHall& hall) {
         hall.prompts.WillChoose(hall.DataPath("spring"));
         if (QFile::exists(hall.DataPath("spring.tor")))
             hall.prompts.WillAnswer(Answer::Yes);
         return tournament::SaveAsTour(hall.state);
     }},
    // A record that its file already holds is not written again: each of these saves a change.
    {"Hall", "Hall", Writer::Replaces,
     [](PlayingHall& hall) {
         hall.state.myhall.Fax = hall.state.myhall.Fax.Trimmed() == "555-0100" ? "555-0101" : "555-0100";
         return hall.state.SaveHall();
     }},
    {"Preferences", "Settings", Writer::Replaces,
     [](PlayingHall& hall) {
         hall.state.mysettings.BannerSeconds = hall.state.mysettings.BannerSeconds == 9 ? 10 : 9;
         return hall.state.SaveSettings();
     }},
    {"WebKeys", "Web Keys", Writer::Replaces,
     [](PlayingHall& hall) {
         return web::RegisterKeys(hall.state, {"user", "secret", "localhost", "halls"});
     }},
    {"Export", "Export", Writer::Creates, Exported},
    {"DatabaseCopy", "Database copy", Writer::Creates, CopiedDatabase},
    {"NewPlayer", "Player", Writer::InPlace, [](PlayingHall& hall) { return hall.AddPlayer("Eve") > 0; }},
};

class FullDiskWrite : public testing::TestWithParam<std::tuple<Writer, Step>>, public PlayingHall {};

/// A replacement whose folder the disk does not confirm flushed.
class UnconfirmedWrite : public testing::TestWithParam<Writer>, public PlayingHall {};

/// An auto-saved evening with three results and registered keys, so that every writer has a file to write; `root` is
/// the folder that holds all of them.
void PlayAnEveningWithKeys(PlayingHall& hall, QString& root) {
    hall.state.mysettings.AutoSave = true;
    hall.Draw(EliminationFormat::Double, 8);
    hall.Play(3);
    ASSERT_TRUE(web::RegisterKeys(hall.state, {"old", "keys", "localhost", "halls"}));
    root = QDir(hall.state.folders.AppDataFolder + "..").canonicalPath();
}

} // namespace

TEST_P(FullDiskWrite, IsToldAsItsFilesFailureAndNothingIsLeftBehind) {
    const auto& [writer, step] = GetParam();
    if (writer.Writes == Writer::InPlace && step > Step::Sync)
        GTEST_SKIP() << "not a step of this write";
    QString root;
    ASSERT_NO_FATAL_FAILURE(PlayAnEveningWithKeys(*this, root));
    const Files before = FilesBelow(root);
    const int players = state.players.Count();
    prompts.TakeTexts();

    bool saved = true;
    int refused = 0;
    {
        const DiskFull full(root, step);
        saved = writer.Command(*this);
        refused = full.Refused();
    }

    ASSERT_GT(refused, 0) << "the step was never reached";
    EXPECT_FALSE(saved);
    const QStringList told = prompts.TakeTexts();
    ASSERT_THAT(told, Not(IsEmpty()));
    EXPECT_THAT(told.last(), BeginsWith(QString("Not able to save ") + writer.Subject));
    EXPECT_THAT(told.first(told.size() - 1), Each(Not(BeginsWith("Not able"))));
    EXPECT_THAT(shell.Opened, IsEmpty());
    const Files after = FilesBelow(root);
    if (writer.Writes == Writer::InPlace) {
        // The record may be in the file, but the count that would include it is not.
        PlayerFile reread;
        ASSERT_TRUE(reread.Open(state.players.Path()));
        EXPECT_EQ(reread.Count(), players);
    } else {
        EXPECT_EQ(after, before);
    }

    EXPECT_TRUE(writer.Command(*this)) << "on a disk with room again";
}

TEST_P(UnconfirmedWrite, CountsAsSavedAndIsToldOnce) {
    const Writer& writer = GetParam();
    if (writer.Writes == Writer::InPlace)
        GTEST_SKIP() << "a write in place flushes no folder";
    QString root;
    ASSERT_NO_FATAL_FAILURE(PlayAnEveningWithKeys(*this, root));
    const Files before = FilesBelow(root);
    prompts.TakeTexts();

    bool saved = false;
    {
        const DiskFull full(root, Step::FolderSync);
        saved = writer.Command(*this);
        ASSERT_GT(full.Refused(), 0) << "the step was never reached";
    }

    // Every reader finds the new file at its name: it is saved, and what follows a save follows.
    EXPECT_TRUE(saved);
    const QStringList told = prompts.TakeTexts();
    EXPECT_THAT(told, Contains(AllOf(BeginsWith(QString("Saved ") + writer.Subject),
                                     Mentions("the disk did not confirm"), Mentions(QDir::toNativeSeparators(root))))
                          .Times(1));
    EXPECT_THAT(told, Each(Not(testing::AnyOf(BeginsWith("Not able"), Mentions(".kordavex-save-")))));
    const Files after = FilesBelow(root);
    EXPECT_EQ(after.size(), before.size() + (writer.Writes == Writer::Creates ? 1 : 0)) << "the file and no temporary";
    EXPECT_TRUE(writer.Command(*this)) << "on a disk that confirms again";
    EXPECT_THAT(prompts.TakeTexts(), Each(Not(Mentions("the disk did not confirm"))));
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDiskWrite,
                         testing::Combine(testing::ValuesIn(Writers),
                                          testing::Values(Step::Write, Step::Sync, Step::Rename)),
                         [](const testing::TestParamInfo<FullDiskWrite::ParamType>& info) {
                             return std::string(std::get<0>(info.param).Name) + NameOf(std::get<1>(info.param));
                         });
INSTANTIATE_TEST_SUITE_P(Writers, UnconfirmedWrite, testing::ValuesIn(Writers),
                         [](const testing::TestParamInfo<Writer>& info) { return std::string(info.param.Name); });

TEST(UnconfirmedWrites, AreToldOncePerFolderUntilOneThereIsConfirmedWhileFailuresAreToldEveryTime) {
    PlayingHall hall;
    hall.state.mysettings.AutoSave = true;
    hall.SetUpEvent();
    hall.SaveAs();
    hall.Register(8);
    hall.Tour().RandomizeCount = 1;
    const QString data = hall.state.folders.DataFolder;
    hall.prompts.TakeTexts();
    const auto playAndSave = [&hall](int results) {
        for (int result = 0; result < results; ++result) {
            hall.Play(1);
            tournament::AutoSave(hall.state);
        }
    };
    const auto doubt = AllOf(BeginsWith("Saved Tournament, but the disk did not confirm"), Mentions("cup.tor"));

    {
        // The draw saves the tournament, keeps its backup in a folder of its own, and saves it again as play starts;
        // leaving it finds it saved.
        const DiskFull full(data, Step::FolderSync);
        EXPECT_TRUE(players::Draw(hall.state));
        playAndSave(3);
        hall.prompts.WillAnswer(Answer::Yes);
        EXPECT_TRUE(app::MayExit(hall.state));
        EXPECT_GE(full.Refused(), 5);
    }
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(doubt, Mentions("has been saved, exit")));

    // A save that the disk confirms lets the next doubt be told.
    playAndSave(1);
    {
        const DiskFull full(data, Step::FolderSync);
        playAndSave(2);
    }
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(doubt));

    // A save that fails is told each time, and proves nothing of the folder.
    for (const Step step : {Step::Write, Step::FolderSync, Step::Write, Step::FolderSync}) {
        const DiskFull full(data, step);
        playAndSave(1);
    }
    const auto failure = BeginsWith("Not able to save Tournament");
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(failure, failure));
    EXPECT_EQ(BytesOf(hall.state.TourPath), EncodeRecord(hall.Tour()));

    // The close names no file of a folder that has been told of.
    {
        const DiskFull full(data, Step::FolderSync);
        hall.PlayToClose();
        EXPECT_GE(full.Refused(), 3);
    }
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    EXPECT_TRUE(tournament::ReadTourFile(hall.state.TourPath).Tour->Closed);
}

TEST(FullDisk, ResultsAfterTheDiskFillsAreKeptUntilEndHasSavedThem) {
    Random random(Seed());
    for (int round = 0; round < Rounds(3); ++round) {
        PlayingHall hall;
        hall.state.mysettings.AutoSave = true;
        hall.Draw(EliminationFormat::Double, 16);
        std::vector<QByteArray> saved{BytesOf(hall.state.TourPath)};
        const int fillsAt = random.Between(1, 10);
        const Step step = Step{random.Between(0, 2)};
        std::optional<DiskFull> full;

        for (int result = 1; result <= 20; ++result) {
            if (result == fillsAt)
                full.emplace(hall.state.folders.AppDataFolder, step);
            hall.Play(1);
            tournament::AutoSave(hall.state);
            const QByteArray onDisk = BytesOf(hall.state.TourPath);
            if (!full) {
                saved.push_back(onDisk);
                continue;
            }
            EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("Not able to save Tournament")));
            EXPECT_EQ(onDisk, saved.back()) << "result " << result << ", full at " << NameOf(step);
        }
        EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"cup.tor*"}), ElementsAre("cup.tor"));

        // The operator chooses "End" in the error window and wants the save, which fails while the disk is full.
        hall.prompts.WillAnswer(Answer::Yes);
        EXPECT_FALSE(app::SaveBeforeEnding(hall.state));
        full.reset();
        hall.prompts.WillAnswer(Answer::Yes);
        EXPECT_TRUE(app::SaveBeforeEnding(hall.state));

        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre("Save cup.tor?", BeginsWith("Not able to save Tournament"), "Save cup.tor?"));
        EXPECT_EQ(BytesOf(hall.state.TourPath), EncodeRecord(hall.Tour()));
        EXPECT_TRUE(app::SaveBeforeEnding(hall.state)) << "with nothing left to save";
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    }
}

TEST(FullDisk, HistoriesWhoseFlushFailsCountAsWrittenOnceAndAreToldSo) {
    // The entries reach the file, which every reader finds; only getting them onto the disk fails, for the player file
    // alone while one event is closed or two events of the same players, named so that their entries are alike to the
    // byte or not; or for the close's record beside it too, which then can't say that its players are settled. The
    // histories may be full, each close killed after its entries and before its record marks them settled, or the
    // player file put back by the operator from a copy made before the closes.
    enum class Then { Nothing, FullHistories, CutBeforeTheMark, PutBackFromBefore };
    const struct {
        const char* What;
        std::vector<QString> Events;
        bool RecordToo;
        Then With = Then::Nothing;
    } cases[] = {
        {"one event", {"Friday Cup"}, false},
        {"two events named alike", {"Wednesday Ladies", "Wednesday Open"}, false},
        {"two events named apart", {"League", "Spring"}, false},
        {"one event, its record unconfirmed too", {"Friday Cup"}, true},
        {"two events named alike, full histories", {"Wednesday Ladies", "Wednesday Open"}, false, Then::FullHistories},
        {"two events named alike, each cut before its mark",
         {"Wednesday Ladies", "Wednesday Open"},
         false,
         Then::CutBeforeTheMark},
        {"two events named apart, the player file put back", {"League", "Spring"}, false, Then::PutBackFromBefore},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.What);
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
        hall.PlayToChampion();
        for (const int id : {1, 2, 3}) {
            ASSERT_TRUE(run.With != Then::FullHistories || hall.state.ChangePlayer(id, [](PlayerRecord& player) {
                for (int at = 1; at <= HistoryLength; ++at) {
                    player.History[at].Used = true;
                    player.History[at].Date = "Jan 01/10";
                    player.History[at].Tournament = QString("Week %1").arg(at);
                }
            }));
        }
        const QByteArray before = BytesOf(hall.state.players.Path());
        QStringList paths{hall.SaveAs(run.Events.front() + ".tor")};
        for (const QString& event : run.Events | std::views::drop(1)) {
            paths << hall.DataPath(event + ".tor");
            ASSERT_TRUE(QFile::copy(paths.front(), paths.back()));
        }
        const QString players = hall.state.players.Path();
        QStringList told;
        {
            // The record, failing too, fails once the close has written it.
            std::optional<DiskFull> full;
            const auto fail = [&] {
                if (run.RecordToo)
                    full.emplace(players, Step::Sync);
                else
                    full.emplace(QFileInfo(players).absolutePath(), Step::Sync, 0, QFileInfo(players).fileName(), true);
            };
            if (!run.RecordToo)
                fail();
            for (const QString& path : paths) {
                ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
                hall.prompts.TakeTexts();
                bracket::CompleteResults(hall.state);
                ASSERT_TRUE(bracket::SaveClosed(hall.state));
                if (!full)
                    fail();
                bracket::RecordResults(hall.state);
                told << hall.prompts.TakeTexts();
                if (run.With == Then::CutBeforeTheMark) {
                    const QString record = bracket::CloseRecordsOf(players).back();
                    bracket::CloseRecord unmarked = bracket::ReadCloseRecord(record).Record.value();
                    for (bracket::CloseRecord::Player& player : unmarked.Players)
                        player.Settled = false;
                    ASSERT_FALSE(bracket::WriteCloseRecord(record, unmarked).Failed);
                }
            }
            if (run.With == Then::PutBackFromBefore)
                WriteBytes(players, before);
            // An opening while the disk still confirms nothing finds them written, and keeps the record all the same;
            // a player file from before the closes takes every entry again.
            const int again = run.With == Then::PutBackFromBefore ? 3 * std::ssize(paths) : 0;
            EXPECT_EQ(bracket::CompleteResults(hall.state), again);
            EXPECT_GT(full->Refused(), 0);
            told << hall.prompts.TakeTexts();
        }
        ASSERT_THAT(told, Not(IsEmpty()));
        EXPECT_THAT(told, Contains(AllOf(BeginsWith("Saved the results of " + run.Events.front() +
                                                    ", but the disk did not confirm"),
                                         Mentions(QDir::toNativeSeparators(players)))));
        // A right history is never told as changed, however many closes came after.
        EXPECT_THAT(told, Each(Not(Mentions("changed since the close began"))));
        if (run.RecordToo) {
            // The record still lists them as still to write: it holds up the next close until it can be changed.
            EXPECT_THAT(told, Contains(Mentions("no tournament is closed until it can be changed")));
        }
        EXPECT_THAT(bracket::CloseRecordsOf(players), SizeIs(run.Events.size()));

        // On a disk that confirms, the next opening finds each of them with his entries, writes nothing and tells
        // nothing, and takes the records away.
        EXPECT_EQ(bracket::CompleteResults(hall.state), 0);
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        EXPECT_THAT(bracket::CloseRecordsOf(players), IsEmpty());
        for (const QString alias : {"Ann", "Bob", "Cy"}) {
            QStringList events;
            for (const HistoryEntry& entry : hall.HistoryOf(alias))
                events << entry.Tournament.Trimmed();
            if (run.With == Then::FullHistories) {
                ASSERT_THAT(events, SizeIs(HistoryLength)) << alias.toStdString();
                EXPECT_EQ(events.front(), "Week 3") << alias.toStdString() << ": the two oldest dropped";
                events = events.sliced(HistoryLength - 2);
            }
            EXPECT_EQ(events.size(), run.Events.size()) << alias.toStdString() << ": two identical entries are two";
            if (run.Events.front() == "League") {
                EXPECT_THAT(events, ElementsAre("League", "Spring")) << alias.toStdString();
            }
        }
    }
}

TEST(FullDisk, ALineKeptApartByAFinishThatTakesHisEntryWhileTheFlushFailsIsSettled) {
    // Bob's Id# holds Zed when League's histories are written, so its record keeps him apart; his own record is back
    // while the flush of the player file fails, and the next opening writes his entry. Spring, closed after, gives him
    // its own: League's record must not then find his history changed.
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    const QString league = hall.SaveAs("League.tor"), spring = hall.DataPath("Spring.tor");
    ASSERT_TRUE(QFile::copy(league, spring));
    const QString players = hall.state.players.Path();
    const int bob = hall.Tour().RosterPlayerId[*PositionOfAlias(hall.Tour(), "Bob")];
    const PlayerRecord his = *hall.state.players.Read(bob);
    ASSERT_TRUE(bracket::SaveClosed(hall.state));
    ASSERT_TRUE(hall.state.ChangePlayer(bob, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
    bracket::RecordResults(hall.state);
    ASSERT_TRUE(hall.state.ChangePlayer(bob, [&](PlayerRecord& back) { back = his; }));
    hall.prompts.TakeTexts();
    QStringList told;
    {
        const DiskFull full(QFileInfo(players).absolutePath(), Step::Sync, 0, QFileInfo(players).fileName(), true);
        ASSERT_EQ(tournament::OpenTour(hall.state, spring), tournament::Opening::Opened);
        hall.prompts.TakeTexts();
        EXPECT_EQ(bracket::CompleteResults(hall.state), 1);
        told << hall.prompts.TakeTexts();
        const bracket::CloseRecord settled =
            bracket::ReadCloseRecord(bracket::CloseRecordsOf(players).value(0)).Record.value();
        ASSERT_THAT(settled.Players, SizeIs(1));
        EXPECT_TRUE(settled.Players[0].Settled);
        EXPECT_FALSE(settled.Players[0].KeptApart);
        ASSERT_TRUE(bracket::SaveClosed(hall.state));
        bracket::RecordResults(hall.state);
        bracket::CompleteResults(hall.state);
        told << hall.prompts.TakeTexts();
    }
    EXPECT_EQ(bracket::CompleteResults(hall.state), 0);
    told << hall.prompts.TakeTexts();
    EXPECT_THAT(told, Each(Not(Mentions("changed since the close began"))));
    EXPECT_THAT(bracket::CloseRecordsOf(players), IsEmpty());
    for (const QString alias : {"Ann", "Bob", "Cy"}) {
        QStringList events;
        for (const HistoryEntry& entry : hall.HistoryOf(alias))
            events << entry.Tournament.Trimmed();
        EXPECT_THAT(events, ElementsAre("League", "Spring")) << alias.toStdString();
    }
}

TEST(FullDisk, HistoriesWrittenPartWayAreWrittenOnceHoweverOftenTheyAreRetried) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    ASSERT_TRUE(bracket::SaveClosed(hall.state));
    hall.prompts.WillAnswer(Answer::Retry);
    hall.prompts.WillAnswer(Answer::Retry);
    hall.prompts.WillAnswer(Answer::Cancel);
    {
        // The first entry reaches the file; the disk is full for the others.
        const DiskFull full(hall.state.players.Path(), Step::Write, 1);
        bracket::RecordResults(hall.state);
    }
    const auto failure = BeginsWith("Not able to save player tournament date");
    // The one entry that reached the file is counted, and nothing is said to be not recorded.
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(failure, failure, failure,
                            "The results of Cup have been recorded in one player's record, but " +
                                QDir::toNativeSeparators(hall.state.players.Path()) +
                                " could not be written for the others.  They will be when a tournament is opened "
                                "again."));

    EXPECT_EQ(bracket::CompleteResults(hall.state), 2);
    EXPECT_EQ(bracket::CompleteResults(hall.state), 0);
    for (const QString alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias.toStdString();
}

TEST(FullDisk, ACloseWhoseFolderFlushTheDiskDoesNotConfirmHasLandedOnceAndSaysSo) {
    // The data folder's flush fails from the one after so many on: the close's record, its closed save, the record
    // marked saved, and its removal once the histories are written.
    // The record is named as the close's own, never as a saved tournament.
    const QString both = "Saved Tournament, but the disk did not confirm that the file cup.tor reached it: a power cut "
                         "now may undo the save.  Please verify the disk.  Nor did it confirm the record of this "
                         "close, Player.plr.kordavex-close-1.";
    const std::array<QString, 4> told{both, both,
                                      "The disk did not confirm that the record of this close, "
                                      "Player.plr.kordavex-close-1, reached it",
                                      "The disk did not confirm that Player.plr.kordavex-close-1 was removed"};
    for (int passes = 0; passes < std::ssize(told); ++passes) {
        SCOPED_TRACE(passes);
        PlayingHall hall;
        hall.state.mysettings.AutoSave = true;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di", "Ed"});
        hall.PlayToChampion();
        tournament::AutoSave(hall.state);
        const QString path = hall.state.TourPath, data = hall.state.folders.DataFolder;
        play::ResultDesk desk(hall.state, [](const play::Confirmation&) { return true; });
        hall.prompts.TakeTexts();
        {
            const DiskFull full(data, Step::FolderSync, passes);
            desk.CloseTour();
            EXPECT_GT(full.Refused(), 0);
        }

        // Told once, naming each file that the disk did not confirm once.
        const QStringList texts = hall.prompts.TakeTexts();
        ASSERT_THAT(texts, SizeIs(1));
        EXPECT_THAT(QString(texts.front()).remove(QDir::toNativeSeparators(data)),
                    AllOf(BeginsWith(told[passes]), Mentions("a power cut")));
        EXPECT_TRUE(hall.Tour().Closed);
        EXPECT_NE(tournament::StateLine(hall.state), "Completed. Right click champion to close.");
        EXPECT_TRUE(tournament::ReadTourFile(path).Tour->Closed);
        EXPECT_THAT(bracket::CloseRecordsOf(hall.state.players.Path()), IsEmpty());

        // The champion's position only says that the tournament is closed; opening it again finishes nothing.
        desk.CloseTour();
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("This tournament is now closed.  No modifications allowed."));
        ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
        EXPECT_EQ(bracket::CompleteResults(hall.state), 0);
        for (const QString alias : {"Ann", "Bob", "Cy", "Di", "Ed"})
            EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias.toStdString();
    }
}

TEST(FullDisk, ACloseWhoseRecordCanNotBeMarkedSavedHasLandedAndTellsNoFailedSave) {
    PlayingHall hall;
    hall.state.mysettings.AutoSave = true;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    tournament::AutoSave(hall.state);
    hall.prompts.TakeTexts();
    play::ResultDesk desk(hall.state, [](const play::Confirmation&) { return true; });
    const QString record = QFileInfo(bracket::NewCloseRecordPath(hall.state.players.Path())).fileName();
    {
        // The record's first write and the closed file land; the disk is full for every later write of the record.
        const DiskFull full(hall.state.folders.DataFolder, Step::Write, 1, record);
        desk.CloseTour();
        EXPECT_GT(full.Refused(), 0);
    }

    // The close has landed whole: nothing is left to retry, and no file failed that the operator could mend.
    EXPECT_TRUE(tournament::ReadTourFile(hall.state.TourPath).Tour->Closed);
    EXPECT_THAT(bracket::CloseRecordsOf(hall.state.players.Path()), IsEmpty());
    for (const QString alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias.toStdString();
    EXPECT_THAT(hall.prompts.TakeTexts(), Each(Not(BeginsWith("Not able to save"))));

    {
        // The auto-save as the menu closes finds the closed tournament in its file already, and writes nothing.
        const DiskFull full(hall.state.folders.DataFolder, Step::Write);
        tournament::AutoSave(hall.state);
        EXPECT_EQ(full.Refused(), 0);
    }
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
}

TEST(FullDisk, ANewPlayerWhoseCountDoesNotReachTheDiskLeavesThePlayerFileAsItWas) {
    PlayingHall hall;
    hall.AddPlayer("Ann");
    hall.AddPlayer("Bob");
    const QString path = hall.state.players.Path();
    const QByteArray before = BytesOf(path);
    {
        // The new record reaches the disk; the count that would include it does not.
        const DiskFull full(QFileInfo(path).absolutePath(), Step::Sync, 1);
        EXPECT_EQ(hall.AddPlayer("Eve"), 0);
        EXPECT_GT(full.Refused(), 0);
    }

    // The old count is back in the file, but the disk may not have it yet.
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(AllOf(BeginsWith("Not able to save Player"), Mentions("could not be put back"))));
    EXPECT_EQ(BytesOf(path), before);
    PlayerFile reread;
    ASSERT_TRUE(reread.Open(path));
    EXPECT_EQ(reread.StatedCount(), std::nullopt) << "no miscount at the next start";
    EXPECT_EQ(hall.AddPlayer("Eve"), 3);
}

TEST(FullDisk, HistoriesLeftOutByACancelOnOpeningAreToldAsLeftOut) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    hall.PlayToChampion();
    // The close was cut short once its file said closed.
    ASSERT_TRUE(bracket::SaveClosed(hall.state));
    hall.prompts.TakeTexts();
    // The disk refuses to take the histories, and the operator gives up.
    hall.prompts.WillAnswer(Answer::Cancel);
    {
        const DiskFull full(hall.state.players.Path(), Step::Write);
        EXPECT_EQ(bracket::CompleteResults(hall.state), 0);
    }

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(BeginsWith("Not able to save player tournament date"),
                            "The results of Cup could not be recorded in the players' records, since " +
                                QDir::toNativeSeparators(hall.state.players.Path()) +
                                " could not be written.  They will be when a tournament is opened again."));
    // The next opening writes them, once.
    EXPECT_EQ(bracket::CompleteResults(hall.state), 3);
    EXPECT_EQ(bracket::CompleteResults(hall.state), 0);
    for (const QString alias : {"Ann", "Bob", "Cy"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias.toStdString();
    EXPECT_THAT(bracket::CloseRecordsOf(hall.state.players.Path()), IsEmpty());
}

TEST(FullDisk, ACloseCutShortOnAFullStickIsFinishedAndNeverRewritesItsFile) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
    hall.PlayToChampion();
    // The evening was played from a stick, and its close was cut short there.
    const QString stick = hall.DataPath("stick/"), path = stick + "cup.tor";
    ASSERT_TRUE(QDir().mkpath(stick));
    WriteBytes(path, BytesOf(hall.state.TourPath));
    ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
    ASSERT_TRUE(bracket::SaveClosed(hall.state));
    const QByteArray closed = BytesOf(path);
    hall.prompts.TakeTexts();

    ASSERT_EQ(tournament::OpenTour(hall.state, path), tournament::Opening::Opened);
    hall.prompts.TakeTexts();
    {
        const DiskFull full(stick, Step::Write);
        EXPECT_EQ(bracket::CompleteResults(hall.state), 4);
    }

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The results of Cup were missing from 4 players' records.  They have now been recorded."));
    EXPECT_EQ(BytesOf(path), closed);
    EXPECT_THAT(bracket::CloseRecordsOf(hall.state.players.Path()), IsEmpty());
    for (const char* alias : {"Ann", "Bob", "Cy", "Di"})
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(1)) << alias;
}

// Whatever keeps the tournament's file from taking a write, New, Open and Exit go on where nothing of the operator's is
// lost, and the operator's next step on a sound disk puts into the file what the chart shows: the opening's decision
// on a roster line, which a "No" to saving doesn't drop, the final's result at the answer to the champion, a
// correction at leaving.
// The seconds of a match's clock are all that a save made for them at leaving loses when it fails: that is told, and
// New, Open, End and Exit go on.
TEST(FullDisk, AClockWhoseSaveAtLeavingFailsIsToldAndHoldsNothingUp) {
    const QString failed = "failed";
    const struct {
        bool AutoSave;
        QStringList Told;
    } cases[] = {
        {true, {failed, "Save cup.tor?", failed, failed, "Exit Kordavex?"}},
        {false,
         {"Save cup.tor?", failed, "Auto-save not selected.  Save current tournament before closing?", failed,
          "Save cup.tor?", failed}},
    };
    for (const auto& [autoSave, told] : cases) {
        SCOPED_TRACE(autoSave ? "with auto-save" : "without");
        PlayingHall hall;
        hall.state.mysettings.AutoSave = autoSave;
        hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
        play::PutOnTable(hall.state, 0, *hall.NextMatch());
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        const QByteArray saved = BytesOf(hall.state.TourPath);
        hall.clock.Advance(std::chrono::minutes(30));
        hall.prompts.TakeTexts();
        const DiskFull full(hall.state.folders.DataFolder, Step::Write);
        for (int question = autoSave ? 2 : 3; question > 0; --question)
            hall.prompts.WillAnswer(Answer::Yes);

        EXPECT_TRUE(app::PutAway(hall.state, "Opening existing tournament"));
        EXPECT_TRUE(app::SaveBeforeEnding(hall.state));
        EXPECT_TRUE(app::MayExit(hall.state));

        QStringList expected = told;
        expected.replaceInStrings(QRegularExpression("^failed$"), NotAbleToSave("Tournament", hall.state.TourPath));
        EXPECT_EQ(hall.prompts.TakeTexts(), expected);
        EXPECT_EQ(BytesOf(hall.state.TourPath), saved);
        EXPECT_TRUE(hall.state.TourSaved()) << "nothing else of it needs saving";
    }
}

// A result that the disk refused is not what a clock's save at leaving stands for: with the disk still failing, every
// way out tries it again and holds, and the result is saved once the disk is sound.
TEST(FullDisk, AResultRefusedWhileAClockRunsStillHoldsUpEveryWayOut) {
    PlayingHall hall;
    hall.state.mysettings.AutoSave = true;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
    play::PutOnTable(hall.state, 0, *hall.NextMatch());
    ASSERT_TRUE(tournament::SaveTour(hall.state));
    hall.clock.Advance(std::chrono::minutes(30));
    const QByteArray saved = BytesOf(hall.state.TourPath);
    hall.prompts.TakeTexts();
    {
        const DiskFull full(hall.state.folders.DataFolder, Step::Write);
        hall.Play(1);
        tournament::AutoSave(hall.state);
        hall.clock.Advance(std::chrono::minutes(5));
        hall.prompts.WillAnswer(Answer::Yes);
        EXPECT_FALSE(app::PutAway(hall.state, "Opening existing tournament"));
        EXPECT_FALSE(app::MayExit(hall.state));
        EXPECT_FALSE(app::SaveBeforeEnding(hall.state));
        const QString failed = NotAbleToSave("Tournament", hall.state.TourPath);
        EXPECT_EQ(hall.prompts.TakeTexts(),
                  QStringList({failed, failed, failed,
                               "Kordavex is not able to save the current tournament, please make a hard copy for "
                               "safety before exiting.",
                               "Save cup.tor?", failed}));
        EXPECT_EQ(BytesOf(hall.state.TourPath), saved);
    }
    hall.prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(app::MayExit(hall.state));
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Cup tournament has been saved, exit Kordavex?"));
    EXPECT_EQ(EncodeRecord(*tournament::ReadTourFile(hall.state.TourPath).Tour), EncodeRecord(hall.Tour()));
}

TEST(FileThatCantTakeIt, TrapsNoWayOutAndTakesWhatTheChartShowsAtTheNextStep) {
    enum class Fault { Immutable, NoSpace, InputOutput };
    enum class InHand { Decision, Final, Correction };
    for (const Fault fault : {Fault::Immutable, Fault::NoSpace, Fault::InputOutput}) {
        for (const InHand inHand : {InHand::Decision, InHand::Final, InHand::Correction}) {
            SCOPED_TRACE(testing::Message()
                         << "fault " << static_cast<int>(fault) << ", in hand " << static_cast<int>(inHand));
            PlayingHall hall;
            hall.state.mysettings.AutoSave = inHand != InHand::Decision;
            hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
            const QString cup = hall.state.TourPath;
            std::optional<DiskFull> full;
            const auto breakDisk = [&] {
                if (fault == Fault::Immutable)
                    hall.BreakDisk();
                else
                    full.emplace(hall.state.folders.DataFolder, fault == Fault::NoSpace ? Step::Write : Step::Sync, 0,
                                 "cup", false, fault == Fault::NoSpace ? ENOSPC : EIO);
            };
            const auto mendDisk = [&] {
                hall.MendDisk();
                full.reset();
            };
            const auto onDisk = [&] { return *tournament::ReadTourFile(cup).Tour; };
            const auto failure = BeginsWith("Not able to save Tournament");
            const QString title = "Opening existing tournament";
            hall.prompts.TakeTexts();

            if (inHand == InHand::Decision) {
                // A stranger came to Bob's Id#: the opening keeps Bob's line apart, and the file can't take that.
                const int position = *PositionOfAlias(hall.Tour(), "Bob");
                ASSERT_TRUE(hall.state.ChangePlayer(hall.Tour().RosterPlayerId[position],
                                                    [](PlayerRecord& player) { player.Alias = "Zed"; }));
                tournament::LoadTour(hall.state);
                breakDisk();
                ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
                EXPECT_TRUE(app::PutAway(hall.state, title)) << "New and Open go on, asking nothing";
                EXPECT_TRUE(app::SaveBeforeEnding(hall.state));
                hall.prompts.WillAnswer(Answer::Yes);
                EXPECT_TRUE(app::MayExit(hall.state));
                EXPECT_THAT(
                    hall.prompts.TakeTexts().filter(QRegularExpression("cup|Bob|Exit")),
                    ElementsAre(AllOf(Mentions("can't be written, so it doesn't hold yet that the roster line "
                                               "of Bob is kept apart from the record at its Id#"),
                                      Mentions("at the next save, or when the tournament is left")),
                                Mentions("no longer holds the record of Bob."),
                                FinishesWith("can't be written, so it can't keep that the roster line of Bob is "
                                             "kept apart from the record at its Id#: its next opening decides "
                                             "that again."),
                                "Exit Kordavex?"));
                EXPECT_FALSE(IsKeptApart(onDisk(), position));

                // On a sound disk, "No" refuses the operator's change only.
                mendDisk();
                hall.Tour().PublicNote = "Doors open at seven";
                hall.prompts.WillAnswer(Answer::No);
                EXPECT_TRUE(app::PutAway(hall.state, title));
                EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Save cup.tor?"));
                EXPECT_TRUE(IsKeptApart(onDisk(), position));
                EXPECT_TRUE(onDisk().PublicNote.IsBlank());
                continue;
            }

            if (inHand == InHand::Final) {
                hall.PlayToChampion();
                breakDisk();
                tournament::AutoSave(hall.state);
                // The disk is sound again by the time the operator answers "Incorrect".
                play::ResultDesk desk(hall.state, [&](const play::Confirmation&) {
                    mendDisk();
                    return false;
                });
                desk.CloseTour();
                EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(failure, BeginsWith("Make required corrections")));
                // A kill now loses nothing: the file holds the final, awaiting its confirmation.
                EXPECT_EQ(onDisk().State, TournamentState::Completed);
                EXPECT_FALSE(onDisk().Closed);
            } else {
                hall.Play(2);
                tournament::AutoSave(hall.state);
                hall.state.mysettings.ConfirmWinner = false;
                play::ResultDesk desk(hall.state, [](const play::Confirmation&) { return true; });
                breakDisk();
                // The loser of the first match won it after all; the menu's auto-save follows.
                desk.RegisterWin(122);
                tournament::AutoSave(hall.state);
                tournament::AutoSave(hall.state);
                EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(failure)) << "told once";
                EXPECT_NE(EncodeRecord(onDisk()), EncodeRecord(hall.Tour()));
                mendDisk();
                EXPECT_TRUE(app::PutAway(hall.state, title)) << "New and Open save it";
                EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
            }
            EXPECT_EQ(EncodeRecord(onDisk()), EncodeRecord(hall.Tour()));
            EXPECT_TRUE(app::PutAway(hall.state, title));
            hall.prompts.WillAnswer(Answer::Yes);
            EXPECT_TRUE(app::MayExit(hall.state));
            EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Cup tournament has been saved, exit Kordavex?"));
        }
    }
}
