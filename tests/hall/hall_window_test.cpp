/*
 * Tests the hall profile window through its named controls, and checks the outcome in the messages
 * shown, in the profile in memory and in the bytes of its file. The fixture opens the window on a
 * TestHall, whose prompts take queued answers and record messages, and whose disk can be broken
 * and mended. Answers must be queued before the click that needs them, and TakeTexts empties the
 * record, so each step's messages are collected before the next step. Closing through
 * cmdHallCancel either saves the profile or refuses and leaves the window open.
 */
#include "hall/ui/hall_logo.h"
#include "hall/ui/hall_window.h"
#include "hall/ui/payout_editor.h"
#include "support/gestures.h"
#include "support/odd_files.h"
#include "support/test_hall.h"
#include "tournament/start_up.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

namespace hall {
namespace {

class HallWindow : public testing::Test, public TestHall {
protected:
    HallWindow() { Open(); }

    // emplace destroys the window there was before it builds the new one, so a test may call this
    // again at any time to see what a fresh window makes of the state and the file.
    void Open() {
        // The lambda looks up saveBeforeExit when it is called, so a test can put in another
        // function while the window is open.
        window.emplace(
            state, [this] { return saveBeforeExit(); }, nullptr);
        ShowWindow(*window);
    }

    void CloseAndReopen() {
        Click(*window, "cmdHallCancel");
        // A failed assertion returns from this helper alone: no new window is opened, but the
        // calling test goes on.
        ASSERT_FALSE(window->isVisible());
        Open();
    }

    QString RefusalOnClosing() {
        // The message is answered while the click is still running, so its Ok has to be queued
        // first.
        prompts.WillAnswer(Answer::Ok);
        Click(*window, "cmdHallCancel");
        EXPECT_TRUE(window->isVisible());
        return LastMessage();
    }

    void ClickCell(PayoutCell cell) {
        QTest::mouseClick(&Find(*window, "PicGrid"), Qt::LeftButton, {}, PayoutEditor::CellRect(cell).center());
    }

    void TypeInCell(PayoutCell cell, const QString& text) {
        ClickCell(cell);
        // The two kinds of cell open different boxes: the bound of a column is typed into txtPlay,
        // a percentage into txtTop.
        Type(*window, cell.IsBound() ? "txtPlay" : "txtTop", text);
    }

    void ChooseLogo(const QString& path) {
        prompts.WillChoose(path);
        Click(*window, "imaHallLogo");
    }

    QString Picture(const QString& name, QSize size) {
        // QImage takes the file format from the name's extension, so the same red picture can
        // serve as a .jpg or a .bmp.
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(DataPath(name)));
        return DataPath(name);
    }

    // Reads the file and not state.myhall, so an expectation on it shows what has reached the
    // disk.
    HallRecord Saved() const { return DecodeRecord<HallRecord>(BytesOf(state.folders.HallPath())); }

    std::function<bool()> saveBeforeExit = [] { return true; };
    std::optional<frmHall> window;
};

TEST_F(HallWindow, ClosingSavesWhatWasTyped) {
    Type(*window, "txtInfo_0", "tHE cORNER pocket-hall");
    Type(*window, "txtInfo_4", "h3z 2y7");
    // The letter is dropped: the telephone line below comes out with 514.
    Type(*window, "txtInfo_5", "5x14");
    Type(*window, "txtInfo_8", "desk@example.com");
    Click(*window, "Check2");
    Type(*window, "txtADD_4", " Winner breaks ");
    Choose(*window, "cmbLevel", "A++");
    Click(*window, "Check3");
    // Above the limit, so a message follows and 25 is kept. Boxes count from 0 and races from 1,
    // which is why txtOF_5 turns up as RaceTable[6].
    Type(*window, "txtOF_5", "40");
    Type(*window, "txtInfo_10", "pat lee");
    window->close();

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("The maximum value for a race")));
    const HallRecord hall = Saved();
    EXPECT_THAT(IdentityLines(hall), ElementsAre("The Corner Pocket-Hall", "12 Main Street", "Austin Texas",
                                                 "(514)-123-4567", "desk@example.com"));
    EXPECT_EQ(hall.Postal.Trimmed(), "H3Z 2Y7");
    EXPECT_EQ(hall.Manager.Trimmed(), "Pat Lee");
    EXPECT_EQ(hall.Highlights[5].Trimmed(), "Winner breaks");
    EXPECT_EQ(hall.ProFeeLevel.Trimmed(), "A++");
    EXPECT_EQ(hall.EmailRegistration, 1);
    EXPECT_TRUE(hall.WebSite.IsBlank());
    // No tournament has been set up and saved in this test, so the one in memory takes its final
    // and its races from the profile. ASavedTournamentKeepsItsRacesAndItsFinal covers the opposite
    // case.
    EXPECT_TRUE(hall.DefaultSingleFinal && Tour().SingleFinal);
    EXPECT_EQ(Tour().RaceTable[6], 25);
}

