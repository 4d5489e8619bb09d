/*
 * Prints reports for a prepared hall onto blank paper and examines the marks left there: their
 * text, their position and the page they fall on. A case writes to the tournament record or the
 * hall profile directly, prints, and reads the target through TextsOf, TextWith or MarksOf, while
 * Misprints judges the layout as a whole. Printing reads hall.state at the moment of the call, so
 * changes and queued prompt answers have to come before it. The cases near the end make a report
 * fail midway and look for its procedure label in the recorded error.
 */
#include "bracket/races.h"
#include "reports/dispatcher.h"
#include "support/busy_hall.h"
#include "support/printouts.h"

namespace {

using namespace reports;
using enum ReportId;

// The wide names and long remarks load the card's layout, and the race of 20 fixes the number of
// boxes that the scorecard case counts.
const MatchCall Semifinal{{"WWMMWWMM", "Maximili"},
                          {"Wilhelma Montgomery-Wolve / Lvl: 12 (A++)", "The Maximilian Featherstonhaw Team"},
                          "Table #32 / Race to 20",
                          "Spot: See manager",
                          20};

// A new Dispatcher is built for each call and the result of PrintTour is dropped. A case that
// needs that result, or adds a report of its own, has to call the dispatcher itself.
PrintTarget Printed(TestHall& hall, const ReportRequest& request, int copies = 1) {
    PrintTarget target = BlankPaper();
    Dispatcher(hall.state).PrintTour(target, request, copies);
    return target;
}

TEST(Reports, NothingOverlapsOrLeavesThePage) {
    for (const int players : {4, 64}) {
        BusyHall hall(players);
        // One hall serves both counts, so 0 has to come first: the reports are printed before any
        // match is played and again after MatchCount matches. Two fields, two stages and ten
        // reports make 40 printouts.
        for (const int matches : {0, MatchCount}) {
            hall.Play(matches);
            for (const ReportId id : {Roster, Flyer, Ranking, BreakPool, MatchResults, HandicapTable1, HandicapTable2,
                                      HandicapTable3, ScorecardFull, ScorecardShort}) {
                const PrintTarget target = Printed(hall, {.Id = id, .Match = Semifinal});
                // A target without pages would pass the misprint check with nothing on it.
                EXPECT_THAT(target.Pages(), Not(IsEmpty()));
                EXPECT_THAT(Misprints(target), IsEmpty()) << players << " players, report " << static_cast<int>(id);
            }
        }
    }
}

TEST(Reports, TypedNotesOfManyLinesKeepClearOfWhatFollows) {
    BusyHall hall(4);
    for (const int lines : {6, 20}) {
        const QString note = QString("No jump\r\n").repeated(lines) + "Last rule";
        hall.Tour().PublicNote = note;
        // The four copies are joined without a break, so the last rule of one shares a line with
        // the first "No jump" of the next. For 6 lines this gives 24 breaks and thus 25 lines, for
        // 20 it gives 81.
        hall.state.myhall.HandicapText1 = note.repeated(4);
        // Each number is the Y that no "jump" line may reach in that report. The check reads where
        // a text starts, not its lower edge.
        for (const auto& [report, bottom] : {std::pair{Flyer, 9200}, {HandicapTable1, 7000}}) {
            const PrintTarget page = Printed(hall, {report});
            EXPECT_THAT(TextsOf(page).join(' '), Mentions("Last"));
            for (const TextMark& text : MarksOf<TextMark>(page))
                EXPECT_TRUE(!text.Text.contains("jump") || text.At.Y < bottom) << lines << " lines";
            EXPECT_THAT(Misprints(page), IsEmpty());
        }
    }
}

TEST(RosterList, ShowsWhatIsKnownOfAPlayerInFixedColumns) {
    TestHall hall;
    hall.SetUpEvent();
    hall.Register({"Ann"});
    TourRecord& tour = hall.Tour();
    tour.Calcutta = tour.BreakPool = YesNoOption::Yes;
    tour.TicketCost = 2;
    tour.RosterTickets[1] = 3;
    tour.RosterPaid[1] = 4;
    tour.RosterCalcuttaAmount[1] = 45;
    tour.RosterCalcuttaOwner[1] = "Bob";
    tour.RosterCalcuttaSplit[1] = true;
    hall.state.ChangePlayer(tour.RosterPlayerId[1], [](PlayerRecord& ann) {
        // Three entries are marked as used, with index 3 left alone, yet the line expected below
        // counts 2 and adds up 2 x 60.25 = 120.50. One of the three is therefore not counted.
        ann.History[1] = ann.History[2] = ann.History[4] = {.Used = true, .Prize = 60.25};
    });
    // Prints anew at each call, so the line shows whatever was changed in the state just before.
    const auto line = [&] { return TextWith(Printed(hall, {Roster}), "01 / ").Text; };

    // The 12.00 is Ann's balance: 10.00 charged through SetUpEvent plus 3 tickets at 2.00, less
    // the 4.00 paid. The Calcutta amount of 45.00 has its own column and is not part of it.
    EXPECT_EQ(line(), "01 / -- Ann      Ann Smith            WS?  N/A   2  120.50  03   12.00    45.00 "
                      "Bob                      Yes");
    hall.state.DatabaseSupport = false;
    // Without the database the name and the history turn into dashes of the same width. Tickets
    // and balance come from the tournament record and stay, in the same columns.
    EXPECT_THAT(line(), BeginsWith("01 / -- Ann      -------------------  WS?  N/A --- -------  03   12.00"));
    hall.state.simulation.emplace();
    // Database support is still off here, so the alias has to fill the name column. The fixed
    // length catches a replacement that pushes the later columns aside.
    EXPECT_THAT(line(), AllOf(Mentions(" (Alias)"), SizeIs(107)));
}

TEST(RankingReport, ListsEachPlayerBesideHisPlaceAndPrize) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
    hall.Tour().PrizePercent = 100;
    hall.PlayToChampion();

