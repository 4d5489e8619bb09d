/*
 * Tests how results are registered, corrected, taken back and closed, and what reaches the disk at
 * each point. The desk asks for every confirmation through a callback, which the fixture answers
 * from two flags while noting the question and, for a champion, the bytes then in the tournament's
 * file. Most checks set the record in memory, Tour(), against the one decoded from the file,
 * Saved(), since the two may differ until a save. Table indexes start at 0, but the messages count
 * tables from 1.
 */
#include "play/result_desk.h"
#include "play/tables.h"
#include "support/playing_hall.h"

#include <QDir>
#include <QSignalSpy>

namespace play {
namespace {

using enum EliminationFormat;

class Results : public testing::Test, public PlayingHall {
protected:
    // The table receives the match that the player's current slot belongs to, so seating one
    // player seats the opponent too.
    void Seat(const QString& alias, int table) { PutOnTable(state, table, SlotOf(alias)); }
    void Register(const QString& winner) { desk.RegisterWin(SlotOf(winner)); }

    QString Seated(int table) {
        return Tour().TablePlayer1[table].Trimmed() + "/" + Tour().TablePlayer2[table].Trimmed();
    }

    // The file is read again on every call, so a change that exists only in memory does not show
    // here.
    TourRecord Saved() const { return DecodeRecord<TourRecord>(BytesOf(state.TourPath)); }

