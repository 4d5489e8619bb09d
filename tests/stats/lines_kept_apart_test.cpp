#include "bracket/close_record.h"
#include "bracket/histories.h"
#include "bracket/identity.h"
#include "players/editing.h"
#include "players/player_form.h"
#include "players/registration.h"
#include "season_hall.h"
#include "support/odd_files.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

struct KeptApartHall : SeasonHall {
    /// Ann, Bob, Cy and Dan at Id#s 1 to 4; the spring's tournament among them, drawn and saved.
    void DrawSpring() {
        for (const char* alias : {"Ann", "Bob", "Cy", "Dan"})
            AddPlayer(alias, "5");
        Enrol("spring.tor", EliminationFormat::Double, {1, 2, 3, 4});
        Draw();
        ASSERT_TRUE(tournament::SaveTour(state));
    }

    /// Another copy of the database holds Zed at Bob's Id# while the spring is opened and closed: Bob is kept apart.
    void CloseWithBobApart() {
        bob = *state.players.Read(2);
        BecomeZed();
        ASSERT_EQ(tournament::OpenTour(state, DataPath("spring.tor")), tournament::Opening::Opened);
        EXPECT_THAT(prompts.TakeTexts(), Contains(Mentions("no longer holds the record of Bob.")));
        PlayToClose();
        prompts.TakeTexts();
    }

    int EntriesOf(int id, const QString& tournament) const {
        const PlayerRecord player = *state.players.Read(id);
        return static_cast<int>(std::ranges::count_if(player.History, [&](const HistoryEntry& entry) {
            return entry.Used && entry.Tournament.Trimmed() == tournament;
        }));
    }

    /// What the editor does when the alias of record `id` is typed over.
    void RenameInEditor(int id, const QString& alias) {
        const players::PlayerForm shown = players::FormOf(*state.players.Read(id));
        players::PlayerForm edited = shown;
        edited.Texts[players::PlayerForm::Alias] = alias;
        ASSERT_FALSE(players::CheckEdits(state, id, shown, edited).has_value());
        ASSERT_TRUE(players::SavePlayer(state, id, shown, edited));
    }

    /// Another copy of the database, with Zed at Bob's Id#, a rename mark clear.
    void BecomeZed() {
        ASSERT_TRUE(state.ChangePlayer(2, [](PlayerRecord& zed) {
            zed.Alias = "Zed";
            zed.FullName = "Zed Jones";
            zed.History = {};
            zed.AliasChanged = false;
        }));
    }

    PlayerRecord bob;
};

using LinesKeptApart = KeptApartHall;

} // namespace

// A copy of the database that a finish elsewhere already gave the entry is put back: his entry must not be doubled.
TEST_F(LinesKeptApart, HisOwnRecordPutBackWithTheEntryAlreadyInItGetsItOnce) {
    DrawSpring();
    PlayToChampion();
    CloseWithBobApart();
    const std::optional<bracket::CloseRecord> waiting =
        bracket::ReadCloseRecord(bracket::CloseRecordsOf(state.players.Path()).value(0)).Record;
    ASSERT_TRUE(waiting);
    ASSERT_THAT(waiting->Players, SizeIs(1));
    // The operator's copy, in which another machine's finish gave him the entry already.
    PlayerRecord his = bob;
    his.History[1] = waiting->Players[0].Entry;
    ASSERT_TRUE(state.ChangePlayer(2, [&](PlayerRecord& back) { back = his; }));
    tournament::LoadTour(state);

    EXPECT_EQ(bracket::CompleteResults(state), 0);

    EXPECT_EQ(EntriesOf(2, "Spring"), 1);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(AllOf(Mentions("Bob (Id# 2)"), Mentions("Please check"))))
        << "whether the entry he holds is this close's can't be told: he is named to check by hand";
    EXPECT_THAT(bracket::CloseRecordsOf(state.players.Path()), IsEmpty());
}