    const PrintTarget page = Printed(hall, {Ranking});
    // An equal Y means the same printed row, which ties Ann to first place and, in the next check,
    // to her prize.
    EXPECT_EQ(TextWith(page, "Ann Smith").At.Y, TextWith(page, "1st place").At.Y);
    EXPECT_EQ(TextWith(page, ".00").At.Y, TextWith(page, "1st place").At.Y);
    // The list of places does not shrink to the field: with four players it still runs down to
    // 32nd place.
    EXPECT_THAT(TextsOf(page), AllOf(Contains("25th to 32nd"), Not(Contains("33rd to 48th"))));
}

TEST(MatchResultsReport, NamesTheWinnerFirstThroughBothFinals) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob"});
    TourRecord& tour = hall.Tour();
    tour.RecordGames = tour.RecordScores = true;
    hall.Win("Ann");
    // Bob lost the first match and now wins the final, so both have one defeat and a second final
    // is open. That is the line "in progress" below, which Ann then wins.
    hall.Win("Bob");
    // Loser's games and scores are stored for the final alone. The first match therefore shows N/A
    // where figures are recorded but absent.
    const int final = bracket::GameID(bracket::WinnersChampion);
    tour.MatchLoserGames[final] = 1;
    tour.MatchScores(final, 1) = 150;
    tour.MatchScores(final, 2) = 98;
    const auto race = [&](int slot) { return QString::number(bracket::TellGame(hall.state, slot)); };
    // Cutting at the first division heading keeps the titles above it from shifting the positions
    // compared below.
    const auto listing = [&] {
        const QStringList texts = TextsOf(Printed(hall, {MatchResults}));
        return texts.mid(texts.indexOf("Champ A div."));
    };

    EXPECT_THAT(listing(),
                ElementsAre("Champ A div.", "(N/A)Ann       defeated (N/A)Bob       " + race(125) + " to N/A",
                            "Finale A/B div.", "(150)Bob       defeated (98)Ann        " + race(127) + " to 1",
                            AllOf(Mentions(" opposing "), FinishesWith(" in progress"))));
    hall.Win("Ann");
    // With recording off, dashes replace even the 150 and 98 that are still stored for the final,
    // unlike the N/A of a figure that is merely absent.
    tour.RecordGames = tour.RecordScores = false;
    // Elements 0 to 2 are the first heading, its match and the Finale heading, so element 3 is the
    // first of the two finals.
    EXPECT_THAT(listing().mid(3), ElementsAre("(---)Bob       defeated (---)Ann       --- to ---",
                                              "(---)Ann       defeated (---)Bob       --- to ---"));
}

TEST(BreakPoolReport, MarksTheDrawnTicketsAndListsEveryOne) {
    BusyHall small(4);
    const PrintTarget page = Printed(small, {BreakPool});
    EXPECT_EQ(TextsOf(page).count("->"), 3);
    // The ticket number is padded to three characters before the dash, hence "40 - " here and
    // "640- " on page 2 of the full hall.
    EXPECT_THAT(TextWith(page, "40 - ").Text, Mentions("Montgomery"));
    EXPECT_THAT(TextWith(page, "Break Pool draw").Text, FinishesWith("3 tickets - Pot: 205.00"));

    BusyHall full(64);
    EXPECT_THAT(TextWith(Printed(full, {BreakPool}), "640- ", 2).Text, Not(Mentions("Montgomery")));
}

