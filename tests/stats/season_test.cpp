/*
 * Plays and closes small tournaments in a data folder, then checks what the statistics make of the
 * files: the list, results, points, histories, levels and exports. A Season lists the folder when
 * it is opened, ShowTourResults and ShowPlayerHistory fill its Details, and CompilePoints writes
 * the totals into the player database. Rows follow the file names, so the index that a test uses
 * depends on the files it has made. Messages gather until they are taken, so some tests empty them
 * before the step whose messages they compare.
 */
#include "base/numbers.h"
#include "season_hall.h"
#include "setup/ratings.h"
#include "stats/compiled_tour.h"
#include "stats/exports.h"
#include "stats/player_grid.h"
#include "stats/tour_folder.h"
#include "tournament/tour_file.h"

using namespace stats;

namespace {

using Statistics = SeasonHall;

// Makes a closed tournament look like one saved without its final places, so that the statistics
// have to work them out again. The loop takes in position 0 and MaxPlayers itself.
void ForgetPlaces(TourRecord& tour) {
    for (int position = 0; position <= MaxPlayers; ++position)
        tour.RosterNumbers(TourRecord::FinalPlace, position) = 0;
}

} // namespace

TEST_F(Statistics, ResultsShowThePlacesAndPrizesThatWerePaid) {
    PlayTwoTournaments();
    Season season = OpenSeason();

    // Row 0 is the spring, since spring.tor sorts before summer.TOR.
    season.ShowTourResults(season.Tournaments.Rows[0]);

    EXPECT_THAT(CellsUnder(season.Details, "Place"),
                ElementsAre("1st place", "2nd place", "3rd place", "4th place", "5th & 6th"));
    // First and second place share a purse of 70.00, and nothing is paid from third place down.
    EXPECT_THAT(CellsUnder(season.Details, "Fee Prize"), ElementsAre("49.00", "21.00", "0.00", "0.00", "0.00"));
    QStringList paid;
    // The close wrote the spring's prize into the first history entry of each player, at index 1.
    // The results reckon the prizes from the tournament's file, so this compares two separate
    // paths to the same money.
    for (const QString& id : CellsUnder(season.Details, "ID#"))
        paid << FormatMoney(state.players.Read(id.toInt())->History[1].Prize);
    EXPECT_EQ(CellsUnder(season.Details, "Fee Prize"), paid);
}

TEST_F(Statistics, WhenNoRangeServesTheFieldTheResultsShowTheWholePurseThatFirstPlaceTook) {
    for (const char* alias : {"Ann", "Bob", "Cy"})
        AddPlayer(alias, "5");
    Enrol("fall.tor", EliminationFormat::Double, {1, 2, 3});
    Tour().BarMatch = BarMatchOn;
    Tour().PrizePercent = 70;
    // With a payout table that serves no number of players, the purse can't be shared out by
    // places.
    Tour().PayoutTable = ServingNoField();
    Finish();
    Season season = OpenSeason();

    season.ShowTourResults(season.Tournaments.Rows[0]);

    QStringList paid;
    for (const QString& id : CellsUnder(season.Details, "ID#"))
        paid << FormatMoney(state.players.Read(id.toInt())->History[1].Prize);
    // The amount itself is left open: it is enough that first place got something, the others
    // nothing, and that the results repeat it.
    EXPECT_THAT(paid, ElementsAre(Not("0.00"), "0.00", "0.00"));
    EXPECT_EQ(CellsUnder(season.Details, "Fee Prize"), paid);
    // The place summary is built from the file on its own, without the Season, and must come to
    // the same prize.
    const CompiledTour compiled(*ReadWholeTour(DataPath("fall.tor")), DataPath("fall.tor"), prompts,
                                state.unconfirmedWrites, *tournament::PlayerAliases::Of(state.players));
    EXPECT_THAT(compiled.PlaceSummary(state.players), Contains(BeginsWith(paid[0] + " / 1st place / Ann")));
    // Each accepts an empty list too, so this only rules out messages of another kind.
    EXPECT_THAT(prompts.TakeTexts(), Each(BeginsWith("Could not match a player range")));
}

