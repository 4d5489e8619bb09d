#include "core/hall_defaults.h"
#include "core/hall_ranges.h"
#include "endurance/random_hall.h"
#include "hall/ui/hall_window.h"
#include "reports/ui/print_desk.h"
#include "stats/season.h"
#include "stats/season_hall.h"
#include "support/gestures.h"
#include "support/printouts.h"
#include "tournament/aliases.h"
#include "tournament/held_ids.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/start_up.h"
#include "web/web_keys.h"
#include "window/ui/pool.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <limits>

namespace {

/// Random bytes seldom hit a value that matters, so most of the damage is done with these.
QByteArray AwkwardValue(RandomHall& hall) {
    constexpr std::array<std::int16_t, 14> Integers{-32768, -999, -1, 0, 1, 2, 3, 4, 7, 64, 65, 255, 888, 32767};
    constexpr std::array Reals{std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -1e300,
                               1e300,
                               1e11,
                               -5.0,
                               1e-300,
                               0.0};
    constexpr std::array Texts{"Bye     ", "N/A     ", "        ", "Jacob   ", "9e99", "-99999", "+1/9999", "ERROR"};
    switch (hall.random.Between(0, 3)) {
    case 0:
        return EncodeRecord(hall.Any(Integers));
    case 1:
        return EncodeRecord(hall.Any(Reals));
    case 2:
        return hall.Any(Texts);
    default:
        return QByteArray(hall.random.Between(1, 64), static_cast<char>(hall.random.Between(0, 255)));
    }
}

QByteArray Damaged(RandomHall& hall, QByteArray bytes) {
    const int size = static_cast<int>(bytes.size());
    for (int wounds = 1 << hall.random.Between(0, 9); wounds > 0; --wounds) {
        const QByteArray value = AwkwardValue(hall);
        bytes.replace(hall.random.Between(0, size - 1), value.size(), value);
    }
    return bytes.left(hall.random.Between(0, 19) == 0 ? hall.random.Between(0, size) : size);
}

void PrintSomething(RandomHall& hall) {
    using reports::ReportId;
    const ReportId report{hall.random.Between(0, static_cast<int>(ReportId::ScorecardShort))};
    reports::PrintTarget paper = BlankPaper();
    hall.program->printDesk->Reports().PrintTour(paper, {.Id = report, .ReceiptIndex = 1});
}

/// Opens one of the windows and a slot's menu, and paints whatever comes up.
void LookAround(RandomHall& hall) {
    using enum window::Command;
    window::Pool& pool = *hall.program->pool;
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->grab();
            dialog->done(QDialog::Rejected);
        } else if (QWidget* menu = QApplication::activePopupWidget()) {
            menu->close();
        }
    });
    looking.start(0);
    pool.Run(hall.Any(std::array{TourSetup, HallSetup, Handicaps, Preferences, Ranking, Calcutta, EditAdvertising,
                                 Wheel, EditRaces, Tables, RankingPreview}));
    pool.PopMenu(hall.random.Between(1, SlotCount - 1));
    pool.repaint();
}

/// Compiling may change a player's points, and nothing else.
QByteArray WithoutPoints(const QByteArray& file) {
    QByteArray rest;
    for (qsizetype at = 0; at < file.size(); at += RecordSize<PlayerRecord>) {
        auto player = DecodeRecord<PlayerRecord>(file.mid(at, RecordSize<PlayerRecord>));
        player.Points = {};
        rest += EncodeRecord(player);
    }
    return rest;
}

/// The file can't be used as it stands: it holds no record of its kind, or values that the start puts right.
bool IsUnusable(const QString& path, const QByteArray& bytes, const Folders& folders) {
    // A player file is, once it holds bytes but not one whole record.
    if (path == folders.PlayerPath())
        return !bytes.isEmpty() && bytes.size() < qsizetype{RecordSize<PlayerRecord>};
    // Keys fill one record, or none is written yet. They are typed or enciphered with the deployment's shift of 7,
    // which makes 25 of a blank: no key holds a lower code.
    if (path == folders.ProgramFolder + "KVV2.kvw")
        return !bytes.isEmpty() &&
               (bytes.size() != RecordSize<web::WebKeysRecord> ||
                std::ranges::any_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < ' ' - 7; }));
    if (path == folders.SettingsPath())
        return bytes.size() != RecordSize<SettingsRecord> ||
               DecodeRecord<SettingsRecord>(bytes).Marker != SettingsRecord::Initialised;
    if (bytes.size() != RecordSize<HallRecord>)
        return true;
    const auto stored = DecodeRecord<HallRecord>(bytes);
    if (stored.Signature != HallRecord::Initialised || NeedsRepairs(stored))
        return true;
    HallRecord prepared = PrepareHall(stored, {});
    return BringAmountsIntoRange(prepared);
}