TEST(BreakPoolReport, ALostPlayersTicketsCarryTheAliasOfHisRosterLine) {
    for (const int players : {4, 64}) {
        SCOPED_TRACE(players);
        BusyHall hall(players);
        TourRecord& tour = hall.Tour();
        // As opening does when the database no longer holds the first player's record.
        const std::int16_t id = tour.RosterPlayerId[1];
        // The Id# and the alias are read before KeepApart, so the comparison rests on what the
        // line held earlier.
        const QString alias = tour.RosterAlias[1].Trimmed();
        hall.KeepApart(1);
        const auto tickets = std::count(tour.BreakSequence.begin() + 1, tour.BreakSequence.end(), id);
        // With no tickets both counts would be zero and agree without proving anything.
        ASSERT_GT(tickets, 0);

        const QStringList printed = TextsOf(Printed(hall, {BreakPool}));

        EXPECT_THAT(printed.filter("Id#"), IsEmpty());
        // The alias is escaped because it may hold characters that have a meaning in a pattern.
        // The closing $ refuses a line that goes on after it.
        EXPECT_EQ(printed.filter(QRegularExpression("^\\d+ *- " + QRegularExpression::escape(alias) + "$")).size(),
                  tickets);
    }
}

TEST(BreakPoolReport, ATicketOfAnIdNoLineHoldsNamesNoRecord) {
    BusyHall hall(4);
    // A damaged file keeps a ticket for an Id# that is no line's, where the database holds somebody else.
    const int stranger = hall.AddPlayer("Guest09");
    // The database could name this Id#, but no roster line holds it. The printout has to show the
    // bare number instead of borrowing that record's name.
    hall.Tour().BreakSequence[1] = static_cast<std::int16_t>(stranger);

    const QStringList printed = TextsOf(Printed(hall, {BreakPool}));

    EXPECT_THAT(printed.filter("Guest09"), IsEmpty());
    EXPECT_THAT(printed, Contains(FinishesWith(QString("- Id# %1").arg(stranger))));
}

TEST(FlyerReport, ExamplesTruncateTheExactAmounts) {
    TestHall hall;
    hall.SetUpEvent();
    TourRecord& tour = hall.Tour();
    tour.EntryFee = 20;
    tour.PrizePercent = 100;
    // Emptying the table leaves one range to print: up to 30 players, with 57 % for first place.
    // 30 x 20.00 is 600.00, and 57 % of it is 342.00. As 0.57 has no exact binary form, a product
    // a hair too small would be cut to 341.99.
    tour.PayoutTable = {};
    tour.PayoutTable(1, 2) = 30;
    tour.PayoutTable(2, 2) = 57;

    const QStringList texts = TextsOf(Printed(hall, {Flyer}));
    EXPECT_THAT(texts, testing::IsSupersetOf({"<= 30", "57.0%", "342.00", "Entry fee: 20.00",
                                              "Format: 9 Ball / Double Elimination / No Handicap"}));
}

TEST(FlyerReport, TheGridsHaveEightColumnsInSingleEliminationToo) {
    TestHall hall;
    hall.SetUpEvent();
    hall.Tour().Elimination = EliminationFormat::Single;

    const auto grids = MarksOf<BoxMark>(Printed(hall, {Flyer}));
    ASSERT_THAT(grids, SizeIs(2));
    // Eight columns of 630 make each grid 5040 wide, whatever the number of prize places in the
    // format.
    for (const BoxMark& grid : grids)
        EXPECT_EQ(grid.BottomRight.X - grid.TopLeft.X, 8 * 630);
}

TEST(HandicapReport, StopsAtTheLastRatingAndLeavesTheProfileAlone) {
    TestHall hall;
    HandicapGrid& cells = hall.state.myhall.HandicapCells;
    cells(1, HandicapGrid::Rating, 2) = "";
    cells(1, HandicapGrid::Rating, 4) = "--";
    cells(1, HandicapGrid::Spot, 1) = "even";
    cells(1, HandicapGrid::Spot, 3) = "two";
    // A copy, because cells is a reference into the hall's profile and would follow any change
    // that printing made there.
    const HandicapGrid before = cells;

    const PrintTarget pages = Printed(hall, {HandicapTable1}, 2);

    EXPECT_EQ(TextsOf(pages).count("even"), 3);
    EXPECT_EQ(TextsOf(pages).count("two"), 2);
    EXPECT_THAT(TextsOf(pages), testing::IsSupersetOf({"--", "World", "standard"}));
    // Two copies were asked for, so the first must not alter anything that the second reads.
    EXPECT_EQ(TextsOf(pages, 2), TextsOf(pages, 1));
    EXPECT_TRUE(cells == before);
}

