/*
 * Composes the texts of the scrolling board, one page per call. `BuildBoardPage` asks `ContentOf`
 * for the page whose turn it is, moves the caller's `page` on, and repeats while the answer is
 * empty. The page functions read the state afresh and return nothing when their subject does not
 * apply. `PayoutsPage` has a text for every state, which is what ends the search.
 */
#include "displays/board_pages.h"

#include "base/numbers.h"
#include "bracket/live_bracket.h"
#include "bracket/results.h"
#include "calcutta/prizes.h"
#include "setup/event_texts.h"

#include <optional>

namespace displays {
namespace {

using Page = std::optional<PageContent>;

// Each prefix is nine characters wide, so that the amounts behind them line up in fixed columns.
constexpr std::array<const char*, calcutta::PrizePlaces> PayoutPrefixes{
    "Winner : ", "Second : ", "Third  : ", "Fourth : ", "Fifth  : ", "Sixth  : ", "Seventh: ", "Eight  : "};

QString JoinNowText(const TourRecord& tour) {
    return tour.TourName.Trimmed().toUpper() + "\n" + setup::GameName(tour) + "\ntournament\n\n" +
           setup::DrawDate(tour) + "\nDraw: " + tour.DrawTime.Trimmed();
}

// The order of the tests matters: a simulation hides the tournament's own state, and a drawn
// tournament shows its payouts even when its setup is locked too.
Page PayoutsPage(const AppState& state) {
    const TourRecord& tour = state.mytour;
    if (state.simulation) {
        return PageContent{
            "Tour simulation",
            "Tour simulation\n\nTour & Calcutta payouts + Your message scrolling here during Tournaments"};
    }
    if (tour.IsDrawn())
        return PageContent{.Title = "Tour Payouts", .Text = bracket::PayoutLines(state), .InColumns = true};
    if (tour.SetupLocked)
        return PageContent{"Join now !!", JoinNowText(tour)};
    return PageContent{{}, "\n" + tour.TourName.Trimmed() + " tournament currently in Setup."};
}

Page MessagePage(const Text<120>& message) {
    return message.IsBlank() ? Page() : PageContent{{}, message.Trimmed().remove(u'\r')};
}

Page CalcuttaPage(AppState& state) {
    if (!state.mytour.HasCalcutta() || !state.mytour.IsDrawn() || !state.DatabaseSupport)
        return std::nullopt;
    const calcutta::CalcuttaMoney money = calcutta::GetCalcutta(state.mytour, state.prompts);
    QStringList lines;
    // Stops at the first place without a prize: 300, 200, 0, 50 gives two lines. The index is one
    // less because places count from 1.
    for (int place = 1; place <= calcutta::PrizePlaces && money.Prize[place] > 0; ++place)
        lines << PayoutPrefixes[place - 1] + MoneyColumn(money.Prize[place], 10);
    if (lines.isEmpty())
        return std::nullopt;
    return PageContent{.Title = "Calcutta Payouts", .Text = lines.join(u'\n'), .InColumns = true};
}

Page MixedKnockOutPage(const AppState& state) {
    if (!state.mytour.IsDrawn() || state.mytour.Closed || bracket::ShapeOf(state).MixedCutoff == bracket::NoCutoff)
        return std::nullopt;
    return PageContent{"Mixed Knockout", "MIXED KNOCKOUT\n\nPlayers under the \"GRIM-REAPER\" ranking sections are in "
                                         "single elimination format"};
}

Page ResultsPage(const TourRecord& tour) {
    // Closed is asked first, so the champion is named once the tournament is closed; one that is
    // completed but still open only announces that confirmation is awaited.
    if (tour.Closed)
        return PageContent{"TOURNEY CHAMPION",
                           "\nCongratulations to Tourney champion\n\n" + bracket::Champion(tour).toUpper()};
    if (tour.State == TournamentState::Completed)
        return PageContent{"Tourney results", "\nCurrently awaiting final results confirmation"};
    return std::nullopt;
}

Page ContentOf(AppState& state, BoardPage page) {
    switch (page) {
    case BoardPage::Message1:
        return MessagePage(state.mysettings.BoardMessage1);
    case BoardPage::Message2:
        return MessagePage(state.mysettings.BoardMessage2);
    case BoardPage::Calcutta:
        return CalcuttaPage(state);
    case BoardPage::MixedKnockOut:
        return MixedKnockOutPage(state);
    case BoardPage::Results:
        return ResultsPage(state.mytour);
    case BoardPage::Payouts:
        break;
    }
    // Reached by `Payouts`, and by a value outside the enum, so there is a page to show in either
    // case.
    return PayoutsPage(state);
}

} // namespace

PageContent BuildBoardPage(AppState& state, BoardPage& page) {
    // The first page always has something to show, so this ends.
    while (true) {
        const Page content = ContentOf(state, page);
        // Moves on before the content is tested, so that an empty page is passed over and the
        // caller's next turn starts behind the page returned.
        page = page == BoardPage::Results ? BoardPage::Payouts : BoardPage{static_cast<int>(page) + 1};
        if (content)
            return *content;
    }
}

} // namespace displays