/// A run tells of a file once, and of a file that it can't use as it stands exactly once; it keeps what it tells of,
/// and leaves a file that it can't copy as it was.
void ExpectToldOnceAndKept(const QStringList& told, const QString& path, const QString& victim,
                           const QByteArray& damaged, const Folders& folders, bool readOnly) {
    const QStringList about = told.filter(QDir::toNativeSeparators(path));
    if (path == victim && IsUnusable(path, damaged, folders)) {
        ASSERT_EQ(about.size(), 1) << about.join("\n").toStdString();
    } else {
        ASSERT_LE(about.size(), 1) << about.join("\n").toStdString();
    }
    if (about.isEmpty() || path != victim)
        return;
    if (readOnly) {
        EXPECT_EQ(BytesOf(path), damaged) << about.first().toStdString();
        return;
    }
    const QFileInfo file(path);
    QList<QByteArray> copies;
    for (const QString& name : file.dir().entryList({file.completeBaseName() + "-kept-*"}, QDir::Files))
        copies << BytesOf(file.dir().filePath(name));
    EXPECT_TRUE(copies.contains(damaged)) << about.first().toStdString();
}

/// The highest Id# that a player file proves to have been given: its whole records, one cut part-way that its count
/// includes, and those that the tournaments in the data folders hold.
int GivenIds(const QByteArray& file, const Folders& folders) {
    constexpr int Length = RecordSize<PlayerRecord>;
    const int whole = static_cast<int>(file.size() / Length);
    if (whole == 0)
        return 0;
    const auto first = DecodeRecord<PlayerRecord>(file.left(Length));
    const QString id = first.DatabaseId.IsBlank() ? QString("DBNOTSET") : first.DatabaseId.Raw();
    int proved = whole;
    if (file.size() % Length > 0 && first.RecordCount > whole)
        proved = std::min(whole + 1, PlayerFile::Capacity);
    return std::max(proved, std::min(tournament::HighestIdHeld(folders, id), PlayerFile::Capacity));
}

/// What start-up makes of a player file whose count is wrong, or that holds part of a record after the last: the
/// Id#s that it proves to have been given are filled with empty records, and the count is put right to its records.
/// A file cut inside its first record is kept aside and emptied.
QByteArray Recounted(QByteArray file, const Folders& folders) {
    constexpr int Length = RecordSize<PlayerRecord>;
    const int whole = static_cast<int>(file.size() / Length);
    if (whole == 0)
        return {};
    auto first = DecodeRecord<PlayerRecord>(file.left(Length));
    if (first.RecordCount == whole && file.size() % Length == 0)
        return file;
    const int given = GivenIds(file, folders);
    first.RecordCount = static_cast<std::int16_t>(given);
    file = file.left(qint64{whole} * Length) + QByteArray(qint64{given - whole} * Length, '\0');
    return file.replace(0, Length, EncodeRecord(first));
}

/// Cuts the file short, somewhere below the roster's Id#s or inside its first record, or puts stray bytes into some
/// aliases, or both.
QByteArray DamagedPlayers(Random& random, QByteArray file) {
    constexpr int Length = RecordSize<PlayerRecord>;
    const int records = static_cast<int>(file.size() / Length);
    if (random.Between(0, 1) == 0) {
        for (int wounds = random.Between(1, 4); wounds > 0; --wounds) {
            QByteArray alias(8, ' ');
            for (char& byte : alias)
                byte = static_cast<char>(random.Between(0, 3) == 0 ? random.Between(0, 255) : random.Between(0, 31));
            file.replace(random.Between(0, records - 1) * Length + 2, 8, alias);
        }
    }
    if (random.Between(0, 9) == 0)
        file.truncate(random.Between(1, Length - 1));
    else if (random.Between(0, 2) > 0)
        file.truncate(random.Between(1, records - 1) * Length + random.Between(0, 1) * random.Between(1, Length - 1));
    return file;
}

} // namespace