TEST_F(HallWindow, NoBoxTakesMoreThanItsFieldKeeps) {
    // The limits come from the record's own field types, so a field that changes its size moves
    // the expected length with it.
    const std::pair<const char*, int> boxes[] = {
        {"txtInfo_0", decltype(HallRecord::HallName)::Capacity},
        {"txtInfo_1", decltype(HallRecord::Street)::Capacity},
        {"txtInfo_2", decltype(HallRecord::City)::Capacity},
        {"txtInfo_3", decltype(HallRecord::State)::Capacity},
        {"txtInfo_4", decltype(HallRecord::Postal)::Capacity},
        {"txtInfo_5", decltype(HallRecord::AreaCode)::Capacity},
        {"txtInfo_6", decltype(HallRecord::Phone)::Capacity},
        {"txtInfo_7", decltype(HallRecord::PhoneExt)::Capacity},
        {"txtInfo_8", decltype(HallRecord::Email)::Capacity},
        {"txtInfo_9", decltype(HallRecord::Fax)::Capacity},
        {"txtInfo_10", decltype(HallRecord::Manager)::Capacity},
        {"txtInfo_11", decltype(HallRecord::WebSite)::Capacity},
        {"txtInfo_12", decltype(HallRecord::WebBaseUrl)::Capacity},
        {"txtInfo_13", decltype(HallRecord::WebLine1)::Capacity},
        {"txtInfo_16", decltype(HallRecord::WebLine4)::Capacity},
        {"txtADD_0", decltype(HallRecord::Highlights)::value_type::Capacity},
    };
    for (const auto& [box, capacity] : boxes)
        EXPECT_EQ(Find<QLineEdit>(*window, box).maxLength(), capacity) << box;

    // These are 43 characters. The box keeps the first 30, "jo " and 27 times b, and the save
    // capitalises both words, which gives "Jo B" and 26 more.
    const QString typed = "jo " + QString(40, u'b');
    Type(*window, "txtInfo_10", typed);
    EXPECT_EQ(TextOf(*window, "txtInfo_10"), typed.left(30));
    window->close();
    EXPECT_EQ(Saved().Manager.Trimmed(), "Jo B" + QString(26, u'b'));
}

TEST_F(HallWindow, AFileThatIsNoLongerAProfileLeavesTheProfileOpen) {
    const QString path = state.folders.HallPath();
    const QByteArray sound = BytesOf(path);
    QByteArray flipped = sound;
    // One flipped bit leaves the length right, so this case can be told only by the contents. The
    // other three, an empty file, a doubled one and one a byte short, have the wrong size.
    flipped[1] = static_cast<char>(flipped[1] ^ 0x80);
    for (const QByteArray& damaged : {flipped, QByteArray(), sound + sound, sound.left(RecordSize<HallRecord> - 1)}) {
        window.reset();
        WriteBytes(path, damaged);
        Open();

        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(AllOf(Mentions(QDir::toNativeSeparators(path)),
                                                           Mentions("no longer holds a hall profile"))));
        EXPECT_EQ(TextOf(*window, "txtInfo_0"), "The Corner Pocket");
        EXPECT_EQ(state.myhall.Signature, HallRecord::Initialised);
        // Opening must leave the bad file as it is. The close then writes the profile still held
        // in memory over it.
        EXPECT_EQ(BytesOf(path), damaged);
        window->close();
        EXPECT_EQ(Saved().HallName.Trimmed(), "The Corner Pocket");
    }
}

