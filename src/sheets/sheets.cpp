/*
 * Composes three printed pages around a bracket: the letter sheet with its ranking, the 11 x 17
 * sheet with ranking and footer, and a smaller chart with neither. Each takes the form from the
 * state, picks the style for that size and passes the layout to `PrintBracket`. The text around it
 * stands at fixed columns and heights, so a style that grows can run into it.
 */
#include "sheets/sheets.h"

#include "reports/letterhead.h"
#include "reports/page_text.h"
#include "reports/ranking_list.h"
#include "reports/tour_titles.h"
#include "sheets/bracket_printing.h"
#include "sheets/full_height_layout.h"
#include "sheets/midpoint_layout.h"

namespace sheets {
namespace {

using reports::Bold;
using reports::ListStyle;
using reports::PF;
using reports::PrintTarget;

constexpr auto SimulationTitle = "Tournament simulation";
constexpr auto SimulationDrawTime = "Draw date & time: Not set";

/// On a letter page the titles stand left of the losers' side.
constexpr double LetterTitleTop = 1600;
constexpr double LetterTitleRoom = 3800;

/// On the 11 x 17 page all the text stands right of the bracket.
constexpr double BandCentre = 20200;

/// Under the bracket of the letter sheet.
inline constexpr ListStyle Result85{.Top = 11500,
                                    .Bottom = 15500,
                                    .PrizeColumn = 500,
                                    .LabelColumn = 1300,
                                    .NamesColumn = 2500,
                                    .NamesWidth = 8700,
                                    .Points = 7,
                                    .LineStep = 150,
                                    .Gap = 50};

/// Beside the bracket of the 11 x 17 sheet, above the footer.
inline constexpr ListStyle Result17{.Top = 2700,
                                    .Bottom = 14300,
                                    .PrizeColumn = 17600,
                                    .LabelColumn = 18200,
                                    .NamesColumn = 19300,
                                    .NamesWidth = 4500,
                                    .Points = 8,
                                    .LineStep = 200,
                                    .Gap = 100};

// Before the format is chosen, a page keeps its ranking heading but has no list under it.
void PrintPlaces(PrintTarget& target, const AppState& state, const ListStyle& style) {
    if (state.mytour.Elimination != EliminationFormat::NotChosen)
        reports::PrintRankingList(target, state, style);
}

// Simulation is asked first, so a completed one is still headed as simulated.
QString RankingHeading(const AppState& state) {
    if (state.IsSimulation())
        return "Simulated Tournament results / Ranking";
    return state.mytour.State == TournamentState::Completed ? "Final tournament results"
                                                            : "Current ranking of all players";
}

void PrintBandTitles(PrintTarget& target, const AppState& state) {
    const TourRecord& tour = state.mytour;
    const auto print = [&](const QString& text, double y) {
        // From the prize column to the end of the names: 19300 + 4500 - 17600 = 6200 twips.
        constexpr double Room = Result17.NamesColumn + Result17.NamesWidth - Result17.PrizeColumn;
        reports::PrintFitted(target, text, Result17.PrizeColumn, 12, Bold, y, Room);
    };
    // With the raw value "xx" the text of `DrawTimeLine` stands alone, without the prefix.
    const bool dated = tour.DrawDay.Raw() != u"xx";
    const QString drawTime = (dated ? "Draw time: " : "") + reports::DrawTimeLine(tour);
    print(state.IsSimulation() ? SimulationTitle : reports::TourTitle(tour), 1700);
    print(state.IsSimulation() ? SimulationDrawTime : drawTime, 1900);
    PF(target, "Current tournament ranking", Result17.NamesColumn, 10, Bold, 2300);
}

} // namespace

void PrintDraw(PrintTarget& target, const AppState& state) {
    reports::PrintHeader(target, state);
    // A simulation gets a fixed draw time and its own line in place of the tournament's lines, at
    // the same height.
    if (state.IsSimulation()) {
        reports::PrintSimulationLine(target, LetterTitleTop);
        PF(target, SimulationDrawTime, reports::LeftMargin, 8, Bold, LetterTitleTop + 200);
    } else {
        reports::PrintTourLines(target, state.mytour, LetterTitleTop, LetterTitleRoom);
    }

    // The style must match the form: `LetterTour32` has 0 as the left edge of the first round, so
    // a 64-player form would put those boxes at the page's edge.
    const SheetForm form = FormOf(state);
    if (form.Bracket64)
        PrintBracket(target, state.mytour, LayOut(LetterTour64, form), {Face::Serif, 6, 6});
    else
        PrintBracket(target, state.mytour, LayOut(LetterTour32, form), {Face::Serif, 8, 6});

    PF(target, RankingHeading(state), reports::Centered, 10, Bold, Result85.Top);
    PrintPlaces(target, state, Result85);
}

// The footer's place depends on the size. The 64-player bracket ends at 1500 + 13605 + 195 =
// 15300, so the footer moves into the text band beside it; the 32-player one ends at 2700 + 9880 +
// 270 = 12850 and leaves the middle free.
void PrintGridLarge(PrintTarget& target, const AppState& state) {
    const SheetForm form = FormOf(state);
    reports::PrintHeader(target, state);
    // The last column of the 64-player bracket ends at 16525 + 930 = 17455, just left of the prize
    // column at 17600.
    PrintBracket(target, state.mytour, form.Bracket64 ? LayOut(TabloidTour64, form) : LayOut(TabloidTour32, form),
                 {Face::Courier, 8, 8});
    PrintBandTitles(target, state);
    PrintPlaces(target, state, Result17);
    // The large bracket reaches the bottom of the page.
    reports::PrintFooting(target, state, reports::StatusLine::Printed, reports::FooterTop,
                          form.Bracket64 ? reports::CenteredOn(BandCentre) : reports::Centered);
}

void PrintGridSmall(PrintTarget& target, const AppState& state) {
    const SheetForm form = FormOf(state);
    reports::PrintHeader(target, state, reports::ManagerLine::Omitted);
    reports::PrintTourLines(target, state.mytour, LetterTitleTop, LetterTitleRoom);
    // The two sizes are laid out differently: `LetterChart64` is a full-height style and
    // `LetterChart32` a midpoint one, and the style's type selects the `LayOut` overload.
    if (form.Bracket64)
        PrintBracket(target, state.mytour, LayOut(LetterChart64, form), {Face::Serif, 8, 8});
    else
        PrintBracket(target, state.mytour, LayOut(LetterChart32, form), {Face::Serif, 8, 6});
}

} // namespace sheets