TEST(DamagedFiles, APlayerFileCutShortOrStrayInItsAliasesRenamesNobodyAndIsToldOnce) {
    Random random(Seed());
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, 12);
    hall.Play(5);
    ASSERT_TRUE(tournament::SaveTour(hall.state));
    const QString cup = hall.state.TourPath;
    const TourRecord sound = hall.Tour();
    const QString path = hall.state.players.Path();
    const QByteArray soundPlayers = BytesOf(path);

    for (int round = 0; round < Rounds(40); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        WriteBytes(cup, EncodeRecord(sound));
        const QByteArray damaged = DamagedPlayers(random, soundPlayers);
        WriteBytes(path, damaged);
        hall.prompts.TakeTexts();

        // Two starts, each followed by the tournament, with a newcomer in between who must not take a lost Id#.
        const bool torn = damaged.size() < qsizetype{RecordSize<PlayerRecord>};
        const int given = GivenIds(damaged, hall.state.folders);
        for (int start = 1; start <= 2; ++start) {
            tournament::OpenData(hall.state);
            ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
            const QStringList told = hall.prompts.TakeTexts();
            const bool miscounted = !torn && Recounted(damaged, hall.state.folders) != damaged;
            EXPECT_THAT(told.filter("whole records"), SizeIs(start == 1 && miscounted ? 1 : 0));
            EXPECT_THAT(told.filter("inside its first record"), SizeIs(start == 1 && torn ? 1 : 0));
            // Each opening tells the lines kept apart in one message.
            EXPECT_THAT(told.filter("no longer holds"), SizeIs(testing::Le(1)));
            EXPECT_THAT(told.filter("An error occured"), IsEmpty());

            for (const int position : RosterPositions(hall.Tour())) {
                const QString alias = hall.Tour().RosterAlias[position].Trimmed();
                EXPECT_EQ(alias, sound.RosterAlias[position].Trimmed()) << "renamed to another";
                // A line leads only to a record that holds its alias, and keeps its own Id# in the file. A tournament
                // of a database kept aside runs without database support, so the new database is not asked.
                EXPECT_EQ(hall.Tour().RosterPlayerId[position], sound.RosterPlayerId[position]);
                if (const auto player = hall.state.players.Read(hall.state.PlayerIdAt(position))) {
                    EXPECT_EQ(player->Alias.Trimmed(), alias);
                }
            }
            EXPECT_EQ(hall.Tour().SlotName, sound.SlotName);
            tournament::SaveTour(hall.state);
            EXPECT_EQ(hall.AddPlayer(QString("New%1").arg(start)), (torn ? 0 : given) + start);
        }
        constexpr int Length = RecordSize<PlayerRecord>;
        const QByteArray after = BytesOf(path);
        if (torn) {
            const QFileInfo file(path);
            QList<QByteArray> copies;
            for (const QString& name : file.dir().entryList({"Player-kept-*"}, QDir::Files))
                copies << BytesOf(file.dir().filePath(name));
            EXPECT_TRUE(copies.contains(damaged));
            continue;
        }
        // What the damage left of the file is still there, but for the count that start-up put right.
        const qsizetype whole = damaged.size() / Length;
        EXPECT_EQ(after.mid(Length, (whole - 1) * Length), damaged.mid(Length, (whole - 1) * Length));
        EXPECT_EQ(after.left(Length).remove(Length - 2, 2), damaged.left(Length).remove(Length - 2, 2));
    }
}