TEST(Scorecard, TheShortOneHasABoxForEachGameAndSharesItsSheet) {
    TestHall hall;
    const ReportRequest both{
        .Id = ScorecardShort, .Match = Semifinal, .OtherMatch = MatchCall{.Identities{"Cy", "Di"}}};

    hall.prompts.WillAnswer(Answer::No);
    // Answering No leaves one card, with 21 boxes for each of its two sides: a race of 20 and one
    // more.
    EXPECT_THAT(MarksOf<BoxMark>(Printed(hall, both)), SizeIs(2 * (Semifinal.Race + 1)));

    hall.prompts.WillAnswer(Answer::Yes);
    const PrintTarget pages = Printed(hall, both, 2);
    EXPECT_EQ(hall.LastMessage(), "Print both scorecards?");
    ASSERT_THAT(pages.Pages(), SizeIs(3));
    EXPECT_THAT(TextsOf(pages, 1), Not(Contains("Cy")));
    // With two copies of both cards the second match stands low on page 2 and high on page 3, so
    // its position depends on what is already on the sheet.
    EXPECT_EQ(TextWith(pages, "Cy", 2).At.Y, 10200);
    EXPECT_EQ(TextWith(pages, "Cy", 3).At.Y, 2400);
    EXPECT_THAT(Misprints(pages), IsEmpty());
}

TEST(Dispatcher, AFailingReportIsReportedAndKeepsWhatItDrew) {
    TestHall hall;
    Dispatcher dispatcher(hall.state);
    dispatcher.Add(Chart, [](PrintTarget& target, const ReportRequest&) {
        target.Print("so far");
        throw Failure(Failure::Unexpected, "Broken");
    });
    PrintTarget target = BlankPaper();

    // A failure inside a report does not escape PrintTour, which still returns true. It shows up
    // as one recorded error that carries the report's label.
    EXPECT_TRUE(dispatcher.PrintTour(target, {Chart}));
    EXPECT_THAT(hall.TakeErrors(), ElementsAre(Mentions("Procedure: PrintGridSmall32.")));
}

/// Paper on which measuring a text that holds `word` fails, as a printer's driver might.
class FaultyMetrics final : public Metrics {
public:
    explicit FaultyMetrics(QString word) : word_(std::move(word)) {}

    double TextWidth(const QString& text, const Typeface& font) const override {
        // Other texts are measured normally, so the chosen word decides which part of a report
        // breaks.
        if (text.contains(word_))
            throw Failure(Failure::InputOutput, "The printer went away");
        return PaintedMetrics().TextWidth(text, font);
    }
    std::optional<TwipsSize> PictureSize(const QString& path) const override {
        return PaintedMetrics().PictureSize(path);
    }

private:
    QString word_;
};

TEST(Dispatcher, AFailingReportIsReportedUnderItsOwnLabelAndStillGivesAPage) {
    BusyHall hall(4);
    hall.Play(MatchCount);
    const QString hallName = hall.state.myhall.HallName.Trimmed();
    const QString winner = hall.Tour().RosterAlias[1].Trimmed();
    // Ranking stands here twice because it has two labels: failing on the hall's name gives
    // PrintResults, failing on the winner's alias gives HardResults.
    for (const auto& [id, word, label] : std::initializer_list<std::tuple<ReportId, QString, QString>>{
             {Roster, hallName, "PrintPlayerList"},
             {ScorecardFull, hallName, "PrintPlayerList"},
             {ScorecardShort, hallName, "PrintPlayerList"},
             {Flyer, hallName, "PrintFlyer"},
             {Ranking, hallName, "PrintResults"},
             {Ranking, winner, "HardResults"},
             {BreakPool, hallName, "PrintBreak"},
             {MatchResults, hallName, "PrintTour"},
             {HandicapTable2, hallName, "PrintTour"},
         }) {
        // Declared before the target that is built on it, so it is destroyed after it.
        const FaultyMetrics metrics(word);
        PrintTarget target(PrintedSize(Paper::Letter), metrics);

        EXPECT_TRUE(Dispatcher(hall.state).PrintTour(target, {.Id = id, .Match = Semifinal}));
        EXPECT_THAT(hall.TakeErrors(), ElementsAre(Mentions("Procedure: " + label + ".")))
            << static_cast<int>(id) << " failing on " << word.toStdString();
    }
}

TEST(Dispatcher, TheSheetsAndTheCalcuttaReportUnderTheirOwnLabels) {
    EXPECT_EQ(ReportLabel(TourSheet, true), "PrintDraw");
    EXPECT_EQ(ReportLabel(LargeTourSheet, false), "PrintGridLarge32");
    // This is the label that the failing Chart case above finds in its error text. The names are
    // matched literally, so renaming one changes what the user is told.
    EXPECT_EQ(ReportLabel(Chart, false), "PrintGridSmall32");
    EXPECT_EQ(ReportLabel(CalcuttaListing, true), "Short Calcutta");
    EXPECT_EQ(ReportLabel(CalcuttaReceipt, true), "PrintTour");
}

} // namespace
