/*
 * Prints three tournament sheets in two copies each through the report dispatcher that the whole
 * program sets up, on blank paper that records the text of its pages.
 */
#include "app/program.h"
#include "reports/ui/print_desk.h"
#include "support/playing_hall.h"
#include "support/printouts.h"

#include <gtest/gtest.h>

namespace {

using reports::ReportId;

TEST(ProgramSheets, TheDispatcherPrintsEachSheetOncePerCopy) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cyd"});
    const app::Program program(hall.state);

    const std::pair<ReportId, QString> sheets[] = {{ReportId::TourSheet, "Current ranking of all players"},
                                                   {ReportId::LargeTourSheet, "Current tournament ranking"},
                                                   {ReportId::Chart, "Ann"}};
    for (const auto& [id, text] : sheets) {
        reports::PrintTarget target = BlankPaper(PaperOf(id, false));
        ASSERT_TRUE(program.printDesk->Reports().PrintTour(target, {id}, 2));
        // Each sheet fills one page here, so two copies make two pages, and the second has to
        // repeat the first text for text.
        ASSERT_EQ(target.Pages().size(), 2U);
        EXPECT_THAT(TextsOf(target, 2), testing::Contains(text));
        EXPECT_EQ(TextsOf(target, 1), TextsOf(target, 2));
    }
}

} // namespace