// His own record back binds him, and the finish writes his entry; renamed after, it is still his.
TEST_F(LinesKeptApart, HisOwnRecordBoundAgainStaysHisWhenTheEditorRenamesHimAfter) {
    DrawSpring();
    PlayToChampion();
    CloseWithBobApart();
    ASSERT_TRUE(state.ChangePlayer(2, [&](PlayerRecord& back) { back = bob; }));
    tournament::LoadTour(state);
    EXPECT_EQ(bracket::CompleteResults(state), 1);
    EXPECT_EQ(EntriesOf(2, "Spring"), 1);
    prompts.TakeTexts();
    {
        stats::Season before = OpenSeason();
        ASSERT_TRUE(before.CompilePoints());
        EXPECT_GT(TotalOf(2), 0) << "the compile binds him again, as the finish did";
    }
    EXPECT_FALSE(IsKeptApart(*tournament::ReadTourFile(DataPath("spring.tor")).Tour, 2))
        << "the finish bound him again: the tournament's file should no longer keep him apart";

    RenameInEditor(2, "Robert");

    const QStringList told = prompts.TakeTexts();
    EXPECT_THAT(told, Not(Contains(Mentions("which is not that player's")))) << "the record is his own";
    stats::Season season = OpenSeason();
    ASSERT_TRUE(season.CompilePoints());
    EXPECT_GT(TotalOf(2), 0) << "Robert is Bob renamed, and holds the spring's entry";
    ASSERT_EQ(tournament::OpenTour(state, DataPath("spring.tor")), tournament::Opening::Opened);
    EXPECT_THAT(prompts.TakeTexts(), Not(Contains(Mentions("no longer holds the record of Bob."))));
    EXPECT_EQ(state.PlayerIdAt(2), 2);
}

// His own record binds him again where the tournament's file can't be written: that is told, naming the file.
TEST_F(LinesKeptApart, ATournamentsFileThatCantTakeHisBindingAgainIsTold) {
    DrawSpring();
    PlayToChampion();
    CloseWithBobApart();
    ASSERT_TRUE(state.ChangePlayer(2, [&](PlayerRecord& back) { back = bob; }));
    tournament::LoadTour(state);
    BreakDisk();
    prompts.WillAnswer(Answer::Cancel);

    EXPECT_EQ(bracket::CompleteResults(state), 0);

    MendDisk();
    EXPECT_THAT(prompts.TakeTexts(), Contains(Mentions(NotAbleToSave("Tournament", DataPath("spring.tor")))));
    EXPECT_TRUE(IsKeptApart(*tournament::ReadTourFile(DataPath("spring.tor")).Tour, 2));
    bracket::CompleteResults(state);
    EXPECT_EQ(EntriesOf(2, "Spring"), 1) << "the disk mended, the next finish binds him and writes his entry";
    EXPECT_FALSE(IsKeptApart(*tournament::ReadTourFile(DataPath("spring.tor")).Tour, 2));
}

// A player renamed once, long before, is kept apart for a while: his own record put back holds his alias with the
// rename mark, which a stranger renamed to his alias would hold too. He stays apart, and every opening names him.
TEST_F(LinesKeptApart, HisOwnRecordThatWasRenamedBeforeTheTournamentIsNamedAtEveryOpening) {
    for (const char* alias : {"Ann", "Bobby", "Cy", "Dan"})
        AddPlayer(alias, "5");
    ASSERT_TRUE(state.ChangePlayer(2, [](PlayerRecord& bob) {
        bob.Alias = "Bob";
        bob.AliasChanged = true;
    }));
    Enrol("spring.tor", EliminationFormat::Double, {1, 2, 3, 4});
    Draw();
    ASSERT_TRUE(tournament::SaveTour(state));
    PlayToChampion();
    CloseWithBobApart();
    ASSERT_TRUE(state.ChangePlayer(2, [&](PlayerRecord& back) { back = bob; }));
    const QString record = bracket::CloseRecordsOf(state.players.Path()).value(0);
    const auto namesHim = AllOf(Mentions("Bob (Id# 2)"), Mentions(QDir::toNativeSeparators(record)),
                                Mentions("renamed"), Mentions("can't be told"));

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        tournament::LoadTour(state);
        EXPECT_EQ(bracket::CompleteResults(state), 0);
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(namesHim));
    }
    EXPECT_EQ(EntriesOf(2, "Spring"), 0);
    EXPECT_THAT(bracket::CloseRecordsOf(state.players.Path()), ElementsAre(record)) << "his results stay in the record";
}