TEST_F(HallWindow, AmountsThatItsBoxesDontTakeComeIntoRangeAsItOpens) {
    window->close();
    const QString path = state.folders.HallPath();
    HallRecord damaged = Saved();
    damaged.PrizePercent = -5;
    // The second index runs 2 ahead of the grid's columns and row 2 holds the first places, so
    // this is first place in column 6, whose label lblCP_6 is checked below.
    damaged.dbltable(2, 8) = 1e308;
    damaged.DefaultRace[3] = 99;
    // Written straight to the file, because the window's boxes would not let these amounts
    // through.
    WriteBytes(path, EncodeRecord(damaged));
    Open();

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(AllOf(Mentions("are put right"), Mentions("LocHall-kept-1.hal"))));
    // The copy must match the damaged file byte for byte, not the profile after it was put right.
    EXPECT_EQ(BytesOf(state.folders.DataFolder + "LocHall-kept-1.hal"), EncodeRecord(damaged));
    EXPECT_EQ(TextOf(*window, "txtPerP"), "100.0");
    EXPECT_EQ(TextOf(*window, "txtOF_2"), "25");
    EXPECT_EQ(TextOf(*window, "lblCP_6"), "Space");
    // The table that lost its first place is unbalanced, and the profile is not saved so.
    EXPECT_THAT(RefusalOnClosing(), BeginsWith("There are errors in your double elimination payout distribution."));
}

TEST_F(HallWindow, AFileToldOfAtTheStartIsNotToldAgainWhenNoCopyOfItCanBeMade) {
    window.reset();
    const QString path = state.folders.HallPath();
    const QByteArray sound = BytesOf(path);
    HallRecord outOfRange = Saved();
    outOfRange.PrizePercent = -5;
    // NaN is neither below nor above any limit, so a range test made of plain comparisons can let
    // it through.
    outOfRange.dbltable(1, 8) = NAN;
    const struct {
        const char* What;
        QByteArray Bytes;
        const char* Told;
        double PrizePercent;
    } cases[] = {
        {"amounts out of range", EncodeRecord(outOfRange), "are put right", 100},
        {"one record and a line's end", sound + "\r\n", "does not hold a hall profile", 100},
    };
    for (const auto& [what, damaged, told, prizePercent] : cases) {
        // The previous round left the disk broken, so it is mended for the write. It is broken
        // again before OpenData, which then finds the damage but can't keep a copy.
        MendDisk();
        WriteBytes(path, damaged);
        BreakDisk();
        tournament::OpenData(state);
        // Only messages that name this file are counted; whatever else the start says on a broken
        // disk doesn't matter here.
        EXPECT_THAT(prompts.TakeTexts().filter(QDir::toNativeSeparators(path)),
                    ElementsAre(AllOf(Mentions(told), Mentions("can't be written"), Not(Mentions("no longer")))))
            << what;
        // Taken after the start has dealt with the file, this is what each later reading must come
        // back to.
        const HallRecord started = state.myhall;

        // Each opening of the window reads the file again, and drops an edit left unsaved, as the simulator's "No"
        // to keeping its races does.
        for (int opening = 1; opening <= 3; ++opening) {
            state.myhall.Manager = "Pat Lee";
            state.myhall.DefaultRace[3] = 11;
            if (opening == 3)
                state.LoadHall();
            else
                Open();
            EXPECT_THAT(prompts.TakeTexts(), IsEmpty()) << what;
            EXPECT_EQ(EncodeRecord(state.myhall), EncodeRecord(started)) << what;
            EXPECT_EQ(state.myhall.PrizePercent, prizePercent) << what;
            // The third opening calls LoadHall and makes no window, and the second has reset its
            // own, so the box is read in the first two only.
            if (window) {
                EXPECT_EQ(TextOf(*window, "txtInfo_10"), "") << what;
                window.reset();
            }
        }
        // With no copy to fall back on, the damaged file must not be overwritten.
        EXPECT_EQ(BytesOf(path), damaged) << what;
        EXPECT_THAT(QDir(state.folders.DataFolder).entryList({"LocHall-kept-*"}), IsEmpty()) << what;
    }

    // Other bytes are told of; a file that has held no profile in this run is not said to have lost one. The edit
    // goes all the same, and the profile as it was is what the next save writes.
    MendDisk();
    WriteBytes(path, "x");
    const HallRecord started = state.myhall;
    state.myhall.Manager = "Pat Lee";
    Open();
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(AllOf(Mentions("does not hold a hall profile"), Mentions("Nothing open is changed"))));
    EXPECT_EQ(state.myhall.Manager.Trimmed(), "");
    EXPECT_EQ(BytesOf(path), "x");
    window.reset();
    ASSERT_TRUE(state.SaveHall());
    EXPECT_EQ(BytesOf(path), EncodeRecord(started));
}