    bool agreesToResults = true;
    bool agreesToChampion = true;
    std::vector<Confirmation> asked;
    /// The tournament's file as the champion's confirmation found it.
    QByteArray onDiskWhenChampionAsked;
    // The desk is declared after the flags and lists that its callback uses, and before the spies
    // that connect to its signals. Members are built in this order and destroyed in reverse, so
    // neither side outlives what it needs.
    ResultDesk desk{state, [this](const Confirmation& confirmation) {
                        asked.push_back(confirmation);
                        if (confirmation.For == Confirmation::Champion)
                            onDiskWhenChampionAsked = BytesOf(state.TourPath);
                        return confirmation.For == Confirmation::Champion ? agreesToChampion : agreesToResults;
                    }};
    QSignalSpy flashed{&desk, &ResultDesk::FlashMessage};
    QSignalSpy obstructed{&desk, &ResultDesk::Obstructed};
};

TEST_F(Results, AWinFreesItsTableAndIsAnnouncedOnlyOnceConfirmed) {
    Draw(Double, {"Ann", "Bob", "Cy", "Di"});
    Seat("Ann", 2);
    const QByteArray before = EncodeRecord(Tour());
    agreesToResults = false;
    Register("Di");
    EXPECT_EQ(EncodeRecord(Tour()), before);
    EXPECT_THAT(speaker.Played, IsEmpty());

    state.mysettings.ConfirmWinner = false;
    Register("Di");
    // The one question is the refused one from before: with ConfirmWinner off, the second attempt
    // registers without asking.
    EXPECT_THAT(asked, SizeIs(1));
    EXPECT_FALSE(IsBusy(Tour(), 2));
    EXPECT_EQ(state.clocks.Seconds(2), std::nullopt);
    EXPECT_EQ(flashed.last()[0].toString(), "Di defeated Ann");

    // Bob's win sends Cy to the losers' side, where Ann already is. Ann's second loss there is
    // announced as an elimination, while her first was only a defeat.
    Register("Bob");
    Register("Cy");
    EXPECT_EQ(flashed.last()[0].toString(), "Cy has eliminated Ann");
}

TEST_F(Results, ACorrectionExchangesThePlayersAtTheirTables) {
    Draw(Double, {"Ann", "Bob", "Cy", "Di"});
    Play(2);
    Seat("Ann", 0);
    Seat("Di", 4);

    // Slot 121 holds Ann, who already won this match, so the call only produces a note. Slot 122
    // is her opponent Di, and choosing it reverses the result.
    desk.RegisterWin(121);
    desk.RegisterWin(122);

    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("Ann was already labelled as the winner of this match, no change required",
                            "Ann currently at table #1 will now be replaced by Di",
                            "Di currently at table #5 will now be replaced by Ann"));
    EXPECT_EQ(Seated(0) + " " + Seated(4), "Di/Bob Cy/Ann");
}

// A table's note waits for the operator's OK: a kill meanwhile finds in the file what the chart shows behind it.
TEST_F(Results, ACorrectionOrATakeBackIsInTheFileBeforeItsTableNotes) {
    Draw(Double, {"Ann", "Bob", "Cy", "Di"});
    Play(2);
    Seat("Ann", 0);
    Seat("Di", 4);
    QStringList notesOverTheChart;
    // The callback runs while a note is still on screen. A note is collected only if the file
    // already agrees with memory on slots and tables, so the full list of four shows that each
    // save came before its note.
    prompts.WhileShown = [&](const Message& note) {
        const TourRecord held = Saved();
        if (held.SlotName == Tour().SlotName && held.SlotState == Tour().SlotState &&
            held.TablePlayer1 == Tour().TablePlayer1 && held.TablePlayer2 == Tour().TablePlayer2)
            notesOverTheChart << note.Text;
    };

    desk.RegisterWin(122);
    desk.ReturnToInProgress(121);

    EXPECT_THAT(notesOverTheChart, ElementsAre("Ann currently at table #1 will now be replaced by Di",
                                               "Di currently at table #5 will now be replaced by Ann",
                                               "Note that Di and Bob will be withdrawn from table # 1",
                                               "Note that Cy and Ann will be withdrawn from table # 5"));
    EXPECT_FALSE(IsBusy(Saved(), 0));
}

TEST_F(Results, ACorrectionExchangesBothSeatsOfOneTable) {
    Draw(Double, {"Ann", "Bob"});
    Play(1);
    Seat("Ann", 0);

    // Both players of the corrected match now meet again at table 0. Replacing Ann by Bob and then
    // every Bob by Ann would leave Ann/Ann, so the two seats have to be exchanged as a pair.
    desk.RegisterWin(126);

    EXPECT_EQ(Seated(0), "Bob/Ann");
}

TEST_F(Results, CorrectingTheFirstFinalCancelsASecondOneThatIsUnderWay) {
    Draw(Double, {"Ann", "Bob"});
    Play(1);
    Register("Bob");
    Seat("Ann", 0);

    // Bob's win gave both players one loss and so called for a second final, for which Ann is
    // seated. Giving the first final to Ann makes her champion at once, and the table and its
    // clock must be cleared in the file as well.
    desk.RegisterWin(bracket::WinnersChampion);

    EXPECT_EQ(bracket::Champion(Saved()), "Ann");
    EXPECT_FALSE(IsBusy(Saved(), 0));
    EXPECT_EQ(Saved().TableSeconds[0], 0);
}

TEST_F(Results, TakingBackWithdrawsThePlayersUnlessOneHasFinishedALaterMatch) {
    Draw(Double, {"Ann", "Bob", "Cy", "Di"});
    Play(2);
    Seat("Ann", 1);
    Win("Di");

    desk.ReturnToInProgress(121);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Cannot return to 'In progress' status. Defeated Di has")));
    // The signal carries the slot of the later match that stands in the way. The assertion stops
    // the test before an empty list is indexed, and that slot is then taken back first, after
    // which 121 can follow.
    ASSERT_EQ(obstructed.size(), 1);

    desk.ReturnToInProgress(obstructed[0][0].toInt());
    desk.ReturnToInProgress(121);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Note that Ann and Bob will be withdrawn from table # 2"));
    EXPECT_FALSE(IsBusy(Tour(), 1));
    EXPECT_TRUE(Bracket().WaitsForTable(121));
    EXPECT_EQ(Bracket().State(126), SlotState::Waiting);
}

TEST_F(Results, ARefusedChampionCanBeCorrectedAndIsThenRecordedOnce) {
    Draw(Single, {"Ann", "Bob"});
    // Turning the automatic save off does not keep the close from being written: the file is still
    // expected to hold the closed tournament at the end.
    state.mysettings.AutoSave = false;
    agreesToChampion = false;
    Register("Ann");
    EXPECT_THAT(LastMessage(), BeginsWith("Make required corrections"));
    EXPECT_EQ(Tour().State, TournamentState::Completed);
    EXPECT_THAT(HistoryOf("Ann"), IsEmpty());

    agreesToChampion = true;
    desk.RegisterWin(126);
    desk.CloseTour();

    EXPECT_THAT(LastMessage(), BeginsWith("This tournament is now closed."));
    EXPECT_TRUE(Saved().Closed);
    // Bob is roster number 2, so the correction must have moved first place to him before the
    // close wrote the final places and his single history entry.
    EXPECT_EQ(Saved().RosterNumbers(TourRecord::FinalPlace, 2), 1);
    EXPECT_THAT(HistoryOf("Bob"), SizeIs(1));
}

// While the champion's confirmation is on screen, the file holds the final's result, completed and not closed, as an
// "Incorrect" leaves it; the preference that turns the automatic save off holds here too.
TEST_F(Results, TheResultThatDecidesTheChampionIsSavedBeforeTheChampionIsAskedFor) {
    Draw(Double, {"Ann", "Bob", "Cy", "Di"});
    agreesToChampion = false;
    // Each step tries the next win on a copy, and stops when that win would decide the champion.
    // The real tournament is therefore left just before its deciding match, and the copy is
    // renewed after every match because the trial has altered it.
    for (TourRecord next = Tour(); !bracket::MoveWinner(next, bracket::ShapeOf(state), *NextMatch()).ChampionDecided;
         next = Tour())
        Play(1);
    const TourRecord beforeFinal = Tour();
    const QByteArray before = BytesOf(state.TourPath);
    const QString champion = Tour().NameAt(*NextMatch());

    for (const bool autoSave : {true, false}) {
        SCOPED_TRACE(autoSave);
        // Memory and file both go back to the moment before the final, so the second pass plays
        // the same match under the other preference. This works because the champion is refused
        // and the tournament never closes.
        Tour() = beforeFinal;
        WriteBytes(state.TourPath, before);
        state.mysettings.AutoSave = autoSave;

        desk.RegisterWin(*NextMatch());

        ASSERT_EQ(asked.back().For, Confirmation::Champion);
        if (autoSave) {
            const TourRecord held = DecodeRecord<TourRecord>(onDiskWhenChampionAsked);
            EXPECT_EQ(held.State, TournamentState::Completed);
            EXPECT_FALSE(held.Closed);
            EXPECT_EQ(held.NameAt(bracket::ChampionSlot(held)), champion);
            // Equal bytes before and after the answer show that a refusal writes nothing further.
            EXPECT_EQ(BytesOf(state.TourPath), onDiskWhenChampionAsked) << "as \"Incorrect\" leaves it";
        } else {
            EXPECT_EQ(onDiskWhenChampionAsked, before);
        }
    }
}

TEST_F(Results, AFailedSaveLeavesTheTournamentOpenAndWritesNoHistory) {
    Draw(Single, {"Ann", "Bob"});
    BreakDisk();
    Register("Ann");
    // The final's result is told at once. At the close, the close's record is its first file; the tournament as it
    // was before the close is tried again, and told with it.
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("Not able to save Tournament, please verify that the file " +
                                QDir::toNativeSeparators(state.TourPath) + " is not read-only and retry.",
                            "Not able to save the record of a close, please verify that the file " +
                                QDir::toNativeSeparators(state.players.Path() + ".kordavex-close-1") +
                                " is not read-only and retry.  " + QDir::toNativeSeparators(state.TourPath) +
                                " could not be saved either.  The tournament is not closed: right click the tournament "
                                "champion's position to close it once the file can be written."));
    EXPECT_FALSE(Tour().Closed);

