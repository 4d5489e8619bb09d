/*
 * Drives the race boxes the way an operator does and checks which entries of the race table they
 * reach. RaceSection and the editor frmRace work on one shared state, so a value typed in either
 * can be read back from the record, the saved file or the other. The racing mode decides which
 * entry a box stands for.
 */
#include "setup/ui/race_section.h"
#include "setup/ui/races_window.h"
#include "support/gestures.h"
#include "support/test_hall.h"
#include "tournament/loading.h"

using namespace setup;

namespace {

struct Races : testing::Test, TestHall {
    // Leaves out entry 0, so round n is element n - 1: txtOF_5 writes entry 6, the last one here.
    std::vector<int> ByRound() { return {Tour().RaceTable.begin() + 1, Tour().RaceTable.begin() + 1 + RaceRounds}; }
};

} // namespace

TEST_F(Races, AreKeptWithinLimitsAndFollowTheMode) {
    RaceSection section(state, nullptr);
    ShowWindow(section);
    Enter(section, "txtOF_0", "0");
    Enter(section, "txtOF_2", "30");
    Enter(section, "txtOF_5", "007");
    EXPECT_THAT(ByRound(), ElementsAre(1, 3, 25, 3, 4, 7));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("The maximum value for a race")));

    Click(section, "optRacing_1");
    EXPECT_EQ(TextOf(section, "txtOF_0"), "5");
    EXPECT_FALSE(Find(section, "txtOF_2").isVisible());
    // In this mode the boxes count back from the last round: txtOF_0 writes entry 6 and txtOF_1
    // entry 5.
    Enter(section, "txtOF_0", "9");
    Enter(section, "txtOF_1", "8");
    EXPECT_THAT(ByRound(), ElementsAre(1, 3, 25, 3, 8, 9));

    Click(section, "optRacing_0");
    EXPECT_THAT(ByRound(), ElementsAre(2, 3, 25, 3, 4, 7));
}

TEST_F(Races, OpeningATournamentOfAnotherModeChangesNoRace) {
    SetUpEvent();
    Tour().RaceTable = {1, 6, 6, 6, 6, 8, 9, 0};
    const QString path = SaveAs();
    tournament::LoadTour(state);
    // The section exists before the file is opened, so the opening itself has to switch its mode.
    // It must not do so as a click does, which rewrites entries, as the case above shows.
    RaceSection section(state, nullptr);
    ShowWindow(section);

    tournament::OpenTour(state, path);

    EXPECT_THAT(ByRound(), ElementsAre(6, 6, 6, 6, 8, 9));
    EXPECT_EQ(TextOf(section, "txtOF_0"), "9");
    EXPECT_EQ(TextOf(section, "txtOF_1"), "8");
}

TEST_F(Races, TheEditorSavesOnApplyAndShowsWhatWasStoredOnClosing) {
    SetUpEvent();
    const QString path = SaveAs();
    RaceSection section(state, nullptr);
    section.show();
    frmRace editor(state, nullptr);
    ShowWindow(editor);
    EXPECT_FALSE(Find(editor, "cmdApply").isEnabled());

    Click(editor, "Check1");
    Type(editor, "txtOF_6", "40");
    Click(editor, "cmdApply");
    const auto saved = DecodeRecord<TourRecord>(BytesOf(path));
    EXPECT_EQ(saved.Racing(), RaceMode::BySide);
    EXPECT_EQ(saved.RaceTable[6], 25);
    EXPECT_THAT(prompts.TakeTexts(), SizeIs(1));
    EXPECT_FALSE(Find(editor, "cmdApply").isEnabled());

    Type(editor, "txtOF_7", "6");
    editor.close();
    EXPECT_EQ(TextOf(section, "txtOF_1"), "6");
}