TEST(HallLogo, SitsAPixelRightOfTheMiddleOnTheMainWindowOnly) {
    // The frame is 260 by 60. A 200 by 40 picture is centred in it at (260 - 200) / 2 = 30 and (60
    // - 40) / 2 = 10, and the main window adds 1 to the 30. A picture of exactly the frame's size
    // still gets the extra pixel, while one too large either way fills the frame without it.
    const struct {
        QSize Picture;
        QRect InHallWindow;
        QRect OnMainWindow;
    } cases[] = {
        {{200, 40}, {30, 10, 200, 40}, {31, 10, 200, 40}},
        {{260, 60}, {0, 0, 260, 60}, {1, 0, 260, 60}},
        {{267, 33}, {0, 0, 260, 60}, {0, 0, 260, 60}},
        {{200, 67}, {0, 0, 260, 60}, {0, 0, 260, 60}},
    };
    for (const auto& [picture, inHallWindow, onMainWindow] : cases) {
        EXPECT_EQ(LogoPlace(picture), inHallWindow) << picture.width() << " x " << picture.height();
        EXPECT_EQ(MainLogoPlace(picture), onMainWindow) << picture.width() << " x " << picture.height();
    }
}

TEST_F(HallWindow, AnEditWhoseSaveFailedStaysInForceUntilAClosingSavesIt) {
    const QByteArray before = BytesOf(state.folders.HallPath());
    Type(*window, "txtInfo_10", "Pat Lee");
    BreakDisk();
    Click(*window, "cmdHallCancel");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Not able to save Hall")));
    // The window closes although the save failed, so from here the edit exists only in memory.
    EXPECT_FALSE(window->isVisible());

    // Neither the window's opening nor a reading that drops what is left unsaved, as the simulator's "No" to keeping
    // its races does, takes the old file in its place; an edit never given to a save still goes.
    Open();
    EXPECT_EQ(TextOf(*window, "txtInfo_10"), "Pat Lee");
    window.reset();
    state.myhall.Fax = "555-0100";
    state.LoadHall();
    EXPECT_EQ(state.myhall.Manager.Trimmed(), "Pat Lee");
    EXPECT_EQ(state.myhall.Fax.Trimmed(), "");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(BytesOf(state.folders.HallPath()), before);

    // Closed while the disk still takes nothing, the window says so again; once there is room, it saves.
    Open();
    Click(*window, "cmdHallCancel");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Not able to save Hall")));
    EXPECT_EQ(BytesOf(state.folders.HallPath()), before);
    // Nothing is typed after this. The close has to know by itself that the earlier edit is still
    // unsaved, and write it.
    MendDisk();
    Open();
    Click(*window, "cmdHallCancel");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(Saved().Manager.Trimmed(), "Pat Lee");
}

