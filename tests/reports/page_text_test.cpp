/*
 * Prints wrapped text, single lines, the letterhead and the footer onto blank paper and inspects
 * the marks left there. The wrapping and placing tests call the text functions directly, while the
 * letterhead tests change the hall between printings to see how the output follows.
 */
#include "reports/letterhead.h"
#include "reports/page_text.h"
#include "support/playing_hall.h"
#include "support/printouts.h"

#include <QImage>

namespace {

using namespace reports;

TEST(PageText, WrapsAtBlanksAndLineEndsAndLosesNoCharacter) {
    const std::pair<QString, QStringList> cases[]{
        {"one two three", {"one two", " three"}},
        {"abcdefghijk", {"abcdefgh", "ijk"}},
        {"to abcdefghijk", {"to", " abcdefg", "hijk"}},
    };
    for (const auto& [text, lines] : cases) {
        PrintTarget target = BlankPaper();
        // The width takes eight characters, and each line adds 100 to the height returned. A line
        // breaks before a blank, which then opens the next line; a word that is too long is cut at
        // the edge.
        EXPECT_EQ(PrintWrapped(target, text, {0, 0}, target.TextWidth("12345678") + 1, 100), 100 * lines.size());
        EXPECT_EQ(TextsOf(target), lines);
    }

    PrintTarget target = BlankPaper();
    // Carriage return and line feed each end a line, so an empty one lies between a and b: b
    // starts at 200 and the height is 300.
    EXPECT_EQ(PrintWrapped(target, "a\r\nb", {0, 0}, 5000, 100), 300);
    EXPECT_EQ(TextWith(target, "b").At.Y, 200);
    // Even where no letter fits, the wrapping must advance and come to an end.
    EXPECT_GT(PrintWrapped(target, " narrower than a letter", {0, 0}, 1, 100), 0);
}

TEST(PageText, PlacesALineByItsWidth) {
    PrintTarget target = BlankPaper();
    PF(target, "middle", Centered, 12, Bold, 0);
    PF(target, "right", RightMargin, 8, Regular, 300);

    const TextMark middle = TextWith(target, "middle");
    const TextMark right = TextWith(target, "right");
    // Centre and right edge are computed from the measured width, so the check does not depend on
    // the font's metrics.
    EXPECT_DOUBLE_EQ(middle.At.X + middle.Width / 2, 6120);
    EXPECT_DOUBLE_EQ(right.At.X + right.Width, 11640);
}

TEST(Letterhead, AHugeLogoIsReducedAndALostOneReplaced) {
    TestHall hall;
    const QString path = hall.DataPath("logo.bmp");
    QImage logo(1000, 1000, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(path));
    hall.state.myhall.LogoPath = path;
    // Prints anew at each call, and so shows the logo file as it is at that moment.
    const auto printedLogo = [&] {
        PrintTarget target = BlankPaper();
        PrintHeader(target, hall.state);
        return MarksOf<PictureMark>(target).front();
    };

    EXPECT_EQ(printedLogo().Place, (TwipsRect{200, 200, 1350, 1350}));
    QFile::remove(path);
    EXPECT_EQ(printedLogo().Source, "pool-report-logo");
}

TEST(Letterhead, TheFooterTellsHowOfficialTheResultsAre) {
    PlayingHall hall;
    const auto firstLine = [&] {
        PrintTarget target = BlankPaper();
        PrintFooting(target, hall.state, StatusLine::Printed);
        return TextsOf(target).first();
    };

    EXPECT_EQ(firstLine(), hall.state.myhall.HallName.Trimmed());
    hall.Draw(EliminationFormat::Single, 2);
    EXPECT_THAT(firstLine(), BeginsWith("IN PROGRESS / CURRENT positions as of Saturday"));
    hall.PlayToChampion();
    EXPECT_THAT(firstLine(), BeginsWith("UNOFFICIAL RESULTS"));
    hall.PlayToClose();
    EXPECT_THAT(firstLine(), BeginsWith("OFFICIAL RESULTS"));
    // The tournament is still closed here, so the simulation heading must take precedence over the
    // official one.
    hall.state.simulation.emplace();
    EXPECT_THAT(firstLine(), BeginsWith("TOUR SIMULATION"));
}

} // namespace
