/*
 * Checks the draw and the late entries that follow it: what they ask, when they refuse, and what
 * ends up in the tournament's file and its backup. Answers are queued before a call and used up in
 * the order of the questions, and the prompts are read afterwards. Results that must be saved are
 * read back from disk, not from the state in memory.
 */
#include "player_fixtures.h"
#include "players/draw.h"
#include "players/late_entry.h"
#include "players/registration.h"
#include "players/teams.h"
#include "setup/prizes.h"
#include "tournament/saving.h"

#include <QDir>

using namespace players;

namespace {

TourRecord TourIn(const QString& path) {
    return DecodeRecord<TourRecord>(BytesOf(path));
}

// Names are trimmed before they are compared, and the case must match.
bool IsOnBracket(const TourRecord& tour, const QString& alias) {
    return std::ranges::any_of(tour.SlotName, [&](const Text<8>& name) { return name.Trimmed() == alias; });
}

// A hall whose line-up counts as randomized, so that Draw doesn't ask whether to go on with an
// incomplete one. The first test uses a plain ReadyHall and does get that question.
struct LinedUpHall : ReadyHall {
    explicit LinedUpHall(int players) {
        Register(players);
        Tour().RandomizeCount = 1;
    }
};

} // namespace

TEST(Draw, AsksItsQuestionsThenStartsAndKeepsABackup) {
    ReadyHall hall(EliminationFormat::Mixed);
    hall.Register(1);
    EXPECT_FALSE(Draw(hall.state));
    // Four more make five players. That is below the minimum of 8 set next, so Draw offers to
    // lower it to 5.
    hall.Register(4);
    hall.Tour().MinEntries = 8;
    hall.state.mysettings.SoundOff = false;

    hall.prompts.WillAnswer({Answer::Yes, Answer::Yes, Answer::Yes});
    EXPECT_TRUE(Draw(hall.state));

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(BeginsWith("At least 2"), FinishesWith("Decrease minimum registration to 5?"),
                            BeginsWith("You selected Mixed Knockout"),
                            "The starting line-up is not complete.  Continue with draw?"));
    const TourRecord saved = TourIn(hall.state.TourPath);
    EXPECT_EQ(saved.State, TournamentState::InProgress);
    EXPECT_EQ(saved.MinEntries, 5);
    for (const QString& alias : RosterOf(hall))
        EXPECT_TRUE(IsOnBracket(saved, alias));
    // The backup holds the tournament as it stood before the draw: all five players, but no
    // bracket yet.
    const TourRecord backup = TourIn(hall.state.folders.BackupFolder + "BUcup.tor");
    EXPECT_EQ(RosterCount(backup), 5);
    EXPECT_FALSE(backup.IsDrawn());
    EXPECT_THAT(hall.speaker.Played, Contains(SoundId::Draw));

    EXPECT_FALSE(Draw(hall.state));
    EXPECT_THAT(hall.LastMessage(), BeginsWith("The draw took place"));
}

TEST(Draw, StopsAtAFailedSaveButNotAtAFailedBackup) {
    LinedUpHall hall(4);
    hall.BreakDisk();
    EXPECT_FALSE(Draw(hall.state));
    // A draw that can't be saved is taken back in memory, while the roster stays.
    EXPECT_FALSE(hall.Tour().IsDrawn());
    EXPECT_EQ(RosterCount(hall.Tour()), 4);

    hall.MendDisk();
    // A folder under the backup's name blocks that one file and leaves the tournament's own file
    // writable.
    QDir().mkdir(hall.state.folders.BackupFolder + "BUcup.tor");
    EXPECT_TRUE(Draw(hall.state));
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(BeginsWith("Not able to save Tournament"), BeginsWith("Not able to save Backup")));
}

// Nor while the hall lacks what names the place of the tournament, though its file holds the tournament already.
TEST(Draw, StopsWhileTheHallCantNameTheTournamentsPlace) {
    LinedUpHall hall(4);
    // Saved beforehand, so that a missing file can't be the reason for the refusal.
    ASSERT_TRUE(tournament::SaveTour(hall.state));
    ASSERT_TRUE(hall.state.TourIsOnDisk());
    hall.state.myhall.City = "";
    EXPECT_FALSE(Draw(hall.state));
    EXPECT_FALSE(hall.Tour().IsDrawn());
    EXPECT_FALSE(TourIn(hall.state.TourPath).IsDrawn());
    EXPECT_THAT(hall.LastMessage(), BeginsWith("You must complete the minimum required fields"));
}

TEST(Draw, APlayerWhoseRecordIsLostKeepsTheLevelHeWasRegisteredWith) {
    LinedUpHall hall(4);
    hall.KeepApart(4);
    // Only the roster line knows this level, as there is no record to read it from; the draw must
    // not replace it.
    hall.Tour().RosterLevel[4] = 7;

    EXPECT_TRUE(Draw(hall.state));

    EXPECT_TRUE(IsOnBracket(hall.Tour(), RosterOf(hall)[3]));
    EXPECT_EQ(hall.Tour().RosterLevel[4], 7);
}

