/*
 * Plays a tournament of four through the main window and checks what it leaves behind in labels,
 * the saved file and the players' histories. The fixture draws the bracket into the hall's state,
 * and the Program built on that state shows it. Each match goes by drag to table 0 and is won from
 * the player's menu, while the confirmer answers the confirmation windows from its own timer. The
 * second test has the hall play to the close and then looks at what loading and opening do to the
 * winner panel.
 */
#include "app/program.h"
#include "operator.h"
#include "play/tables.h"
#include "support/gestures.h"
#include "support/playing_hall.h"
#include "support/timers.h"
#include "tournament/loading.h"
#include "window/ui/pool.h"

#include <QLabel>

namespace app {
namespace {

/// An evening's play through the real windows, from the draw to the winner panel.
class MatchPlay : public testing::Test, public PlayingHall {
protected:
    MatchPlay() {
        state.mysettings.NoAutoAnnounce = state.mysettings.AutoSave = true;
        Draw(EliminationFormat::Double, {"Ann", "Bob", "Cy", "Di"});
        Tour().RecordGames = true;
        Tour().RecordScores = false;
        ShowWindow(pool);
        pool.Run(window::Command::Tables);
        Click(pool, "picTable_0");
    }

    // The alias is looked up again after the drop, so a drag that the table did not take fails
    // here and not at some later match.
    void SendToTable(const QString& alias) {
        DragToTable(pool, SlotOf(alias), 0);
        ASSERT_EQ(play::TableOf(Tour(), alias), 0);
    }

    void PlayMatch(const QString& winner) {
        SendToTable(winner);
        ChooseFromMenu(pool, SlotOf(winner), "mnuWin");
    }

    // The state comes from the PlayingHall base, which is complete before any member is built.
    // pool refers into program and has to stay declared after it.
    Program program{state};
    window::Pool& pool = *program.pool;
    ResultConfirmer confirmer;
};

TEST_F(MatchPlay, RunsToAConfirmedChampionThroughACorrectionAndATakeBack) {
    PlayMatch("Di");
    EXPECT_EQ(TextOf(pool, "lblMessage"), "Di defeated Ann");
    ChooseFromMenu(pool, 122, "mnuLose");
    EXPECT_EQ(confirmer.Headings.last(), "Correcting winner/loser entry");
    PlayMatch("Cy");
    ChooseFromMenu(pool, 123, "mnuRT");
    SendToTable("Bob");
    WithModal([&] { Click(pool, "lblP1_0", Qt::RightButton); }, [&](QWidget& menu) { Trigger(menu, "mnuReturn"); });
    // With Di already beaten by Ann after the correction, Bob beats Cy, Cy puts Di out in 4th
    // place, Ann beats Bob, and Bob puts Cy out in 3rd. Bob then beats Ann, so both have one loss,
    // and Ann wins the deciding match.
    for (const QString winner : {"Bob", "Cy", "Ann", "Bob", "Bob", "Ann"})
        PlayMatch(winner);

    EXPECT_EQ(confirmer.Headings.last(), "Confirming tournament champion");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    const auto saved = SavedTour(state.TourPath);
    EXPECT_TRUE(saved.Closed);
    // This is the 1 that the confirmer types into txtMatch.
    EXPECT_EQ(saved.MatchLoserGames[MatchCount], 1);
    for (const auto& [alias, place] : {std::pair{"Ann", "1st"}, {"Bob", "2nd"}, {"Cy", "3rd"}, {"Di", "4th"}}) {
        ASSERT_THAT(HistoryOf(alias), SizeIs(1));
        EXPECT_THAT(HistoryOf(alias)[0].Place.Trimmed(), BeginsWith(place));
    }
}

TEST_F(MatchPlay, TheWinnerPanelBelongsToAClosedTournamentAndOpensItsRanking) {
    PlayToClose();
    const QString path = state.TourPath;
    tournament::LoadTour(state);
    EXPECT_FALSE(Find(pool, "PicWin").isVisible());
    EXPECT_FALSE(Find<QTimer>(pool, "Timer13").isActive());

    tournament::OpenTour(state, path);
    const QWidget& panel = Find(pool, "PicWin");
    EXPECT_EQ(TextOf(panel, "Label5"), "Ann");
    Tick(panel, "Timer13");
    QStringList texts;
    // The texts are copied while the ranking is open, since its labels may not outlive the call.
    WithModal([&] { Click(panel, "Command5"); },
              [&](QWidget& ranking) {
                  for (const QLabel* label : ranking.findChildren<QLabel*>())
                      texts << label->text();
              });
    EXPECT_THAT(texts, AllOf(Contains(Mentions("tournament / Final results")), Contains("Di Smith")));
}

} // namespace
} // namespace app