// A line whose record could not be read at the opening is not decided: the editor must not call the record a
// stranger's.
TEST_F(LinesKeptApart, TheEditorDoesNotCallTheRecordOfALineNotYetDecidedAStrangers) {
    DrawSpring();
    const QString path = state.players.Path();
    const QByteArray whole = BytesOf(path);
    WriteBytes(path, whole.left(2 * RecordSize<PlayerRecord> - 100));
    ASSERT_EQ(tournament::OpenTour(state, DataPath("spring.tor")), tournament::Opening::Opened);
    TakeErrors();
    prompts.TakeTexts();
    WriteBytes(path, whole);

    RenameInEditor(2, "Robert");

    const QStringList told = prompts.TakeTexts();
    EXPECT_THAT(told, Not(Contains(Mentions("which is not that player's")))) << told.join('\n').toStdString();
    EXPECT_THAT(told, ElementsAre("The open tournament has not yet decided whether this record is the player of its "
                                  "roster line Bob: the player database could not be read to decide it when the "
                                  "tournament was opened.  Bob becomes Robert in the player database only, until the "
                                  "close of the tournament decides it."));
    PlayToChampion();
    ASSERT_TRUE(bracket::SaveClosed(state));
    bracket::RecordResults(state);
    prompts.TakeTexts();
    EXPECT_EQ(state.PlayerIdAt(2), 2) << "the close binds him to Robert, his own record renamed";
    EXPECT_EQ(EntriesOf(2, "Spring"), 1);
}

// Compiling another folder replaces every total: a stranger who played in none of its tournaments ends at 0.
TEST_F(LinesKeptApart, TheCompileReplacesTheTotalOfARecordThatALineIsKeptApartFrom) {
    DrawSpring();
    PlayToChampion();
    CloseWithBobApart();
    ASSERT_TRUE(state.ChangePlayer(2, [](PlayerRecord& zed) { zed.Points[10] = 7; }));
    stats::Season season = OpenSeason();

    ASSERT_TRUE(season.CompilePoints());

    EXPECT_EQ(TotalOf(2), 0) << "Zed played in no tournament of the folder";
}

namespace {

/// A line that the spring's opening leaves undecided, since the player file reads short there.
struct Unread {
    const char* Name;
    int Id;
    /// The record inside which the file reads short.
    int ShortAt;
    /// What the editor renamed his record to before the opening; blank for none.
    QString Renamed;
    QString Named, Why, FullName;
};

const Unread Unreads[] = {
    {"HisRecord", 4, 4, "", "Dan (Id# 4)", "Player 4 cannot be read", "Dan Smith"},
    // His record is read, but not whether anybody else holds his new alias.
    {"AnotherRecordWhileHisIsRenamed", 2, 5, "Robert", "Bob (Id# 2)", "The player database cannot be read",
     "Bob Smith"},
};

struct NotYetDecided : KeptApartHall, testing::WithParamInterface<Unread> {};

} // namespace

