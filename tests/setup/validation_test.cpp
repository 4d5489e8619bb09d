/*
 * Checks what a set-up needs before it can be locked and when the lock can no longer be undone.
 * MissingAnswers lists the gaps in a record; ValidTour and LockSetup refuse with a prompt while a
 * file name or an answer is wanting. UnlockSetup reports its own refusals, and the record shows
 * whether the lock held.
 */
#include "setup/event_data.h"
#include "setup/validation.h"
#include "support/test_hall.h"

namespace setup {
namespace {

TEST(Validation, SomeAnswersRaiseFurtherQuestions) {
    TestHall hall;
    TourRecord& tour = hall.Tour();
    EXPECT_THAT(MissingAnswers(tour), SizeIs(13));

    hall.SetUpEvent();
    tour.EntryFee = 0;
    EXPECT_THAT(MissingAnswers(tour), IsEmpty());

    // Each choice here opens questions that didn't count before: a game to be named, three for the
    // break pool and two for teams. The order of the list is part of the check.
    SetGame(tour, GameCode::Other);
    tour.BreakPool = YesNoOption::Yes;
    tour.TeamEvent = true;
    tour.OpenToMen = tour.OpenToWomen = false;
    EXPECT_THAT(MissingAnswers(tour),
                ElementsAre("- Game type (Sect. 2-)", "- Number of break pool ticket drawn (Sect. 5-)",
                            "- Breakpool ticket cost (Sect. 5-)", "- Breakpool starting Pot (Sect. 5-)",
                            "- Team gender (or mixed) (Sect. 8-)", "- Player's per Team (Sect. 8-)"));
}

TEST(Validation, ATournamentNeedsANameUnlessItIsSimulated) {
    TestHall hall;
    EXPECT_FALSE(LockSetup(hall.state));
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Please save this new tournament setup before continuing."));

    // A simulation never needs a file, so the same unnamed tournament passes without a prompt.
    hall.state.simulation.emplace();
    EXPECT_TRUE(ValidTour(hall.state));
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
}

TEST(Validation, FromElsewhereItOffersTheSetupAndStillRefuses) {
    TestHall hall;
    hall.SetUpEvent();
    hall.SaveAs();
    hall.Tour().Calcutta = YesNoOption::NotChosen;
    hall.prompts.WillAnswer(Answer::Yes);

    // The callback supplies the missing answer, yet the result is that of the check made before
    // it. The caller has to ask again.
    EXPECT_FALSE(ValidTour(hall.state, [&] { hall.Tour().Calcutta = YesNoOption::No; }));

    EXPECT_THAT(hall.LastMessage(),
                FinishesWith("missing...\n\n- Calcutta (Sect. 4-).\n\nWould you like to open Cup tournament setup?"));
    EXPECT_EQ(hall.Tour().Calcutta, YesNoOption::No);
}

TEST(Validation, TheDrawMakesTheLockFinal) {
    TestHall hall;
    hall.SetUpEvent();
    hall.SaveAs();
    ASSERT_TRUE(LockSetup(hall.state));
    hall.Tour().State = TournamentState::InProgress;

    UnlockSetup(hall.state);
    // At this width the refusal no longer mentions that races can be edited.
    hall.state.ScreenWidthPx = MinimumScreenWidth;
    UnlockSetup(hall.state);
    // Being closed outranks being in progress, so the state need not be reset to get the third
    // message.
    hall.Tour().Closed = true;
    UnlockSetup(hall.state);

    EXPECT_TRUE(hall.Tour().SetupLocked);
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(Mentions("(Races can be edited"), FinishesWith("cannot be altered."),
                            "This tournament is now closed.  No modifications allowed."));
}

} // namespace
} // namespace setup