TEST_F(Statistics, PointsAddUpOverTheFolderAndCompilingTwiceChangesNothing) {
    PlayTwoTournaments();
    // Compiling reads other tournaments while one is open, so the open one is kept here to show
    // that it comes through unchanged.
    const QByteArray open = EncodeRecord(Tour());
    Season season = OpenSeason();

    ASSERT_TRUE(season.CompilePoints());
    // A compile replaces the totals and doesn't add to them: a second run that added would turn
    // Ann's 11 into 22 and change these bytes.
    const QByteArray once = BytesOf(state.players.Path());
    ASSERT_TRUE(season.CompilePoints());

    // Ann gets 6 points for winning the spring and 5 for coming second in the summer.
    EXPECT_EQ(TotalOf(1), 6 + 5);
    EXPECT_EQ(BytesOf(state.players.Path()), once);
    EXPECT_EQ(EncodeRecord(Tour()), open);
    EXPECT_THAT(season.Counted, ElementsAre("Spring", "Summer"));
    EXPECT_EQ(CellsUnder(season.Players, "Points").front(), "0011");
    // The last row is Fay, who played in neither tournament: she shows dashes, not a zero.
    EXPECT_EQ(CellsUnder(season.Players, "Points").back(), "----");
}

TEST_F(Statistics, PointsGoToTheRecordThatIsTheLinesPlayerRenamedOrNot) {
    PlayTwoTournaments();
    // After the close, the editor renames Ann; another copy of the database holds Zed, never renamed, at Bob's Id#,
    // and at Dan's a record renamed to Cy's alias.
    ASSERT_TRUE(state.ChangePlayer(1, [](PlayerRecord& ann) {
        ann.Alias = "Annie";
        ann.AliasChanged = true;
    }));
    // The rename mark stays clear here. With the mark, as on Ann's record above, another alias at
    // the same Id# can pass for the line's player renamed.
    ASSERT_TRUE(state.ChangePlayer(2, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
    ASSERT_TRUE(state.ChangePlayer(4, [](PlayerRecord& dan) {
        dan.Alias = "Cy";
        dan.AliasChanged = true;
    }));
    Season season = OpenSeason();

    ASSERT_TRUE(season.CompilePoints());

    EXPECT_EQ(TotalOf(1), 6 + 5) << "Annie is Ann renamed";
    EXPECT_EQ(TotalOf(2), 0);
    // Cy keeps his points although a second record now bears his alias: his own record still
    // stands at his Id#.
    EXPECT_GT(TotalOf(3), 0);
    EXPECT_EQ(TotalOf(4), 0);
    season.ShowTourResults(season.Tournaments.Rows[0]);
    // The names under Player come from the roster and so survive any change in the database. The
    // full names come from the records, so the two lines without a record of their own show N/A.
    EXPECT_THAT(CellsUnder(season.Details, "Player"), ElementsAre("Ann", "Eve", "Bob", "Dan", "Cy"));
    EXPECT_THAT(CellsUnder(season.Details, "Full name"),
                ElementsAre("Ann Smith", "Eve Smith", "N/A", "N/A", "Cy Smith"));
}

TEST_F(Statistics, ALineKeptApartDuringPlayGetsNoPointsWhateverTheRecordAtItsIdIsRenamedTo) {
    for (const char* alias : {"Ann", "Bob", "Cy", "Dan"})
        AddPlayer(alias, "5");
    Enrol("spring.tor", EliminationFormat::Double, {1, 2, 3, 4});
    // Another copy of the database holds Zed at Bob's Id#: the opening keeps Bob apart, and play goes on.
    ASSERT_TRUE(state.ChangePlayer(2, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
    // The opening is where Bob's line is parted from the record at Id# 2. It has to come before
    // Finish, so that the close already knows of it.
    ASSERT_EQ(tournament::OpenTour(state, DataPath("spring.tor")), tournament::Opening::Opened);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(Mentions("no longer holds the record of Bob.")));
    Finish();
    // Now the record carries the rename mark. Judged afresh, Zack could pass for Bob renamed, so
    // the compile has to go by the decision made at the opening.
    ASSERT_TRUE(state.ChangePlayer(2, [](PlayerRecord& zack) {
        zack.Alias = "Zack";
        zack.AliasChanged = true;
    }));
    Season season = OpenSeason();

    ASSERT_TRUE(season.CompilePoints());

    EXPECT_GT(TotalOf(1), 0);
    EXPECT_EQ(TotalOf(2), 0) << "Zack is not Bob renamed";
    season.ShowTourResults(season.Tournaments.Rows[0]);
    // The line itself stays in the results under its roster alias; only the link to a player
    // record is gone.
    EXPECT_THAT(CellsUnder(season.Details, "Player"), Contains("Bob"));
    EXPECT_THAT(CellsUnder(season.Details, "Full name"), Not(Contains("Bob Smith")));
    EXPECT_FALSE(state.players.Read(2)->History[1].Used) << "nor was the close's entry written to Zed";
}

TEST_F(Statistics, AClosedTournamentKeepsTheLineApartThatItsOpeningToldAndTheCompileGivesItsIdNothing) {
    for (const char* alias : {"Ann", "Bob", "Cy", "Dan"})
        AddPlayer(alias, "5");
    Enrol("spring.tor", EliminationFormat::Double, {1, 2, 3, 4});
    Finish();
    // Another copy of the database holds Zed, with points of his own, at Bob's Id#; opening the closed tournament
    // tells Bob kept apart, and nothing saves it after.
    ASSERT_TRUE(state.ChangePlayer(2, [](PlayerRecord& zed) {
        zed.Alias = "Zed";
        zed.Points[10] = 7;
    }));
    ASSERT_EQ(tournament::OpenTour(state, DataPath("spring.tor")), tournament::Opening::Opened);
    EXPECT_THAT(prompts.TakeTexts(), Contains(Mentions("no longer holds the record of Bob.")));
    // Puts a blank tournament in front, so that the compile can learn of the decision only from
    // the spring's file.
    tournament::LoadTour(state);
    // With another tournament in front, Zed is renamed to the alias of the line kept apart from him.
    ASSERT_TRUE(state.ChangePlayer(2, [](PlayerRecord& zed) {
        zed.Alias = "Bob";
        zed.AliasChanged = true;
    }));
    // Taken after the rename and before the compile, so that the comparison below shows what the
    // compile alone has changed.
    PlayerRecord zed = *state.players.Read(2);
    Season season = OpenSeason();

    ASSERT_TRUE(season.CompilePoints());

    EXPECT_GT(TotalOf(1), 0);
    // Every total is the sum over the tournaments compiled, none of which is Zed's: his 7 of before goes too.
    zed.Points[10] = 0;
    EXPECT_EQ(EncodeRecord(*state.players.Read(2)), EncodeRecord(zed)) << "nothing but his total is written";
    season.ShowTourResults(season.Tournaments.Rows[0]);
    EXPECT_THAT(CellsUnder(season.Details, "Full name"), Not(Contains("Bob Smith")));
    ASSERT_EQ(tournament::OpenTour(state, DataPath("spring.tor")), tournament::Opening::Opened);
    EXPECT_THAT(prompts.TakeTexts(), Contains(Mentions("no longer holds the record of Bob.")));
    // An Id# of 0 means that the line is bound to no record.
    EXPECT_EQ(state.PlayerIdAt(2), 0);
}

TEST_F(Statistics, DamagedAndForeignFilesArePassedOver) {
    PlayTwoTournaments();
    const QByteArray spring = BytesOf(DataPath("spring.tor"));
    // One byte short is enough for a file to be left out of the list.
    WriteBytes(DataPath("cut.tor"), spring.chopped(1));
    WriteBytes(DataPath("foreign.tor"), QByteArray(40000, 'x'));
    WriteBytes(DataPath("other.tor"), spring);
    Edit("other.tor", [](TourRecord& tour) { tour.DatabaseId = "ELSE0001"; });
    Edit("spring.tor", [](TourRecord& tour) {
        tour.RosterPlayerId[2] = 0;
        tour.RosterPlayerId[3] = 7;
    });
    const qsizetype size = BytesOf(state.players.Path()).size();
    Season season = OpenSeason();

    season.ShowTourResults(season.Tournaments.Rows[0]);
    ASSERT_TRUE(season.CompilePoints());

    // The other, the spring and the summer are listed; the cut and the foreign file are not. A
    // tournament of another database is refused only when it is used.
    EXPECT_THAT(season.Tournaments.Rows, SizeIs(3));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Wrong player database."));
    // Ann's 11 shows that other.tor, a copy of the spring, wasn't counted: its 6 points would have
    // made 17.
    EXPECT_THAT((std::array{TotalOf(1), TotalOf(2), TotalOf(3)}), ElementsAre(11, 0, 0));
    // Writing a total for Id# 7 would have made the player file longer.
    EXPECT_EQ(BytesOf(state.players.Path()).size(), size);
}

TEST_F(Statistics, AListedFileThatCannotBeReadWhenChosenIsToldSoAndShowsNothing) {
    PlayTwoTournaments();
    const QByteArray spring = BytesOf(DataPath("spring.tor"));
    WriteBytes(DataPath("cut.tor"), spring);
    WriteBytes(DataPath("gone.tor"), spring);
    // The folder is listed while all four files are whole. The two are spoilt only afterwards, so
    // the list still offers them.
    Season season = OpenSeason();
    ASSERT_THAT(season.Tournaments.Rows, SizeIs(4));
    // The rows are cut, gone, spring and summer, so row 2 is the spring.
    season.ShowTourResults(season.Tournaments.Rows[2]);
    const Table shown = season.Details;
    WriteBytes(DataPath("cut.tor"), spring.left(1000));
    QFile::remove(DataPath("gone.tor"));

    for (const auto& [row, message] :
         {std::pair{0, "cut.tor is not a tournament file, or is damaged."}, {1, "gone.tor cannot be read."}}) {
        season.ShowTourResults(season.Tournaments.Rows[row]);
        // Both messages begin with the file's name, so putting the folder before the whole message
        // gives the full path.
        EXPECT_EQ(LastMessage(), QDir::toNativeSeparators(DataPath(message)));
        // A failed choice leaves as many rows in Details as the spring had put there.
        EXPECT_EQ(season.Details.Rows.size(), shown.Rows.size());
    }
}

TEST_F(Statistics, AnEmptyFolderKeepsTheTotalsAndOneWithNothingClosedClearsThem) {
    PlayTwoTournaments();
    Season season = OpenSeason();
    season.CompilePoints();

    season.OpenFolder(state.folders.BackupFolder);
    EXPECT_FALSE(season.CompilePoints());
    EXPECT_EQ(LastMessage(), "No tournament to compile in current directory.");
    EXPECT_EQ(TotalOf(1), 11);

    // The relative path leads out of the data folder into the backup folder, which now holds a
    // tournament that was never closed.
    Enrol("../PreDrawBackup/fall.tor", EliminationFormat::Double, {1, 2});
    season.OpenFolder(state.folders.BackupFolder);
    EXPECT_FALSE(season.CompilePoints());
    EXPECT_EQ(LastMessage(), "No closed tournament in current directory.");
    // False doesn't mean that nothing was written: with a tournament in the folder, but none
    // closed, the totals are cleared. The empty folder above left Ann's 11 alone.
    EXPECT_EQ(TotalOf(1), 0);
}

TEST_F(Statistics, MissingPlacesAreWrittenBackAndAFailedWriteIsTold) {
    PlayTwoTournaments();
    const QByteArray asClosed = BytesOf(DataPath("spring.tor"));
    Edit("spring.tor", ForgetPlaces);
    Season season = OpenSeason();

    BreakDisk();
    // Showing the results also writes the missing places back, so even this step meets the broken
    // disk. The five rows are shown all the same.
    season.ShowTourResults(season.Tournaments.Rows[0]);
    EXPECT_THAT(LastMessage(), BeginsWith("Not able to save Tournament"));
    EXPECT_THAT(season.Details.Rows, SizeIs(5));
    EXPECT_FALSE(season.CompilePoints());
    EXPECT_THAT(LastMessage(), BeginsWith("Not able to save Player"));
    EXPECT_THAT(CellsUnder(season.Players, "Points"), Each("----"));

    MendDisk();
    season.CompilePoints();
    // The places worked out again are the ones that the close had stored, so the file returns to
    // its former bytes exactly.
    EXPECT_EQ(BytesOf(DataPath("spring.tor")), asClosed);
}

// Another copy of the database holds strangers at the Id#s of Bob and Cy when the disk refuses the spring's file.
TEST_F(Statistics, AFailedStoreNamesTheLinesThatTheCompileKeepsApartAndTheNextStoresThem) {
    PlayTwoTournaments();
    // Only the alias changes and no rename mark is set, so neither record can pass for the line's
    // player renamed.
    for (const auto& [id, alias] : {std::pair{2, "Zed"}, {3, "Zoe"}})
        ASSERT_TRUE(state.ChangePlayer(id, [&](PlayerRecord& stranger) { stranger.Alias = alias; }));
    prompts.TakeTexts();
    Season season = OpenSeason();
    const QString spring = DataPath("spring.tor");
    // The whole message is spelled out, since both lines have to be named in the one text that
    // tells of the failed save.
    const QString told = NotAbleToSave("Tournament", spring) +
                         "  The tournament Spring keeps its roster lines Bob and Cy apart from the records at their "
                         "Id#s, which are not those players': those records get nothing from it.  Its file could not "
                         "keep that, so each compile decides it again until it can.";

    BreakDisk();
    season.ShowTourResults(season.Tournaments.Rows[0]);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(told));
    EXPECT_FALSE(season.CompilePoints());
    // The decision could not be stored, so the compile makes it again and tells it again, before
    // it fails on the player file too.
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(told, BeginsWith("Not able to save Player")))
        << "the summer has nothing to store, and says nothing";

    MendDisk();
    ASSERT_TRUE(season.CompilePoints());
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    // Read from the disk, not from the Season, to show that the marks of both lines have reached
    // the file.
    const TourRecord stored = *tournament::ReadTourFile(spring).Tour;
    EXPECT_TRUE(IsKeptApart(stored, 2) && IsKeptApart(stored, 3));
    EXPECT_EQ(TotalOf(2) + TotalOf(3), 0);
}

// The temporaries that killed writes left beside the files that it compiles go, those of other files stay.
TEST_F(Statistics, TheCompileTakesAwayTheTemporariesOfKilledWritesBesideTheFilesThatItCompiles) {
    PlayTwoTournaments();
    // The fall's tournament is saved but not closed, so the compile passes it over, and its
    // temporary with it.
    Enrol("fall.tor", EliminationFormat::Double, {1, 2});
    // The second name differs from summer.TOR in letter case only and still counts as a temporary
    // of that file.
    const QStringList leftovers{DataPath("spring.tor.kordavex-save-Ab12Cd"),
                                DataPath("SUMMER.tor.kordavex-save-000000"),
                                DataPath("summer.TOR.kordavex-save-zzzzzz")};
    const QStringList others{DataPath("spring.tor.backup"), DataPath("fall.tor.kordavex-save-Ab12Cd"),
                             DataPath("notes.txt.kordavex-save-QwErTy")};
    for (const QString& path : leftovers + others)
        WriteBytes(path, "half a tournament");
    const auto remaining = [](const QStringList& paths) {
        QStringList found;
        for (const QString& path : paths) {
            if (QFile::exists(path))
                found << QFileInfo(path).fileName();
        }
        return found;
    };
    Season season = OpenSeason();

    // With fall.tor in the folder, row 1 is the spring. Showing one tournament clears the
    // temporaries of that file alone.
    season.ShowTourResults(season.Tournaments.Rows[1]);
    EXPECT_THAT(remaining(leftovers),
                ElementsAre("SUMMER.tor.kordavex-save-000000", "summer.TOR.kordavex-save-zzzzzz"));
    ASSERT_TRUE(season.CompilePoints());
    EXPECT_THAT(remaining(leftovers), IsEmpty());
    EXPECT_EQ(remaining(others).size(), others.size()) << "a tournament in set-up is not compiled";
}

TEST_F(Statistics, MissingPlacesAreShownButNotWrittenIntoAFileOfAnotherLength) {
    PlayTwoTournaments();
    Edit("spring.tor", ForgetPlaces);
    // Four bytes too many: the file can still be read, but its length is no longer that of a
    // record.
    const QByteArray longer = BytesOf(DataPath("spring.tor")) + "\r\n\r\n";
    WriteBytes(DataPath("spring.tor"), longer);
    Season season = OpenSeason();

    season.ShowTourResults(season.Tournaments.Rows[0]);
    ASSERT_TRUE(season.CompilePoints());

    EXPECT_THAT(CellsUnder(season.Details, "Place"), Contains("1st place"));
    // The places are worked out in memory, so the points count in full though the file is left as
    // it was.
    EXPECT_EQ(TotalOf(1), 6 + 5);
    // Its next save cuts it, once it has been kept aside at its opening; the statistics only read it.
    EXPECT_EQ(BytesOf(DataPath("spring.tor")), longer);
    EXPECT_THAT(QDir(state.folders.DataFolder).entryList({"spring-kept*"}), IsEmpty());
}

TEST_F(Statistics, AHistorySharesOutTheCalcuttaAndCarriesNoPrizeOver) {
    PlayTwoTournaments();
    // Builds an edit that sells the player at the given position. The values are captured by copy,
    // because the inner function runs after this one has returned.
    const auto sellAnn = [](int position, bool split) {
        return [=](TourRecord& tour) {
            tour.Calcutta = YesNoOption::Yes;
            tour.RosterCalcuttaAmount[position] = 25;
            tour.RosterCalcuttaOwner[position] = "Pat Lee";
            tour.RosterCalcuttaSplit[position] = split;
        };
    };
    Edit("spring.tor", sellAnn(1, true));
    // Ann stands at position 2 here: the summer was enrolled as Eve, then Ann.
    Edit("summer.TOR", sellAnn(2, false));
    // Copied after the spring's edit, so the winter starts with the same sale of Ann. The next
    // edit takes away both tables that would share out money.
    WriteBytes(DataPath("winter.tor"), BytesOf(DataPath("spring.tor")));
    Edit("winter.tor", [](TourRecord& tour) {
        tour.PayoutTable = ServingNoField();
        tour.CalcuttaTableDouble = {};
    });
    Season season = OpenSeason();

    ASSERT_TRUE(season.ShowPlayerHistory(season.Players.Rows[0]));

    // The cells are compared with their padding. The total of 61.00 is the fee prize of 49.00 and
    // the Calcutta's 12.00.
    EXPECT_THAT(season.Details.Rows[0].Cells,
                ElementsAre("Spring         ", "Mar 13/10", "1st place", "0006", "Ann     ", "Ann Smith", "5", "0001",
                            "   49.00", "   12.00", "   61.00", "Pat Lee        ", "Y", "   12.00"));
    EXPECT_THAT(CellsUnder(season.Details, "Split"), ElementsAre("Y", "N", "Y"));
    // The summer must not repeat the spring's 61.00. In the winter no range serves the field, so
    // Ann takes the whole purse of 70.00 and the Calcutta adds nothing.
    EXPECT_THAT(CellsUnder(season.Details, "Total Payout"), ElementsAre("61.00", "00.00", "70.00"));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Could not match a player range")));
}

TEST_F(Statistics, ThePlaceSummaryNamesTeamsAsTeams) {
    PlayTwoTournaments();
    // Eve is made a team after the summer was closed, so the summary has to take this from her
    // player record.
    state.ChangePlayer(5, [](PlayerRecord& eve) { eve.TeamFlags[PlayerRecord::TeamFlag] = true; });

    // TourPath still names the summer, the tournament enrolled last.
    const QStringList lines = CompiledTour(*ReadWholeTour(state.TourPath), state.TourPath, prompts,
                                           state.unconfirmedWrites, *tournament::PlayerAliases::Of(state.players))
                                  .PlaceSummary(state.players);

    EXPECT_THAT(lines.mid(0, 2),
                ElementsAre("20.00 / 1st place / The Eve Smith Team", "00.00 / 2nd place / Ann Smith"));
}

TEST_F(Statistics, TheListShowsEachSettingAndBlanksForThoseNotMade) {
    SetUpEvent(EliminationFormat::Mixed);
    Register(3);
    Tour().MixedSwitch = 2;
    Tour().BreakPool = YesNoOption::Yes;
    Tour().TicketCost = Tour().StartingPot = Tour().TicketsToDraw = Tour().RosterTickets[2] = 2;
    Tour().BreakWinner = "0012 - ACE";
    Tour().Handicap = HandicapMode::Handicapped;
    Tour().HandicapTable = 3;
    Tour().SetRacing(RaceMode::BySide);
    SaveAs("a.tor");
    // A blank tournament is saved as the second file, to show which cells stay empty when nothing
    // has been set.
    tournament::LoadTour(state);
    SaveAs("B.tor");

    const Table list = OpenSeason().Tournaments;

    ASSERT_THAT(list.Rows, SizeIs(2));
    // The file a.tor comes first, so letter case doesn't count in the order: by character code, B
    // at 66 would precede a at 97.
    EXPECT_EQ(list.Rows[0].Cells.join(u'|'),
              "A              |Mar 13/10 |08:00 PM|9-Ball    |10.00   |0.00    |0.00    |A    |In setup |Mixed KO|4th|"
              "KO |Single|Mixe|All|  03|Yes|3 #|No |Yes|2.00    |2  |2 |2.00    |ACE            |  64|  02|Auto|W/L |"
              "05|04|--|--|--|--");
    for (const char* header : {"Game", "Format", "KO", "Sexe", "Level"})
        EXPECT_EQ(CellsUnder(list, header).back(), "") << header;
}

TEST_F(Statistics, OnlySimulatedLevelsAreStoredAndTheyReachTheOpenSetUp) {
    AddPlayer("Ann", "6");
    AddPlayer("Bob", "-7");
    AddPlayer("Cy");
    Enrol("fall.tor", EliminationFormat::Double, {1, 2});
    Season season = OpenSeason();
    prompts.WillAnswer({Answer::Yes, Answer::No, Answer::Yes, Answer::Yes});

    // Nothing has been simulated yet, so there is no level to store.
    UpdateLevels(state, season.Players);
    SimulateLevels(season.Players, -1);
    // Each simulation starts from the stored level, not from the last simulation: 6 ends as 7,
    // where one step down and one up would give 6 again. Cy has no level and keeps N/A.
    SimulateLevels(season.Players, +1);
    UpdateLevels(state, season.Players);
    EXPECT_THAT(CellsUnder(LoadPlayerGrid(state), "Level"), ElementsAre("6", "-7", "N/A"));

    UpdateLevels(state, season.Players);
    // A second update finds the levels already stored and must not raise them once more.
    UpdateLevels(state, season.Players);
    EXPECT_THAT(CellsUnder(LoadPlayerGrid(state), "Level"), ElementsAre("7", "-6", "N/A"));
    EXPECT_THAT(CellsUnder(season.Players, "Level"), ElementsAre("7", "-6", "N/A"));
    // Ann is on the first line of the tournament in set-up, which takes her new level along with
    // the database.
    EXPECT_TRUE(setup::StoredClassification(Tour(), 1).Pro);
}

TEST(Sorting, NumbersCompareAsNumbersAndNamesAsText) {
    // Under this locale the comma is the decimal sign, so 9,75 has to be read as a number below
    // 10,50. Compared as text, 10,50 would come first.
    const CommaLocale comma;
    const Column columns[]{{"Mixed", 0, stats::Sorting::AsNumbers}};
    Table table{columns, {}, {}};
    for (const char* cell : {"10,50", "bob", "  -2", "Nan", "9,75 ", "Cy"})
        table.Rows.push_back({{cell}});

    SortRows(table, 0, false);

    // Cells that are no numbers come first, ordered without regard to case. Nan counts as a name
    // here, although number parsers often accept that word.
    EXPECT_THAT(CellsUnder(table, "Mixed"), ElementsAre("bob", "Cy", "Nan", "-2", "9,75", "10,50"));
}

TEST_F(Statistics, ExportsEscapeTheirCellsAndTellOfAFailure) {
    // Trial is kept out of the text dumps but not out of the page, where its empty cell still
    // needs a filler.
    const Column columns[]{{"Who", 0}, {.Header = "Trial", .Width = 0, .InTextDump = false}, {"Note", 0}};
    const Table table{columns, "Heading", {{{"<Not Won ", "", "A&B"}}}};
    const QString page = state.folders.HtmlFolder + "Untitled_19_30.htm";
    const QString dump = DataPath("DataDump.txt");

    ExportGrid(state, table, ExportFormat::Html);
    EXPECT_THAT(BytesOf(page), FinishesWith("</TR>\r\n<TR>\r\n"
                                            " <TD nowrap align='center'><font size='1'>&lt;Not Won </FONT></TD>\r\n"
                                            " <TD nowrap align='center'><font size='1'>&nbsp</FONT></TD>\r\n"
                                            " <TD nowrap align='center'><font size='1'>A&amp;B</FONT></TD>\r\n"
                                            "</TR>\r\n</BODY></HTML>\r\n"));
    ExportGrid(state, table, ExportFormat::Space);
    // Two spaces stand after Won: one belongs to the cell and one parts the columns. The tab form
    // below trims the cell and leaves out the heading.
    EXPECT_EQ(BytesOf(dump), "Heading\r\n\r\n<Not Won  A&B\r\n");
    ExportGrid(state, table, ExportFormat::Tab);
    EXPECT_EQ(BytesOf(dump), "<Not Won\tA&B\r\n");

    BreakDisk();
    ExportGrid(state, table, ExportFormat::Html);
    EXPECT_THAT(LastMessage(), BeginsWith("Not able to save"));
    // Three files opened for four exports: the one that failed opens nothing.
    EXPECT_THAT(shell.Opened, ElementsAre(page, dump, dump));
}

TEST_F(Statistics, AnExportTakesAwayTheTemporariesThatKilledExportsLeftBesideIt) {
    const Column columns[]{{"Who", 0}};
    const Table table{columns, "Heading", {{{"Ann"}}}};
    const QString html = state.folders.HtmlFolder;
    // The first belongs to a page other than the one exported below, yet goes with it: an HTML
    // export clears the temporaries of every page in its folder.
    const QStringList temporaries{html + "Spring_18_05.htm.kordavex-save-Ab12Cd",
                                  html + "Untitled_19_30.htm.kordavex-save-000000",
                                  DataPath("DataDump.txt.kordavex-save-zzzzzz")};
    // These come close to the pattern without meeting it: another suffix, an ending of five
    // characters instead of six, or a tournament's file, which is not an export's to clear.
    const QStringList kept{html + "Spring_18_05.htm.backup", html + "Spring_18_05.htm.kordavex-save-Ab12C",
                           DataPath("cup.tor.kordavex-save-Ab12Cd"), DataPath("DataDump.txt.Sqlycx")};
    const auto leave = [](const QStringList& paths) {
        for (const QString& path : paths)
            WriteBytes(path, "half a page");
    };
    const auto existing = [](const QStringList& paths) {
        QStringList found;
        for (const QString& path : paths) {
            if (QFile::exists(path))
                found << QFileInfo(path).fileName();
        }
        return found;
    };
    leave(temporaries + kept);

    ExportGrid(state, table, ExportFormat::Html);
    // The text dump's temporary lies in the data folder and waits for an export of that kind.
    EXPECT_THAT(existing(temporaries), ElementsAre("DataDump.txt.kordavex-save-zzzzzz"));
    ExportGrid(state, table, ExportFormat::Tab);
    EXPECT_THAT(existing(temporaries), IsEmpty());
    EXPECT_EQ(existing(kept).size(), kept.size());
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}