TEST(Draw, KeepsThePurseThatWasShownBeforeIt) {
    LinedUpHall hall(2);
    hall.Tour().ProExtraFee = 20;
    RegisterPlayer(hall.state, hall.AddPlayer("Ace", "7"));
    ASSERT_EQ(setup::PrizesOf(hall.state).Registrations, 50);
    // Ace's extra fee of 20 is part of the 50 above. With the level set to 0 the purse comes to
    // 30, and the draw must not bring the 20 back.
    hall.Tour().ProFeeLevel = 0;

    Draw(hall.state);

    EXPECT_EQ(setup::PrizesOf(hall.state).Registrations, 30);
}

TEST(Draw, PlacesTeams) {
    LinedUpHall hall(0);
    hall.Tour().TeamEvent = true;
    hall.Tour().PlayersPerTeam = 2;
    const int pair = AddRecord(hall, "Pair", Sex::Mixed, true);
    AddMember(hall.state, pair, hall.AddPlayer("Al"));
    AddMember(hall.state, pair, AddRecord(hall, "Eve", Sex::Female));

    RegisterPlayer(hall.state, pair);
    // Answers the question about Empty, which has 0 of 2 members. Pair is complete and is
    // registered without one.
    hall.prompts.WillAnswer(Answer::Yes);
    RegisterPlayer(hall.state, AddRecord(hall, "Empty", Sex::Male, true));

    EXPECT_TRUE(Draw(hall.state));
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("Empty has 0 members, and this tournament is for teams of 2.  Register anyway?"));
    // A team gets its own code on the roster, whatever its sex.
    EXPECT_EQ(hall.Tour().RosterSex[2], SexCode::Team);
    EXPECT_TRUE(IsOnBracket(hall.Tour(), "Pair"));
}

TEST(LateEntry, IsChosenFirstAndTheThirtyThirdPlayerGetsTheLargeChart) {
    LinedUpHall hall(32);
    // The event is full, so choosing a 33rd player first has to raise the maximum.
    hall.Tour().MaxEntries = 32;
    Draw(hall.state);
    const int late = hall.AddPlayer("Late");

    // Yes raises the maximum, No declines the first registration, and the last Yes accepts the
    // second. The choice of Late survives the No, so he isn't chosen again in between.
    hall.prompts.WillAnswer({Answer::Yes, Answer::No, Answer::Yes});
    EXPECT_TRUE(ChooseLateEntrant(hall.state, late));
    EXPECT_FALSE(RegisterLateEntry(hall.state));
    EXPECT_EQ(RosterCount(hall.Tour()), 32);
    EXPECT_TRUE(RegisterLateEntry(hall.state));

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(FinishesWith("maximum to 33?"), "Register Late as a late entry?",
                                                      "Register Late as a late entry?", "Late has been registered."));
    const TourRecord saved = TourIn(hall.state.TourPath);
    EXPECT_EQ(saved.RosterPlayerId[33], late);
    EXPECT_TRUE(IsOnBracket(saved, "Late"));
    EXPECT_TRUE(hall.state.Bracket64());
    // The choice is cleared only once the entry has gone through.
    EXPECT_EQ(LateEntrant(hall.state), "");
}

TEST(LateEntry, CountsInTheBarMatchThatIsSaved) {
    LinedUpHall hall(4);
    hall.Tour().BarMatch = BarMatchOn;
    Draw(hall.state);
    ChooseLateEntrant(hall.state, hall.AddPlayer("Late"));

    hall.prompts.WillAnswer(Answer::Yes);
    RegisterLateEntry(hall.state);

    // Read from the file: the sum must take in the fifth entrant before the save, not after it.
    EXPECT_EQ(TourIn(hall.state.TourPath).AddedMoney, 50);
}

TEST(LateEntry, InASimulationIsTheNextMadeUpNameAndWritesNothing) {
    ReadyHall hall;
    const QByteArray before = BytesOf(hall.state.TourPath);
    // Two made-up players are already in, with their names set by hand below, so the next entry
    // takes the third name, Michael.
    hall.state.simulation = Simulation{.Players = 2};
    hall.Tour().RosterAlias[1] = "Jacob";
    hall.Tour().RosterAlias[2] = "Clara";
    hall.Tour().State = TournamentState::InProgress;

    hall.prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(RegisterLateEntry(hall.state));

    EXPECT_TRUE(IsOnBracket(hall.Tour(), "Michael"));
    EXPECT_EQ(hall.state.simulation->Players, 3);
    // The made-up player gets no record, and the tournament's file stays the same byte for byte.
    EXPECT_EQ(hall.state.players.Count(), 0);
    EXPECT_EQ(BytesOf(hall.state.TourPath), before);
}
