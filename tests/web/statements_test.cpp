/*
 * Checks the texts that are composed for publishing: the SQL for the hall and the tournament, the
 * sentences of a listing and the payout grids. The tests fill a hall or tournament record, call
 * one function and compare its result; the connection given to Hquery and Mquery is never opened
 * here.
 */
#include "support/test_hall.h"
#include "web/hall_statement.h"
#include "web/listing_texts.h"
#include "web/publish_grid.h"
#include "web/tournament_statement.h"

namespace web::test {
namespace {

using enum setup::WebStatusCode;

QString RowOf(const PublishGrid& grid, int row) {
    QStringList cells;
    for (int column = 1; column <= 4; ++column)
        cells << grid(row, column).Trimmed();
    return cells.join(u'|');
}

TEST(Statements, KeepTheirShape) {
    TestHall hall;
    const auto connection = mysql::MYSQL_CONNECTION::Create();
    // The user name is trimmed and put into lower case on its way into the statement.
    EXPECT_THAT(Hquery(*connection, hall.state.myhall, " Ace ", Statement::Insert),
                AllOf(BeginsWith("INSERT INTO  poolhall (Hall, Street, "), FinishesWith(R"(,"ace","No","austin");)")));
    EXPECT_THAT(Hquery(*connection, hall.state.myhall, "ace", Statement::Update),
                AllOf(BeginsWith(R"(UPDATE poolhall SET Hall ="The Corner Pocket",Street =")"),
                      FinishesWith(R"("X",Spare7 ="No",Spare8 ="austin" WHERE Username = "ace";)")));

    hall.Tour().PublicNote = "Bring chalk";
    hall.Tour().WebTourId = "";
    hall.Tour().SetRacing(RaceMode::BySide);
    const QString insert = Mquery(*connection, hall.state, Cancelled, "ace", Statement::Insert);
    // Counting the boundaries between quoted values pins the length of the value list, so a value
    // added or dropped by mistake shows up here.
    EXPECT_EQ(insert.count(R"(",")"), 222);
    EXPECT_THAT(insert, AllOf(Mentions(R"("xx xxxxxxxxx xxxx at xx:xx xx")"), Mentions(R"("xxxx--xx","CC")"),
                              FinishesWith(QString("Bring chalk").leftJustified(250) + R"(","aaaxxxx");)")));
    EXPECT_THAT(Mquery(*connection, hall.state, Cancelled, "ace", Statement::Update),
                AllOf(Mentions(R"( cancelled.",Def1="99",)"), Mentions(R"(,City="austin",)"),
                      FinishesWith(R"(,Public="Bring chalk" WHERE Tid = "";)")));
}

TEST(ListingTexts, DescribeTheEvent) {
    TestHall hall;
    hall.SetUpEvent();
    TourRecord& tour = hall.Tour();
    tour.PrizePercent = 80;
    EXPECT_EQ(EligibilityText(tour), "Open to Men & Women / Pro & Am.");
    EXPECT_EQ(FeeAndPrizeText(tour), ": 10.00 / 80% to prizes.");

    tour.OpenToMen = tour.OpenToPro = false;
    tour.TeamEvent = true;
    tour.PlayersPerTeam = 3;
    tour.ProExtraFee = 5;
    tour.ProFeeLevel = 2;
    tour.AddedMoney = 50;
    tour.GreenFee = 2.5;
    EXPECT_EQ(EligibilityText(tour), "Open to Female Team (3) / Amateur");
    EXPECT_EQ(FeeAndPrizeText(tour), ": 10.00 ('A+' add 5.00) / 80% to prizes + 50.00 added! - Green: 2.50");
    tour.BarMatch = BarMatchOn;
    EXPECT_THAT(FeeAndPrizeText(tour), Mentions("to prizes + Bar matched pot! - Green"));

    tour.MaxEntries = 4;
    hall.Register(3);
    EXPECT_EQ(StatusText(tour, Registrations), "Tournament status: 3 confirmed registration(s)");
    hall.Register(1);
    // Register adds to the players already there: 3 + 1 reaches MaxEntries of 4, and the count
    // gives way to the full notice.
    EXPECT_EQ(StatusText(tour, Registrations), "Tournament status: Fully booked");
}

TEST(PayoutGrids, ShowWholePrizesOfAFullFieldOrTheirPercentages) {
    TourRecord tour;
    tour.Elimination = EliminationFormat::Single;
    tour.EntryFee = 22.5;
    tour.PrizePercent = 70;
    tour.AddedMoney = 54;
    tour.PayoutTable(11, 2) = 8;
    tour.PayoutTable(12, 2) = 70;
    tour.PayoutTable(14, 2) = 12.5;
    tour.PayoutTable(12, 3) = 50;

    // 70 % of 180 is 126, twice over.
    EXPECT_EQ(RowOf(LoadEG(tour), 1), "Players|8|N/A|N/A");
    // Eight fees of 22.50 make 180, of which 70 % is 126; with 54 added the pot is 180 again, and
    // first place gets 70 % of that. The next column has no player count, so its pot is the added
    // 54 alone and 50 % gives 27. Third place would get 22.50 and is shown in whole money.
    EXPECT_EQ(RowOf(LoadEG(tour), 2), "1st|126.00|27.00|N/A");
    EXPECT_EQ(RowOf(LoadEG(tour), 4), "3rd & 4th|22.00|N/A|N/A");
    EXPECT_EQ(RowOf(LoadEG(tour), 7), "N/A|N/A|N/A|N/A");
    EXPECT_EQ(RowOf(LoadPG(tour), 1), "Players|<=8|N/A|N/A");
    EXPECT_EQ(RowOf(LoadPG(tour), 4), "3rd & 4th|12.5%|N/A|N/A");
}

} // namespace
} // namespace web::test