// A line left undecided at the opening is named there, with why, and read again at the close, which decides it: he
// is not stored as kept apart, and his own record, renamed or not, takes his entry.
TEST_P(NotYetDecided, ALineIsNamedAtTheOpeningAndReadAgainAtTheClose) {
    const Unread& unread = GetParam();
    DrawSpring();
    AddPlayer("Eve", "5");
    const QString alias = Tour().RosterAlias[unread.Id].Trimmed();
    const QString now = unread.Renamed.isEmpty() ? alias : unread.Renamed;
    if (!unread.Renamed.isEmpty()) {
        tournament::LoadTour(state);
        RenameInEditor(unread.Id, unread.Renamed);
    }
    {
        ReadsShort cut(state.players.Path(), unread.ShortAt * RecordSize<PlayerRecord> - 100);
        ASSERT_EQ(tournament::OpenTour(state, DataPath("spring.tor")), tournament::Opening::Opened);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(Mentions(unread.Why)));
    EXPECT_THAT(prompts.TakeTexts(), Contains(AllOf(Mentions(unread.Named), Mentions(unread.Why), Mentions("close"))));
    EXPECT_FALSE(state.LineKeptApart(unread.Id));
    EXPECT_TRUE(state.LineUndecided(unread.Id));
    EXPECT_FALSE(IsKeptApart(*tournament::ReadTourFile(DataPath("spring.tor")).Tour, unread.Id));
    EXPECT_THAT(players::WhyNotRegistered(state, unread.Id),
                Mentions("could not be read when this tournament was opened"));

    PlayToChampion();
    ASSERT_TRUE(bracket::SaveClosed(state));
    bracket::RecordResults(state);

    EXPECT_EQ(Tour().RosterAlias[unread.Id].Trimmed(), now);
    EXPECT_EQ(bracket::GetMainID(state, now), unread.FullName);
    EXPECT_EQ(EntriesOf(unread.Id, "Spring"), 1);
    EXPECT_FALSE(IsKeptApart(*tournament::ReadTourFile(DataPath("spring.tor")).Tour, unread.Id));
}

INSTANTIATE_TEST_SUITE_P(ReadingShort, NotYetDecided, testing::ValuesIn(Unreads),
                         [](const testing::TestParamInfo<Unread>& info) { return std::string(info.param.Name); });

// A closed tournament opened with a stranger at Bob's Id#: its file takes the mark at once, and nothing else changes.
TEST_F(LinesKeptApart, AClosedFileTakesTheMarkAloneBeforeTheOperatorIsTold) {
    DrawSpring();
    PlayToClose();
    prompts.TakeTexts();
    const QByteArray closed = BytesOf(DataPath("spring.tor"));
    ASSERT_TRUE(state.ChangePlayer(2, [](PlayerRecord& zed) {
        zed.Alias = "Zed";
        zed.AliasChanged = false;
    }));
    tournament::LoadTour(state);
    ASSERT_EQ(tournament::OpenTour(state, DataPath("spring.tor")), tournament::Opening::Opened);
    EXPECT_THAT(prompts.TakeTexts(), Contains(Mentions("no longer holds the record of Bob.")));
    tournament::LoadTour(state);

    const QByteArray marked = BytesOf(DataPath("spring.tor"));
    ASSERT_EQ(marked.size(), closed.size());
    int differ = 0;
    for (qsizetype at = 0; at < closed.size(); ++at)
        differ += closed[at] != marked[at];
    EXPECT_EQ(differ, 1) << "the mark of Bob's line, Id# 2, alone";
    ASSERT_EQ(tournament::OpenTour(state, DataPath("spring.tor")), tournament::Opening::Opened);
    EXPECT_THAT(prompts.TakeTexts(), Contains(Mentions("no longer holds the record of Bob.")));
    EXPECT_EQ(BytesOf(DataPath("spring.tor")), marked) << "a second opening writes nothing";
}