TEST(DamagedFiles, LoadLayOutPrintAndCompileWithoutHarm) {
    RandomHall hall(Seed(), std::array{12, 33}[Seed() % 2]);
    AppState& state = hall.state;
    ASSERT_TRUE(web::RegisterKeys(state, {"user", "secret", "localhost", "halls"}));
    ShowWindow(*hall.program->pool);

    QMap<QString, QByteArray> sound;
    const QString keysPath = state.folders.ProgramFolder + "KVV2.kvw";
    for (const QString& path :
         {state.folders.SettingsPath(), state.folders.HallPath(), state.folders.PlayerPath(), keysPath})
        sound[path] = BytesOf(path);
    for (const QString& name : RandomHall::Tournaments)
        sound[hall.disk.DataPath(name)] = BytesOf(hall.disk.DataPath(name));

    for (int round = 0; round < Rounds(150); ++round) {
        const QString victim = hall.Any(sound.keys());
        const QByteArray damaged = Damaged(hall, sound[victim]);
        for (const QString& path : sound.keys())
            WriteBytes(path, path == victim ? damaged : sound[path]);
        const QByteArray damagedPlayers = BytesOf(state.folders.PlayerPath());
        // Start-up puts a wrong count right; opening a tournament alone doesn't.
        const QByteArray players = victim.endsWith(".tor") ? damagedPlayers : Recounted(damagedPlayers, state.folders);
        hall.prompts.Told.clear();

        if (victim.endsWith(".tor")) {
            state.myhall = DecodeRecord<HallRecord>(sound[state.folders.HallPath()]);
            state.players.Open(state.folders.PlayerPath());
            tournament::OpenTour(state, victim);
        } else {
            // Now and then on a data folder that can't be written, where no copy can be made.
            const bool readOnly = hall.random.Between(0, 3) == 0;
            if (readOnly)
                hall.disk.BreakDisk();
            tournament::OpenData(state);
            // The hall window reads the file again as it opens, as the first hall set-up does.
            std::optional<hall::frmHall> rereading;
            rereading.emplace(
                state, [] { return false; }, nullptr);
            rereading.reset();
            const QStringList told = std::exchange(hall.prompts.Told, {});
            hall.disk.MendDisk();
            ExpectToldOnceAndKept(told, state.folders.SettingsPath(), victim, damaged, state.folders, readOnly);
            ExpectToldOnceAndKept(told, state.folders.HallPath(), victim, damaged, state.folders, readOnly);
            if (damaged.size() < qsizetype{RecordSize<PlayerRecord>})
                ExpectToldOnceAndKept(told, state.folders.PlayerPath(), victim, damaged, state.folders, readOnly);
            // The rest of the round runs on a sound disk.
            if (readOnly)
                tournament::OpenData(state);
            tournament::OpenTour(state, hall.disk.DataPath(hall.Any(RandomHall::Tournaments)));
        }
        web::ReadDatabaseLogin(state);
        const QStringList toldOfKeys = std::exchange(hall.prompts.Told, {}).filter("does not hold Web Keys");
        ExpectToldOnceAndKept(toldOfKeys, keysPath, victim, damaged, state.folders, false);
        PrintSomething(hall);
        if (round % 10 == 0)
            LookAround(hall);
        stats::Season season(state);
        season.OpenFolder(state.folders.DataFolder);
        season.CompilePoints();

        ASSERT_EQ(WithoutPoints(BytesOf(state.folders.PlayerPath())), WithoutPoints(players)) << "round " << round;
        // A player or a key that can no longer be read is reported; nothing else may go wrong.
        ASSERT_THAT(std::exchange(hall.errors, {}),
                    Each(testing::AnyOf(Mentions("cannot be read"), Mentions("decrypt"))))
            << "round " << round;
    }
}

using LostPlayers = SeasonHall;