TEST_F(HallWindow, ASavedTournamentKeepsItsRacesAndItsFinal) {
    SetUpEvent();
    // Saving must come before the edits below: it is what parts this tournament from the profile's
    // defaults. The profile then takes 9 for race 6 while the tournament keeps its 5.
    SaveAs();
    Type(*window, "txtOF_5", "9");
    Click(*window, "Check3");
    CloseAndReopen();

    EXPECT_EQ(TextOf(*window, "txtOF_5"), "9");
    EXPECT_EQ(Tour().RaceTable[6], 5);
    EXPECT_FALSE(Tour().SingleFinal);
}

TEST_F(HallWindow, LongAndTypedRegionsComeBack) {
    Type(*window, "cmbState", "Guam");
    CloseAndReopen();
    EXPECT_EQ(TextOf(*window, "cmbState"), "Guam");

    // The new country has no region chosen yet, and closing is refused until a province is picked.
    Choose(*window, "cmbCountry", "Canada");
    EXPECT_THAT(RefusalOnClosing(), BeginsWith("You must complete the minimum"));
    Choose(*window, "cmbProvince", "Newfoundland");
    CloseAndReopen();
    // The full name must survive the trip through the file and back.
    EXPECT_EQ(TextOf(*window, "cmbProvince"), "Newfoundland and Labrador");

    // For a country without a list of regions, the region is typed into txtInfo_3 instead.
    Choose(*window, "cmbCountry", "Virgin Islands (British)");
    Type(*window, "txtInfo_3", "Tortola");
    CloseAndReopen();
    EXPECT_EQ(TextOf(*window, "cmbCountry"), "Virgin Islands (British)");
    EXPECT_EQ(TextOf(*window, "txtInfo_3"), "Tortola");
}

TEST_F(HallWindow, RegionsCanBeTypedIntoTheirLists) {
    Choose(*window, "cmbState", " Select State");
    // In an editable combo box the line edit inside it takes the mouse, so the click goes to that
    // child.
    QTest::mouseClick(Find(*window, "cmbState").findChild<QLineEdit*>(), Qt::LeftButton);
    QTest::keyClicks(&Find(*window, "cmbState"), "Ohio");
    EXPECT_EQ(TextOf(*window, "cmbState"), "Ohio");

    QTest::keyClicks(&Find(*window, "cmbCountry"), "United Kingdom");
    // A list of completions opened by the typing would show up here as a popup, and would take the
    // keys that follow.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(TextOf(*window, "cmbCountry"), "United Kingdom");
}

TEST_F(HallWindow, ARegionThatTheFileCantHoldIsRefusedWhereItIsTyped) {
    const auto typeInto = [this](QWidget& box) {
        QTest::keyClicks(&box, "Lodz");
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, "\u0141");
        QApplication::sendEvent(&box, &key);
        // Runs whatever the key has queued, so that a message shown a moment later is there to be
        // read.
        QApplication::processEvents();
        EXPECT_EQ(LastMessage(), "The character \u0141 can't be stored; please use another.");
    };
    Choose(*window, "cmbState", " Select State");
    QTest::mouseClick(Find(*window, "cmbState").findChild<QLineEdit*>(), Qt::LeftButton);
    typeInto(Find(*window, "cmbState"));
    // Only the refused letter is missing; what was typed before it stays in the box.
    EXPECT_EQ(TextOf(*window, "cmbState"), "Lodz");

    QTest::keyClicks(&Find(*window, "cmbCountry"), "Poland");
    ASSERT_TRUE(Find(*window, "txtInfo_3").isVisible());
    QTest::mouseClick(&Find(*window, "txtInfo_3"), Qt::LeftButton);
    typeInto(Find(*window, "txtInfo_3"));
    EXPECT_EQ(TextOf(*window, "txtInfo_3"), "Lodz");
}