// The spring, closed, is opened while its file can't be written and Zed is at Bob's Id#; the editor then renames Zed,
// which would pass for Bob renamed. The compile reads a file that doesn't keep Bob apart, and takes the decision of the
// tournament in hand, which does.
TEST_F(LinesKeptApart, TheCompileTakesTheOpenTournamentsDecisionThatItsFileCouldNotTake) {
    DrawSpring();
    PlayToClose();
    const QString spring = DataPath("spring.tor");
    BecomeZed();
    prompts.TakeTexts();
    BreakDisk();
    ASSERT_EQ(tournament::OpenTour(state, spring), tournament::Opening::Opened);
    MendDisk();
    const QStringList told = prompts.TakeTexts();
    EXPECT_THAT(told, Contains(Mentions("can't be written, so it doesn't hold yet")));
    EXPECT_THAT(told, Contains(Mentions("no longer holds the record of Bob.")));
    ASSERT_FALSE(IsKeptApart(*tournament::ReadTourFile(spring).Tour, 2));
    RenameInEditor(2, "Zack");
    EXPECT_THAT(prompts.TakeTexts(), Contains(Mentions("still apart")));
    // As a file system that matches names in any letter case would name the open file.
    state.TourPath = QFileInfo(spring).path() + "/SPRING.tor";

    stats::Season season = OpenSeason();
    ASSERT_TRUE(season.CompilePoints());

    EXPECT_EQ(TotalOf(2), 0) << "Zed renamed to Zack is not Bob";
    EXPECT_TRUE(IsKeptApart(*tournament::ReadTourFile(spring).Tour, 2)) << "the file takes the decision now";
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

namespace {

/// Who keeps Bob's line apart from Zed, at Bob's Id#, after the spring closed.
struct Decider {
    const char* Name;
    std::function<void(KeptApartHall&)> KeepsBobApart;
};

const Decider Deciders[] = {
    // Killed after the file was saved closed, before any history; then another evening is opened.
    {"AFinish",
     [](KeptApartHall& hall) {
         ASSERT_TRUE(bracket::SaveClosed(hall.state));
         hall.BecomeZed();
         tournament::LoadTour(hall.state);
         bracket::CompleteResults(hall.state);
         EXPECT_THAT(hall.prompts.TakeTexts(), Contains(Mentions("for Bob will be recorded")));
         EXPECT_EQ(hall.EntriesOf(2, "Spring"), 0);
     }},
    // The closed tournament is not opened again: the compile alone decides.
    {"TheCompile",
     [](KeptApartHall& hall) {
         ASSERT_TRUE(bracket::SaveClosed(hall.state));
         bracket::RecordResults(hall.state);
         hall.prompts.TakeTexts();
         hall.BecomeZed();
         stats::Season season = hall.OpenSeason();
         ASSERT_TRUE(season.CompilePoints());
         EXPECT_EQ(hall.TotalOf(2), 0) << "the compile keeps Bob's line apart from Zed";
         tournament::LoadTour(hall.state);
     }},
};

struct StrangerRenamed : KeptApartHall, testing::WithParamInterface<Decider> {};

} // namespace

// Whoever keeps a line apart, the tournament's file holds it when it is told: with no tournament in front, the editor
// refuses a rename of the stranger, or of anybody, to the line's alias, and tells another rename of the stranger;
// neither the compile nor the next opening follow it.
TEST_P(StrangerRenamed, ToTheAliasOfALineKeptApartIsRefusedAndToAnotherIsToldAndBindsNothing) {
    DrawSpring();
    PlayToChampion();
    const int position = *PositionOfAlias(Tour(), "Bob");
    GetParam().KeepsBobApart(*this);
    EXPECT_TRUE(IsKeptApart(*tournament::ReadTourFile(DataPath("spring.tor")).Tour, position))
        << "the decision is in the tournament's file";
    for (const auto& [id, alias] : {std::pair(2, "Bob"), std::pair(3, "BOB")}) {
        const players::PlayerForm shown = players::FormOf(*state.players.Read(id));
        players::PlayerForm edited = shown;
        edited.Texts[players::PlayerForm::Alias] = alias;
        const std::optional<players::Refusal> refusal = players::CheckEdits(state, id, shown, edited);
        EXPECT_EQ(refusal ? refusal->Message : QString(), QString("Alias %1 is already in use.").arg(alias));
    }

    RenameInEditor(2, "Bobby");

    EXPECT_THAT(prompts.TakeTexts(), Contains(Mentions("which is not that player's")));
    stats::Season season = OpenSeason();
    ASSERT_TRUE(season.CompilePoints());
    EXPECT_EQ(TotalOf(2), 0) << "Zed renamed is not Bob";
    ASSERT_EQ(tournament::OpenTour(state, DataPath("spring.tor")), tournament::Opening::Opened);
    EXPECT_THAT(prompts.TakeTexts(), Contains(Mentions("no longer holds the record of Bob.")));
    EXPECT_EQ(state.PlayerIdAt(position), 0);
}

INSTANTIATE_TEST_SUITE_P(KeptApartBy, StrangerRenamed, testing::ValuesIn(Deciders),
                         [](const testing::TestParamInfo<Decider>& info) { return std::string(info.param.Name); });
