/*
 * Prints tournaments in known states on three sheets and checks the marks left on each page. A
 * hall supplies the state, and a Sheet pairs a report id with the function that prints it and
 * hands back a finished PrintTarget, whose boxes and texts the tests read. Such a target shows the
 * state at one moment, so a test that changes the hall has to print again. One test goes further
 * and sends its pages through a PDF printer.
 */
#include "sheets/sheets.h"
#include "support/playing_hall.h"
#include "support/printouts.h"

#include <gtest/gtest.h>

namespace sheets {
namespace {

using reports::BoxMark;
using reports::PrintTarget;
using reports::ReportId;
using reports::TextMark;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The id picks the paper and the function draws on it. Nothing checks one against the other, so
// both must belong to the same sheet.
struct Sheet {
    ReportId Id;
    void (*Print)(PrintTarget&, const AppState&);

    /// On the preview's page, which is a little smaller than the printer's.
    PrintTarget Of(const TestHall& hall) const {
        // The paper depends on the bracket's size as well as on the sheet, so it is worked out
        // anew at each call.
        PrintTarget target(PreviewSize(PaperOf(Id, hall.state.Bracket64())), reports::PaintedMetrics());
        Print(target, hall.state);
        return target;
    }
};

constexpr Sheet Letter{ReportId::TourSheet, PrintDraw};
constexpr Sheet Tabloid{ReportId::LargeTourSheet, PrintGridLarge};
constexpr Sheet Chart{ReportId::Chart, PrintGridSmall};

bool Holds(const BoxMark& box, const TextMark& text) {
    // The font size stands for the text's height: at 20 twips to the point, 8 points reach 160
    // twips below the top edge. A text that just touches an edge still counts as inside.
    const double size = text.Font.Points * TwipsPerPoint;
    return text.At.X >= box.TopLeft.X && text.At.X + text.Width <= box.BottomRight.X && text.At.Y >= box.TopLeft.Y &&
           text.At.Y + size <= box.BottomRight.Y;
}

/// The slots in the order in which a sheet draws their boxes.
std::vector<int> DrawingOrder(const Sheet& sheet, bool bracket64) {
    // A 32 bracket uses only slots 65 to 128 and those above 192; a 64 bracket uses them all.
    std::vector<int> order;
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (bracket64 || (slot > 64 && slot <= 128) || slot > 192)
            order.push_back(slot);
    if (bracket64 && sheet.Id != Letter.Id) {
        // Sheets other than Letter draw slots 128 and 254 of a 64 bracket after all the others.
        // Both are taken out and put back at the end, so 127 is followed by 129.
        std::erase_if(order, [](int slot) { return slot == 128 || slot == 254; });
        order.insert(order.end(), {128, 254});
    }
    return order;
}

TEST(Sheets, EveryNameLiesInsideTheBoxOfItsSlot) {
    // Slot 7 becomes WMWMW007. The wide letters strain the box, and the fixed three digits keep
    // each name from being part of another, so a search finds the right text.
    const auto wideName = [](int slot) { return QString("WMWMW%1").arg(slot, 3, 10, QChar('0')); };
    for (const int players : {32, 64}) {
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, players);
        for (int slot = 1; slot <= SlotCount; ++slot) {
            hall.Tour().SlotName[slot] = wideName(slot);
            hall.Tour().SlotState[slot] = slot % 3 == 0 ? SlotState::Finished : SlotState::Waiting;
        }
        for (const Sheet& sheet : {Letter, Tabloid, Chart}) {
            const PrintTarget page = sheet.Of(hall);
            const auto boxes = MarksOf<BoxMark>(page);
            const std::vector<int> order = DrawingOrder(sheet, players == 64);
            // Boxes and slots are paired by index below, so a difference in count has to stop the
            // test here.
            ASSERT_EQ(boxes.size(), order.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                EXPECT_TRUE(Holds(boxes[i], TextWith(page, wideName(order[i]))))
                    << "slot " << order[i] << " of " << players << " on sheet " << static_cast<int>(sheet.Id);
        }
    }
}

TEST(Sheets, ANameIsBoldOnlyWhereItsPlayerHasAMatchAhead) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, 32);
    const QString alias = hall.Bracket().Name(65);
    // Prints the chart afresh at each call, so the same lambda serves before and after the win.
    const auto weights = [&] {
        std::vector<bool> bold;
        for (const TextMark& text : MarksOf<TextMark>(Chart.Of(hall)))
            if (text.Text == alias)
                bold.push_back(text.Font.Bold);
        return bold;
    };
    EXPECT_THAT(weights(), testing::ElementsAre(true));
    hall.Win(alias);
    // The win adds a second text: the name turns plain in the slot just played and is bold in the
    // one it moved on to.
    EXPECT_THAT(weights(), testing::ElementsAre(false, true));
}

TEST(Sheets, AClosedDropInReadsKnockOutOnlyWhileThereIsASwitch) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, 8);
    // The flags are set while there is no switch yet, so only the missing switch can keep the word
    // off the sheet.
    hall.Tour().KnockOutShown[12] = hall.Tour().KnockOutShown[16] = true;
    EXPECT_THAT(TextsOf(Letter.Of(hall)), Not(Contains("KnockOut")));

    hall.Tour().MixedSwitch = 2;
    const PrintTarget page = Letter.Of(hall);
    EXPECT_EQ(TextsOf(page).count("KnockOut"), 2);
    EXPECT_TRUE(TextWith(page, "KnockOut").Font.Bold);
}