TEST_F(HallWindow, RegistrationNeedsAnAddressAndTheAddressCanBeRemoved) {
    Click(*window, "Check2");
    EXPECT_THAT(LastMessage(), Mentions("prior to setting this option"));
    Type(*window, "txtInfo_8", "desk@example.com");
    Click(*window, "Check2");
    CloseAndReopen();

    // The message warns but doesn't hold the window open: the close goes through, and the file
    // ends up with neither the address nor the option.
    Enter(*window, "txtInfo_8", "");
    EXPECT_THAT(LastMessage(), Mentions("in order to accept email registration"));
    CloseAndReopen();
    EXPECT_TRUE(Saved().Email.IsBlank());
    EXPECT_EQ(Saved().EmailRegistration, 0);
}

TEST_F(HallWindow, RefusalsComeInOrderAndLeaveTheFileAlone) {
    const QByteArray before = BytesOf(state.folders.HallPath());
    // Rows from 11 on belong to the single elimination table, those from 1 to the double one.
    state.myhall.dbltable(12, 2) = 99; // the single table, which has not been shown
    TypeInCell({0, 0}, "90");
    Type(*window, "txtInfo_2", "");
    Enter(*window, "txtInfo_8", "no address");

    // Four faults are present at once: the address, the missing city and both payout tables. Each
    // closing names the first that is left, so mending them one by one shows the order of the
    // checks.
    EXPECT_THAT(RefusalOnClosing(), BeginsWith("The email address as entered"));
    Type(*window, "txtInfo_8", "");
    EXPECT_THAT(RefusalOnClosing(), BeginsWith("You must complete the minimum"));
    Type(*window, "txtInfo_2", "Austin");
    EXPECT_THAT(RefusalOnClosing(), BeginsWith("There are errors in your single"));
    // The single table is brought up first so that Command5 resets that one. The double table
    // keeps its wrong 90 for the last refusal.
    Click(*window, "optSinDbl_0");
    prompts.WillAnswer(Answer::Yes);
    Click(*window, "Command5");
    EXPECT_THAT(RefusalOnClosing(), BeginsWith("There are errors in your double"));
    EXPECT_EQ(BytesOf(state.folders.HallPath()), before);
}

TEST_F(HallWindow, ExitingSavesTheTournamentFirstAndStaysIfThatFails) {
    Type(*window, "txtInfo_0", "");
    for (const bool saves : {false, true}) {
        // Succeeds only if the profile has its name back by the time it is called, which shows
        // that the blank name typed above is dropped before the tournament is saved.
        saveBeforeExit = [&] { return HasIdentity(state.myhall) && saves; };
        // Two questions come up during the click and take these answers in turn.
        prompts.WillAnswer({Answer::Cancel, Answer::Yes});
        Click(*window, "cmdHallCancel");
        EXPECT_EQ(window->EndsProgram(), saves);
        EXPECT_EQ(window->isVisible(), !saves);
    }
    EXPECT_TRUE(HasIdentity(Saved()));
}

TEST_F(HallWindow, PublishingClaimsOnlyASaveThatHappened) {
    Click(*window, "cmdUpHall");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(Mentions("has been saved")));
    BreakDisk();
    Click(*window, "cmdUpHall");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(Mentions("has been saved"))) << "the file already holds it";
    // A changed profile needs a real write, and on the broken disk that fails.
    Type(*window, "txtInfo_10", "Pat Lee");
    Click(*window, "cmdUpHall");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Not able to save Hall")));
}

