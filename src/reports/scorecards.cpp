/*
 * Draws two kinds of match scorecard. The full card is a page with a grid of 25 numbered game rows
 * under captions; the short card is half a page with one box for each game of the race, mirrored
 * for the two players. On the short card every height is shifted by one offset, so the same code
 * draws the upper and the lower half. Font slant, pen and colour last between calls on the target,
 * so the helpers that change them also set them back or rely on their caller to do so.
 */
#include "reports/scorecards.h"

#include "reports/letterhead.h"
#include "reports/page_text.h"
#include "reports/tour_titles.h"

#include <algorithm>

namespace reports {
namespace {

constexpr Color HintGrey = Rgb(192, 192, 192);

// The full card.

constexpr int GameRows = 25;
constexpr double RowHeight = 400;
constexpr PagePoint GridStart{400, 3400};
// One row more than the games, for the captions on top: 3400 + 26 * 400 = 13800.
constexpr PagePoint GridEnd{11800, GridStart.Y + (GameRows + 1) * RowHeight};

struct Caption {
    QString Text;
    double Points;
    // The room for a caption is `Right` less its own x. The first player's name gets 4850 - 1200 =
    // 3650 twips, which keeps it left of the dotted rule at 4900.
    PagePoint At;
    /// A caption that would run past this is set smaller.
    double Right = GridEnd.X;
};

struct ColumnRule {
    double X;
    int Width = 1;
    LineStyle Style = LineStyle::Solid;
};

// From left to right. The last rule has the default width and style, so `PrintGameRows` ends with
// a thin solid pen.
constexpr ColumnRule ColumnRules[]{
    {GridStart.X}, {1000, 2},  {4900, 1, LineStyle::Dotted}, {5400, 2}, {9500, 1, LineStyle::Dotted},
    {10000, 2},    {GridEnd.X}};

void PrintCaptions(PrintTarget& target, std::initializer_list<Caption> captions) {
    for (const auto& [text, points, at, right] : captions)
        PrintFitted(target, text, at.X, points, Bold, at.Y, right - at.X);
}

void PrintFullHeading(PrintTarget& target, const TourRecord& tour, const MatchCall& match) {
    // Between the lines for the times on the left and the date on the right.
    constexpr double MiddleRoom = 4800;
    target.Font.Italic = true;
    PF(target, "Scorecard", Centered, 18, Bold, 1450);
    // Taken right after the title is drawn, before the following lines ask for other type sizes.
    // It is used at the end, when the slant is off again.
    const double titleRoom = RoomBeside(target, "Scorecard");
    PrintFitted(target, match.Identities[0].trimmed() + " VS " + match.Identities[1].trimmed(), Centered, 14, Bold,
                2000, PageRoom(target));
    PrintFitted(target, match.TableLine.trimmed(), Centered, 14, Bold, 2400, MiddleRoom);
    PrintFitted(target, match.SpotLine.trimmed(), Centered, 14, Bold, 2800, MiddleRoom);
    target.Font.Italic = false;
    PrintTourLines(target, tour, 1600, titleRoom);
}

void PrintGameRows(PrintTarget& target) {
    // The end is included, so 26 rows get 27 lines.
    for (double y = GridStart.Y; y <= GridEnd.Y; y += RowHeight)
        target.Line({GridStart.X, y}, {GridEnd.X, y});
    // Game 1 belongs in the second row, below the captions: 3400 + 400 + 50 = 3850.
    for (int game = 1; game <= GameRows; ++game)
        PF(target, QString(" %1").arg(game), LeftMargin, 14, Bold, GridStart.Y + game * RowHeight + 50);
    for (const ColumnRule& rule : ColumnRules) {
        target.DrawWidth = rule.Width;
        target.DrawStyle = rule.Style;
        target.Line({rule.X, GridStart.Y}, {rule.X, GridEnd.Y});
    }
}

// The short card.

constexpr int GamesPerRow = 13;

/// One player's half of the card.
struct Side {
    // Where the hint and the game boxes start; the total box has its own x.
    double Left;
    Placement Middle;
    double TotalBox;
    Placement TotalCaption;
};

// The total box is 1000 wide and lies at the outer edge of each half. On the left it ends at 1500
// and its caption starts at 1600; on the right the caption ends at 10600 and the box starts at
// 10700.
constexpr Side Sides[]{{500, CenteredOn(3000), 500, 1600}, {6700, CenteredOn(9400), 10700, EndingAt(10600)}};

void PrintShortHeading(PrintTarget& target, const TourRecord& tour, const MatchCall& match, int offset) {
    constexpr double NameRoom = 5000;
    const QString terms = match.TableLine.trimmed() + " / " + match.SpotLine.trimmed();
    target.Font.Italic = true;
    PF(target, tour.TourName.Trimmed(), Centered, 18, Bold, offset + 1450);
    PF(target, terms, Centered, 14, Bold, offset + 2000);
    const double titleRoom = RoomBeside(target, terms);
    PF(target, "VS", Centered, 24, Bold, offset + 2400);
    for (const int player : {0, 1})
        PrintFitted(target, match.Identities[player].trimmed(), Sides[player].Middle, 20, Bold, offset + 2400,
                    NameRoom);
    // The `.0` makes the height a double; an int variable in the braces would be a narrowing
    // conversion, which does not compile.
    target.Line({500, offset + 2900.0}, {11700, offset + 2900.0});
    target.Font.Italic = false;
    PrintTourLines(target, tour, offset + 1900, titleRoom);
}

void PrintGameBoxes(PrintTarget& target, int race, PagePoint start) {
    constexpr int RowWidth = 5000;
    constexpr int Height = 500;
    // Boxes narrow as the race grows, so that a row stays within 5000 twips: a race to 7 gets 600,
    // to 9 gets 555, to 13 or more 384. The clamp also keeps a race of 0 from dividing by zero.
    const int width = std::min(600, RowWidth / std::clamp(race, 1, GamesPerRow));
    // Two rows of 13 are the limit, so a race over 26 still gets 26 boxes, and a race of 0 gets
    // none.
    for (int game = 0; game < std::min(race, 2 * GamesPerRow); ++game) {
        const int row = game / GamesPerRow;
        // In a race to 15 the last game has index 14, so it lands in row 1, column 1: 384 to the
        // right of the start and 500 below it.
        const PagePoint corner{start.X + game % GamesPerRow * width, start.Y + row * Height};
        target.Box(corner, {corner.X + width, corner.Y + Height});
    }
}

void PrintSide(PrintTarget& target, const Side& side, const QString& name, int race, double top) {
    target.ForeColor = HintGrey;
    PF(target, "Mark game won with an X", side.Left, 8, Bold, top + 3000);
    // Black has to be back before the boxes, whose outlines take `ForeColor`.
    target.ForeColor = Black;
    PrintGameBoxes(target, race, {side.Left, top + 3500});
    target.Box({side.TotalBox, top + 5000}, {side.TotalBox + 1000, top + 5600});
    PF(target, "Total Result", side.TotalCaption, 10, Bold, top + 5200);
    PF(target, "Signature:_____________________________", side.Middle, 10, Bold, top + 6000);
    PF(target, name.trimmed(), side.Middle, 8, Bold, top + 6300);
}

void PrintCutLine(PrintTarget& target) {
    // The style lasts beyond this line, so it is put back to solid afterwards. The grey is passed
    // along instead, which leaves `ForeColor` alone.
    target.DrawStyle = LineStyle::Dashed;
    target.Line({0, target.Height() / 2}, {target.Width(), target.Height() / 2}, HintGrey);
    target.DrawStyle = LineStyle::Solid;
}

} // namespace

void PrintScorecardFull(PrintTarget& target, const AppState& state, const MatchCall& match) {
    const auto& [first, second] = match.Aliases;
    PrintHeader(target, state);
    if (state.IsSimulation())
        PrintSimulationLine(target, 1600);
    else
        PrintFullHeading(target, state.mytour, match);

    // Stays on through the captions and the row numbers, and goes off before the footing.
    target.Font.Italic = true;
    PrintCaptions(target, {
                              {"Scorecard printed on:", 10, {9300, 2800}},
                              {ShortMoment(state.clock.Now()), 10, {9000, 3000}},
                              {"Started:_______________________", 12, {470, 2400}},
                              {"Finished:_____________________", 12, {470, 2700}},
                              {"Lag winner:____________________", 12, {470, 3000}},
                              {"Game", 10, {470, 3500}},
                              {first + "  -  (Scores / Notes)", 14, {1200, 3450}, 4850},
                              {"Bk", 14, {5000, 3450}},
                              {second + "  -  (Scores / Notes)", 14, {5600, 3450}, 9450},
                              {"Bk", 14, {9550, 3450}},
                              {"Winner", 14, {10300, 3450}},
                              {"Winner of this match _________________ with a score of ____ to ____", 14, {400, 14000}},
                              {"Initials:", 14, {9600, 14000}},
                              {first + "_____", 14, {9500, 14400}},
                              {second + "_____", 14, {9500, 14900}},
                          });
    PrintGameRows(target);
    target.Font.Italic = false;
    PrintFooting(target, state);
}

void PrintScorecardShort(PrintTarget& target, const AppState& state, const MatchCall& match, bool onLowerHalf) {
    // Added to every height below. The cut line alone is placed by the page's own height.
    const int offset = onLowerHalf ? LowerHalf : 0;
    if (onLowerHalf)
        PrintCutLine(target);
    PrintHeader(target, state, ManagerLine::Printed, offset);
    if (state.IsSimulation())
        PrintSimulationLine(target, offset + 1600);
    else
        PrintShortHeading(target, state.mytour, match, offset);

    // An undefined race is 0, which leaves a side without game boxes but still with its total box
    // and signature line.
    for (const int player : {0, 1})
        PrintSide(target, Sides[player], match.Identities[player], match.Race, offset);
    target.Line({target.Width() / 2, offset + 3000.0}, {target.Width() / 2, offset + 6200.0});
    PrintFooting(target, state, StatusLine::Omitted, offset + 6600);
}

} // namespace reports