    MendDisk();
    // Once the disk can be written, the same call completes the close, and a history of one entry
    // shows that the failed attempt left none behind.
    desk.CloseTour();
    EXPECT_TRUE(Saved().Closed);
    EXPECT_THAT(HistoryOf("Ann"), SizeIs(1));
}

TEST_F(Results, TheClosePaysTheCalcutta) {
    Draw(Single, 8);
    Tour().Calcutta = YesNoOption::Yes;
    Tour().RosterCalcuttaOwner[1] = "Pat Lee";
    Tour().RosterCalcuttaAmount[1] = 150;
    PlayToChampion();

    desk.CloseTour();

    EXPECT_GT(Saved().RosterPrizeWon[1], 0);
    EXPECT_THAT(CalcuttaWinnerLine(Tour()), BeginsWith("Calcutta winner: Pat Lee / Prize: "));
    // The amounts stay in the record; switching the option off is enough to make the line empty.
    Tour().Calcutta = YesNoOption::No;
    EXPECT_EQ(CalcuttaWinnerLine(Tour()), "");
}

TEST_F(Results, ASimulationIsEditedAndClosedWithoutWritingAnything) {
    Draw(Single, {"Ann", "Bob"});
    const QByteArray saved = BytesOf(state.TourPath);
    state.simulation.emplace();

    Register("Bob");
    // Slot 125 belongs to the loser, Ann, yet the confirmation must name 126, the winner's slot.
    // Either slot of a match can thus be used to edit it, even after the simulation has closed.
    desk.UpdateScore(125);

    EXPECT_THAT(LastMessage(), FinishesWith("Simulation ended."));
    EXPECT_TRUE(Tour().Closed);
    EXPECT_EQ(asked.back().Winner, 126);
    EXPECT_EQ(BytesOf(state.TourPath), saved);
    EXPECT_THAT(HistoryOf("Bob"), IsEmpty());
}

TEST_F(Results, EditingAsksToTurnConfirmationOnAndDropsGamesThatTable2CannotServe) {
    Draw(Single, {"Ann", "Bob", "Cy"});
    Play(1);
    Tour().RecordGames = true;
    Tour().Handicap = HandicapMode::Handicapped;
    Tour().HandicapTable = 2;
    state.myhall.Table2Valid = state.mysettings.ConfirmWinner = false;
    // One answer serves each UpdateScore: No leaves confirmation off and the window unopened,
    // while Yes turns it on and lets the edit go ahead.
    prompts.WillAnswer({Answer::No, Answer::Yes});

    desk.UpdateScore(123);
    EXPECT_THAT(asked, IsEmpty());
    desk.UpdateScore(123);

    EXPECT_THAT(asked, SizeIs(1));
    EXPECT_TRUE(state.mysettings.ConfirmWinner);
    EXPECT_THAT(LastMessage(), Mentions("will be turned off until Table #2"));
    EXPECT_FALSE(Saved().RecordGames);
}

} // namespace
} // namespace play