TEST(Sheets, TitlesNameTheEventAndAllButTheChartOwnUpToASimulation) {
    PlayingHall hall;
    hall.SetUpEvent();
    TourRecord& tour = hall.Tour();
    tour.TourName = "Friday";
    tour.DrawDay = "xx";
    for (const Sheet& sheet : {Letter, Tabloid, Chart})
        EXPECT_THAT(TextsOf(sheet.Of(hall)), IsSupersetOf({"Friday 9 Ball Tournament", "Draw time: Not set"}));

    tour.DrawDay = "05";
    tour.DrawMonth = "March";
    tour.DrawYear = "2010";
    tour.DrawTime = "07:30 PM";
    EXPECT_THAT(TextsOf(Letter.Of(hall)), IsSupersetOf({"05 March 2010 / 07:30 PM", "Current ranking of all players"}));
    EXPECT_THAT(TextsOf(Tabloid.Of(hall)), Contains("Draw time: 05 March 2010 / 07:30 PM"));

    // The draw date set above stays in the record, yet Letter and Tabloid now give it as not set.
    hall.state.simulation.emplace();
    for (const Sheet& sheet : {Letter, Tabloid})
        EXPECT_THAT(TextsOf(sheet.Of(hall)), IsSupersetOf({"Tournament simulation", "Draw date & time: Not set"}));
    EXPECT_THAT(TextsOf(Letter.Of(hall)), Contains("Simulated Tournament results / Ranking"));
    EXPECT_THAT(TextsOf(Chart.Of(hall)), Contains("Friday 9 Ball Tournament"));
}

TEST(Sheets, TheListEndsWithTheLastPlaceThatTheBracketCanGive) {
    // The last range follows from the bracket, not from the field. In a double elimination of 32,
    // the 16 first-round losers meet in 8 matches, whose losers share 25th to 32nd, even if only
    // 10 players entered. A 33rd player calls for the 64 bracket, where the same reckoning gives
    // 49th to 64th.
    const std::tuple<EliminationFormat, int, QString> cases[] = {{EliminationFormat::Single, 32, "17th to 32nd"},
                                                                 {EliminationFormat::Single, 33, "33rd to 64th"},
                                                                 {EliminationFormat::Double, 10, "25th to 32nd"},
                                                                 {EliminationFormat::Double, 33, "49th to 64th"}};
    for (const auto& [format, players, last] : cases) {
        PlayingHall hall;
        hall.Draw(format, players);
        hall.PlayToClose();
        const PrintTarget page = Letter.Of(hall);
        const auto texts = MarksOf<TextMark>(page);
        // Searching from the back, the first bold text met is the last place heading on the sheet.
        EXPECT_EQ(std::find_if(texts.rbegin(), texts.rend(), [](auto& text) { return text.Font.Bold; })->Text, last);
        EXPECT_EQ(TextWith(page, bracket::Champion(hall.Tour()) + " Smith").At.Y, TextWith(page, "1st place").At.Y);
        EXPECT_THAT(TextsOf(page), Contains("Final tournament results"));
    }
}

TEST(Sheets, EachReachesThePrinterAsOnePageOfItsOwnPaper) {
    // Ten players fit the 32 bracket and 33 need the 64 one, so PaperOf is asked for both.
    for (const int players : {10, 33}) {
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, players);
        for (const Sheet& sheet : {Letter, Tabloid, Chart}) {
            const reports::Paper paper = PaperOf(sheet.Id, hall.state.Bracket64());
            PrintTarget page = BlankPaper(paper);
            sheet.Print(page, hall.state);
            const PdfPrinters printers;
            const auto printer = printers.Open("Plotter");
            PrintPages(*printer, paper, page);

            // The printer measures in points and the target in twips: a side of 612 points has to
            // match one of 12240 twips.
            EXPECT_EQ(printer->pageLayout().fullRectPoints().size() * TwipsPerPoint,
                      QSize(page.Size().Width, page.Size().Height));
            // One matcher in ElementsAre also demands exactly one page. The alias looked for is
            // that of the last roster line.
            EXPECT_THAT(printers.PagesRead(),
                        testing::ElementsAre(Mentions(hall.Tour().RosterAlias[players].Trimmed())));
        }
    }
}

TEST(Sheets, NoListIsPrintedBeforeTheFormatIsChosen) {
    const TestHall hall;
    EXPECT_THAT(TextsOf(Letter.Of(hall)), Not(Contains("--------")));
}

TEST(Sheets, AFullFieldOfLongNamesIsListedWholeAndStaysOnThePage) {
    for (const int players : {32, 64}) {
        PlayingHall hall;
        hall.Draw(EliminationFormat::Double, players);
        hall.Tour().TourName = QString(30, u'W');
        // Adding 10 gives every number two digits, from 11 to 74. With plain numbers, the name of
        // player 1 would also be found inside that of player 10 and be counted too often.
        const auto longName = [](int position) { return QString("WILHELMINA MOMMAWORTHY %1").arg(position + 10); };
        for (int position = 1; position <= players; ++position)
            hall.state.ChangePlayer(hall.Tour().RosterPlayerId[position],
                                    [&](PlayerRecord& player) { player.FullName = longName(position); });

        for (const Sheet& sheet : {Letter, Tabloid}) {
            const PrintTarget page = sheet.Of(hall);
            // In one joined string a name is counted even where it is only part of a printed text.
            const QString printed = TextsOf(page).join('\n');
            for (int position = 1; position <= players; ++position)
                EXPECT_EQ(printed.count(longName(position)), 1);
            EXPECT_THAT(Misprints(page), IsEmpty());
        }
        EXPECT_THAT(Misprints(Chart.Of(hall)), IsEmpty());
    }
}

} // namespace
} // namespace sheets
