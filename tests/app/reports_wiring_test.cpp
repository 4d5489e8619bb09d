/*
 * Drives the real program windows over a drawn tournament to check that print requests reach the
 * report chooser with the right caption. Each modal step pairs an action that opens a dialog with
 * checks run on that dialog.
 */
#include "app/program.h"
#include "play/ui/announcer.h"
#include "support/gestures.h"
#include "support/playing_hall.h"
#include "window/ui/pool.h"

namespace {

TEST(ReportsWiring, TheRankingWindowOpensTheChooserOnTheRanking) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, 4);
    app::Program program(hall.state);

    WithModal([&] { program.pool->Run(window::Command::Ranking); },
              [](QWidget& ranking) {
                  // Nested because the chooser opens from a button on the ranking window, so that
                  // window must still be open during the click.
                  WithModal([&] { Click(ranking, "cmdPrint"); },
                            [&](QWidget& chooser) {
                                EXPECT_EQ(TextOf(chooser, "lblSP"), "Printing detailled tournament results.");
                                EXPECT_EQ(chooser.parentWidget(), &ranking);
                            });
              });
}

TEST(ReportsWiring, AScorecardComesWithTheCallOnTheOtherPanel) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
    app::Program program(hall.state);
    ShowWindow(*program.pool);
    QStringList others;
    // Connected before the loop so that both clicks are recorded; an empty optional becomes
    // "none".
    QObject::connect(program.announcer, &play::Announcer::ScorecardRequested,
                     [&](const play::MatchCall&, const std::optional<play::MatchCall>& other) {
                         others << (other ? other->Aliases[0] : "none");
                     });

    for (const char* alias : {"Ann", "Bob"}) {
        program.announcer->AnnounceMatch(hall.SlotOf(alias));
        // The same panel's button is clicked both times. After Ann's call the other panel has
        // nothing, giving "none"; after Bob's it holds his match, giving "Bob".
        WithModal([&] { Click(*program.pool, "cmdScore_0"); },
                  [](QWidget& chooser) { EXPECT_EQ(TextOf(chooser, "lblSP"), "Printing scorecard"); });
    }
    EXPECT_THAT(others, ElementsAre("none", "Bob"));
}

} // namespace