TEST_F(HallWindow, TheOpenCellCommitsHoweverItIsLeft) {
    TypeInCell({1, 0}, "60");
    // Down commits the 60 and opens the cell below. With the 30 already in second place the column
    // makes 90.0%; the 40 typed over that 30 brings it to 100.0% once a click elsewhere commits
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(TextOf(*window, "lblCP_1"), "90.0%");
    QTest::keyClicks(QApplication::focusWidget(), "40");
    TypeInCell({0, PayoutCell::BoundRow}, "13");
    EXPECT_EQ(TextOf(*window, "lblCP_1"), "100.0%");
    // Escape drops the 13 typed as a bound, where leaving the cell in another way would have kept
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(Find(*window, "Label6").isVisible());

    TypeInCell({0, PayoutCell::BoundRow}, "6");
    Click(*window, "optSinDbl_0");
    EXPECT_EQ(state.myhall.dbltable(1, 2), 6);
    // The 6 belongs to the double table, which was up when it was typed. The click that commits it
    // also brings up the single table, whose own bound must stay at 4.
    EXPECT_EQ(state.myhall.dbltable(11, 2), 4);
    // With the single table up, none of these four cells may open a box, not even the one at
    // column -1, to the left of the grid.
    for (const PayoutCell closed : {PayoutCell{4, PayoutCell::BoundRow}, {5, 0}, {-1, 0}, {0, 5}})
        ClickCell(closed);
    EXPECT_FALSE(Find(*window, "txtTop").isVisible() || Find(*window, "txtPlay").isVisible());
}

// The box that opens on a payout cell comes with its text selected; a click in it then places the cursor, as in a box
// that has no click of its own.
TEST_F(HallWindow, AClickInAnOpenCellPlacesTheCursor) {
    // One cell of each kind, since bounds and percentages have separate boxes.
    for (const PayoutCell cell : {PayoutCell{0, PayoutCell::BoundRow}, {0, 0}}) {
        SCOPED_TRACE(cell.Row);
        ClickCell(cell);
        auto& box = Find<QLineEdit>(*window, cell.IsBound() ? "txtPlay" : "txtTop");
        ASSERT_TRUE(box.hasFocus());
        ASSERT_EQ(box.selectedText(), box.text());

        Click(box);

        EXPECT_FALSE(box.hasSelectedText()) << box.selectedText().toStdString();
        // Closes the box, so that the next cell starts with none open.
        QTest::keyClick(&box, Qt::Key_Escape);
    }
}

TEST_F(HallWindow, OnlyABalancedTableIsSimulated) {
    Click(*window, "Command3");
    Enter(*window, "txtAD", "50");
    EXPECT_EQ(TextOf(*window, "lblEx"), "32 players X 25.00 fee, with 100.00% to purse, + 50.00 added.");
    // While the simulation is up, the grid must not take input.
    ClickCell({0, 0});
    EXPECT_FALSE(Find(*window, "txtTop").isVisible());

    // This click leaves the simulation, so that the grid can be edited again. The 90 then
    // unbalances the first column, and the next click is refused.
    Click(*window, "Command3");
    TypeInCell({0, 0}, "90");
    prompts.WillAnswer(Answer::Ok);
    Click(*window, "Command3");
    EXPECT_EQ(LastMessage(), "There are errors in your double elimination, cannot simulate payout.");
    EXPECT_FALSE(Find(*window, "fraSim").isVisible());
}

TEST_F(HallWindow, EnterIsStricterWithThePrizePercentageThanLeaving) {
    Enter(*window, "txtPerP", "0");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(Mentions("between 1 and 100")));
    Enter(*window, "txtPerP", "33.33");
    EXPECT_EQ(state.myhall.PrizePercent, 33.3);
    // Type only leaves the box, and then the 0 that Enter refused above is kept and shown as 00.0.
    Type(*window, "txtPerP", "0");
    CloseAndReopen();
    EXPECT_EQ(TextOf(*window, "txtPerP"), "00.0");
}

