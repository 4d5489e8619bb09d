/*
 * Checks the rules that tie one setup choice to another: day to month and year, knock-out rounds
 * to format and field, entry limits and entrants to the roster. The functions are called on a
 * TestHall without any window. A choice that conflicts is refused or adjusted with a message, so
 * the cases compare the stored value together with the text shown. Several cases carry state from
 * one call to the next, and their steps cannot be reordered.
 */
#include "setup/elimination.h"
#include "setup/entries.h"
#include "setup/event_data.h"
#include "support/test_hall.h"

namespace setup {
namespace {

TEST(DrawDate, ADayThatItsMonthLacksBecomesTheLast) {
    const struct {
        int Day, Month;
        const char *Year, *Stored, *Message;
    } cases[]{
        {31, 4, "xxxx", "30", "There is no 31st in April. Day will be change to the 30th"},
        {29, 2, "xxxx", "28",
         "There is no 29 in February. Day will be change to the 28th. (Set the year first to insert the 29th)"},
        {29, 2, "2025", "28", "There is no 29 in February-2025. Day will be change to the 28th"},
        {30, 2, "2024", "29", "There is no 30 in February-2024. Day will be change to the 29th"},
        {29, 2, "2024", "29", ""},
    };
    // A new hall for each date keeps an earlier message from passing as this one's; the last case
    // expects none.
    for (const auto& date : cases) {
        TestHall hall;
        hall.Tour().DrawYear = date.Year;
        // The day is stored before the month is known, so the correction happens when the month
        // arrives. For day 31 and month 4 the stored day falls to 30. A year of "xxxx" counts as
        // unset and gives February 28 days.
        ChooseDrawPart(hall.state, DrawPart::Day, date.Day);
        ChooseDrawPart(hall.state, DrawPart::Month, date.Month);

        EXPECT_EQ(hall.Tour().DrawDay.Raw(), date.Stored);
        EXPECT_EQ(hall.LastMessage(), date.Message);
    }
}

TEST(DrawDate, TimesRunInQuarterHoursFromMidnight) {
    const QStringList& times = DrawChoices(DrawPart::Time);
    // 24 hours of four quarters make 96 times, and element 0 stands before them. Element n is thus
    // (n - 1) x 15 minutes after midnight: element 53 is 780 minutes, or 01:00 PM. The hour after
    // midnight is written 00, the one after noon 12.
    ASSERT_THAT(times, SizeIs(97));
    EXPECT_THAT((QStringList{times[1], times[48], times[49], times[53], times[96]}),
                ElementsAre("00:00 AM", "11:45 AM", "12:00 PM", "01:00 PM", "11:45 PM"));
}

TEST(MixedSwitch, MovesWithTheBoxesTheRosterAndTheFormat) {
    TestHall hall;
    TourRecord& tour = hall.Tour();
    hall.Register(8);
    SetKnockOutRound(hall.state, 3, true);
    EXPECT_EQ(hall.LastMessage(), "This option is available for mixed-knockout format only.");
    EXPECT_EQ(tour.MixedSwitch, 0);

    SetFormat(tour, EliminationFormat::Mixed);
    SetKnockOutRound(hall.state, 2, true);
    SetKnockOutRound(hall.state, 2, false);
    // Clearing box 2 does not drop the switch but leaves it at 4. It reaches 0 once box 3 is
    // cleared too.
    EXPECT_EQ(tour.MixedSwitch, 4);
    SetKnockOutRound(hall.state, 3, false);
    EXPECT_EQ(tour.MixedSwitch, 0);

    tour.MixedSwitch = 1;
    FitSwitchToField(tour, RosterCount(tour));
    // Eight players cannot use a switch of 1, so fitting it to the field raises it to 3.
    EXPECT_EQ(tour.MixedSwitch, 3);

    SetFormat(tour, EliminationFormat::Double);
    EXPECT_EQ(tour.MixedSwitch, 0);
}

TEST(Entries, LimitsFollowEachOtherAndTheRoster) {
    const struct {
        std::int16_t Minimum;
        int Chosen, Stored;
        const char* Message;
    } cases[]{{2, 8, 10, "to a number less then"},
              {16, 8, 32, "and/or less then"},
              {16, 12, 32, "lower or equal"},
              {16, 16, 16, ""},
              {16, CountNotChosen, CountNotChosen, ""}};
    TestHall hall;
    hall.Register(10);
    for (const auto& limits : cases) {
        // The hall is shared by the cases, so the texts of the one before are taken away first.
        hall.prompts.TakeTexts();
        hall.Tour().MinEntries = limits.Minimum;
        hall.Tour().MaxEntries = 32;

        // The call returns true just when the choice is stored as given. With ten players
        // registered, a limit of 8 becomes 10 if the minimum is 2, but with a minimum of 16 the
        // old 32 stays.
        EXPECT_EQ(ChooseMaxEntries(hall.state, limits.Chosen), limits.Stored == limits.Chosen);
        EXPECT_EQ(hall.Tour().MaxEntries, limits.Stored);
        EXPECT_THAT(hall.LastMessage(), Mentions(limits.Message));
    }
    EXPECT_TRUE(ChooseMinEntries(hall.state, 40));
    hall.Tour().MaxEntries = 40;
    EXPECT_FALSE(ChooseMinEntries(hall.state, 41));
}

TEST(Entries, RegisteredPlayersKeepTheirOptions) {
    TestHall hall;
    hall.SetUpEvent();
    hall.Register(1);

    EXPECT_TRUE(SetOpenTo(hall.state, Entrants::Women, false));
    // The registered player counts as a man, so this option is held while the one for women could
    // go.
    EXPECT_FALSE(SetOpenTo(hall.state, Entrants::Men, false));
    EXPECT_FALSE(SetOpenTo(hall.state, Entrants::Teams, true));
    hall.Tour().RosterCalcuttaOwner[1] = "Bob";
    EXPECT_FALSE(ChooseCalcutta(hall.state, YesNoOption::No));

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("Please remove all registered men from the tournament before turning off this option.",
                            "Please remove all individual player from the tournament before turning on this option.",
                            BeginsWith("Some player have already been auctioned")));
}

TEST(Entries, TeamsAreJudgedByTheirMembers) {
    TestHall hall;
    hall.SetUpEvent();
    hall.Register({"Sharks"});
    const int man = hall.AddPlayer("Al");
    hall.state.ChangePlayer(1, [&](PlayerRecord& team) {
        team.FullName = "Sharks";
        // Al is in the database but has no roster line of his own. The refusal for men below can
        // come only from his membership in the team.
        team.MemberIds[1] = static_cast<std::int16_t>(man);
    });
    hall.Tour().RosterSex[1] = SexCode::Team;
    hall.Tour().TeamEvent = true;

    EXPECT_TRUE(SetOpenTo(hall.state, Entrants::Women, false));
    EXPECT_FALSE(SetOpenTo(hall.state, Entrants::Men, false));
    EXPECT_THAT(hall.LastMessage(), FinishesWith("which have Male members.\n\n-The Sharks Team\n"));
    EXPECT_FALSE(SetOpenTo(hall.state, Entrants::Teams, false));
}

} // namespace
} // namespace setup