TEST_F(LostPlayers, ADatabaseOfOtherPeopleAtTheRostersIdsGivesNoneOfThemAResultARenameOrAPoint) {
    for (const char* alias : {"Ann", "Bob", "Cy", "Dan", "Eve", "Fay", "Guest09"})
        AddPlayer(alias, "5");
    Enrol("spring.tor", EliminationFormat::Double, {1, 2, 3, 4, 5, 6});
    Finish();
    Enrol("autumn.tor", EliminationFormat::Double, {1, 2, 3, 4, 5, 6});
    // A copy of the database kept on another computer, or damage, puts others at the roster's Id#s: Zed, never
    // renamed; a Calcutta bidder, whose alias is blank; a record renamed to another record's alias, and one renamed to
    // a roster line's; one whose rename mark is neither of the editor's.
    const auto put = [&](int id, const QString& alias, std::int16_t mark) {
        ASSERT_TRUE(state.ChangePlayer(id, [&](PlayerRecord& player) {
            player.Alias = alias;
            player.FullName = "Other " + QString::number(id);
            player.Active = !alias.isEmpty();
            player = WithMark(player, mark);
        }));
    };
    put(2, "Zed", 0);
    put(3, "", 0);
    put(4, "Guest09", -1);
    put(5, "Ann", -1);
    put(6, "Fay", 2);
    const QString path = state.players.Path();
    const auto others = [&] {
        return WithoutPoints(BytesOf(path)).mid(RecordSize<PlayerRecord>, 5 * RecordSize<PlayerRecord>);
    };
    const QByteArray before = others();

    ASSERT_EQ(tournament::OpenTour(state, DataPath("autumn.tor")), tournament::Opening::Opened);
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(Mentions("no longer holds the records of Bob, Cy, Dan, Eve and Fay.")));
    Finish();

    QStringList roster;
    for (const int position : RosterPositions(Tour()))
        roster << Tour().RosterAlias[position].Trimmed();
    EXPECT_THAT(roster, ElementsAre("Ann", "Bob", "Cy", "Dan", "Eve", "Fay")) << "nobody renamed";
    EXPECT_EQ(others(), before) << "no result reached another person's record";
    EXPECT_EQ(std::ranges::count_if(state.players.Read(1)->History,
                                    [](const HistoryEntry& entry) { return bool{entry.Used}; }),
              2);

    stats::Season season = OpenSeason();
    ASSERT_TRUE(season.CompilePoints());
    EXPECT_GT(TotalOf(1), 0);
    for (int id = 2; id <= 6; ++id) {
        EXPECT_EQ(TotalOf(id), 0) << "Id# " << id << " gets no point of spring's or autumn's";
        const auto row = std::ranges::find(season.Players.Rows, id, &stats::Row::Key);
        ASSERT_NE(row, season.Players.Rows.end());
        season.ShowPlayerHistory(*row);
        EXPECT_THAT(season.Details.Rows, IsEmpty());
    }
    EXPECT_EQ(others(), before);
}

TEST_F(LostPlayers, ClosedTournamentsOfALostPlayerReachNoNewcomer) {
    PlayTwoTournaments();
    const QString path = state.players.Path();
    WriteBytes(path, BytesOf(path).left(4 * RecordSize<PlayerRecord>)); // Eve and Fay are lost; Eve won the summer
    tournament::OpenData(state);
    prompts.TakeTexts();
    const int zed = AddPlayer("zed", "5");
    ASSERT_EQ(zed, 6) << "Eve's Id# is held by the tournaments; nothing shows Fay's";
    const QByteArray lost = BytesOf(path).mid(4 * RecordSize<PlayerRecord>, RecordSize<PlayerRecord>);

    stats::Season season = OpenSeason();
    ASSERT_TRUE(season.CompilePoints());

    EXPECT_EQ(TotalOf(zed), 0);
    EXPECT_GT(TotalOf(1), 0) << "Ann keeps her points";
    EXPECT_EQ(BytesOf(path).mid(4 * RecordSize<PlayerRecord>, RecordSize<PlayerRecord>), lost);
    const auto row = std::ranges::find(season.Players.Rows, zed, &stats::Row::Key);
    ASSERT_NE(row, season.Players.Rows.end());
    EXPECT_THAT(season.Players.Rows, SizeIs(5)) << "the lost Id#s list nobody";
    season.ShowPlayerHistory(*row);
    EXPECT_THAT(season.Details.Rows, IsEmpty()) << "no tournament of the lost Eve is zed's";
    EXPECT_EQ(
        std::ranges::count_if(state.players.Read(zed)->History, [](const HistoryEntry& entry) { return entry.Used; }),
        0);
}

TEST(LostPlayer, AnotherAliasNeverChangedIsAnotherPersonAndGetsNothingAtTheClose) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy"});
    const QString cup = hall.SaveAs("robert.tor");
    // The editor marks every rename: Bob's Id# now holds somebody else.
    ASSERT_TRUE(hall.state.ChangePlayer(2, [](PlayerRecord& player) { player.Alias = "Robert"; }));

    ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
    hall.PlayToClose();

    const auto tournamentsOf = [&](int id) {
        return std::ranges::count_if(hall.state.players.Read(id)->History,
                                     [](const HistoryEntry& entry) { return bool{entry.Used}; });
    };
    EXPECT_EQ(tournamentsOf(2), 0) << "Robert's record holds nothing of Bob's tournament";
    EXPECT_EQ(tournamentsOf(1), 1);
    const int bob = *PositionOfAlias(hall.Tour(), "Bob");
    EXPECT_EQ(hall.state.PlayerIdAt(bob), 0);
    EXPECT_EQ(hall.Tour().RosterPlayerId[bob], 2) << "the file keeps the line's own Id#";
}