TEST_F(HallWindow, ALogoIsSavedAtOnceAndABadOneChangesNothing) {
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAAAAACwAAAAAAQABAAACAkQBADs=");
    WriteBytes(DataPath("dot.gif"), gif);
    for (const QString& path : {Picture("wide.jpg", {400, 40}), DataPath("dot.gif"), Picture("logo.bmp", {200, 40})}) {
        ChooseLogo(path);
        // Checked with the window still open, since a logo doesn't wait for the close to be saved.
        EXPECT_EQ(Saved().LogoPath.Trimmed(), path);
        EXPECT_FALSE(LoadHallLogo(Saved()).isNull());
    }
    // One message for three pictures: at 400 pixels the first is wider than the 260 of the frame.
    // It is saved all the same.
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("This logo exceeds")));

    WriteBytes(DataPath("broken.jpg"), "no picture");
    // The first file is no picture at all. The second is a sound one whose name alone has 104
    // characters. Both get the same message, and the last logo that was accepted stays.
    for (const QString& path : {DataPath("broken.jpg"), Picture(QString(100, u'x') + ".bmp", {10, 10})}) {
        ChooseLogo(path);
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Error loading your image.")));
        EXPECT_EQ(state.myhall.LogoPath.Trimmed(), DataPath("logo.bmp"));
    }

    // The file is emptied while the profile still names it, so the trouble shows only when the
    // window opens again.
    WriteBytes(DataPath("logo.bmp"), "");
    Open();
    EXPECT_THAT(LastMessage(), BeginsWith("Error loading your Logo"));
    Click(*window, "Command1");
    EXPECT_TRUE(Saved().LogoPath.IsBlank());
}

TEST_F(HallWindow, APipeForALogoIsRefusedAtOnce) {
    ChooseLogo(Picture("logo.bmp", {200, 40}));
    // Reading from a pipe can wait for a writer that never comes, so the loader has to turn it
    // away without trying.
    const Pipe pipe(DataPath("pipe.jpg"));
    QElapsedTimer answered;
    answered.start();

    ChooseLogo(DataPath("pipe.jpg"));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Error loading your image.")));
    EXPECT_EQ(state.myhall.LogoPath.Trimmed(), DataPath("logo.bmp"));

    // Set directly, because the window has just refused this path. It stands for a profile that
    // already names a pipe.
    state.myhall.LogoPath = DataPath("pipe.jpg");
    ASSERT_TRUE(state.SaveHall());
    Open();
    EXPECT_THAT(LastMessage(), BeginsWith("Error loading your Logo"));
    EXPECT_TRUE(LoadHallLogo(state.myhall).isNull());
    // The limit covers all three meetings with the pipe together: choosing it, opening the window
    // and loading the logo. A single wait would break it.
    EXPECT_LT(answered.elapsed(), PipePatience.count() / 2);
}

TEST_F(HallWindow, LinksOpenOnlyWebAddresses) {
    // A refused address is named as it was typed, even one that is no address at all.
    for (const char* site : {"file:///bin/sh", "/bin/sh", "www.my hall.com", "www.example.com"}) {
        Type(*window, "txtInfo_11", site);
        Click(*window, "imaLink_0");
    }
    // Nothing has been published yet, so this asks for an upload and opens no page.
    Click(*window, "WebLink");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("This address was refused:\n\nfile:///bin/sh\n\n"),
                                                 BeginsWith("This address was refused:\n\n/bin/sh\n\n"),
                                                 BeginsWith("This address was refused:\n\nwww.my hall.com\n\n"),
                                                 BeginsWith("You must upload")));

    state.myhall.Published = true;
    state.myhall.WebBaseUrl = "https://example.com/";
    // The ampersand must go out as %26, or the rest of the name would be read as a second
    // parameter.
    state.myhall.WebUser = "cue&ball";
    Click(*window, "WebLink");
    EXPECT_THAT(shell.Opened, ElementsAre("http://www.example.com", "https://example.com/index.php?phall=cue%26ball"));
    EXPECT_THAT(prompts.Shown, IsEmpty());

    // When no page can be opened, the message has to carry the complete address, so that it can be
    // entered by hand.
    shell.Fails = true;
    Click(*window, "imaLink_0");
    Click(*window, "WebLink");
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("Not able to open the web page\n\nhttp://www.example.com\n\nPlease open it in your web "
                            "browser.",
                            "Not able to open the web page\n\nhttps://example.com/index.php?phall=cue%26ball\n\nPlease "
                            "open it in your web browser."));
}

} // namespace
} // namespace hall
