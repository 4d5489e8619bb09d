/*
 * Works the set-up window with clicks and keys and checks the places where an entry ends up: the
 * controls, the tournament record and its file. The fixture shares one state between window and
 * test, so a case can read what a control stored, or write the record itself and emit TourChanged
 * when the window has to follow. Questions, file names and web pages go to the prompts and shell
 * of the TestHall, which record what they were given. Answers must be queued before the step that
 * asks for them.
 */
#include "setup/summary.h"
#include "setup/ui/setup_window.h"
#include "support/gestures.h"
#include "support/test_hall.h"
#include "support/timers.h"
#include "tournament/loading.h"
#include "tournament/saving.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace setup {
namespace {

struct SetupWindow : testing::Test, TestHall {
    // Shown before each case starts, because the cases test visibility and focus, which a hidden
    // window can't have.
    SetupWindow() { ShowWindow(window); }

    bool IsShown(const QString& name) const { return Find(window, name).isVisible(); }
    bool IsChecked(const QString& name) const { return Find<QAbstractButton>(window, name).isChecked(); }

    QStringList TextsOf(const QStringList& names) const {
        QStringList texts;
        for (const QString& name : names)
            texts << TextOf(window, name);
        return texts;
    }

    // Built afresh from the records at each call, so it tells what was stored and not what the
    // controls show.
    QStringList Card() const {
        QStringList texts;
        for (const CardLine& line : SummaryLines(state.myhall, state.mytour))
            texts << line.Text;
        return texts;
    }

    // A member is built after the bases and destroyed before them, so the state of the TestHall
    // outlives the window that refers to it.
    frmTour window{state, nullptr};
};

TEST_F(SetupWindow, IsFilledInLockedSavedAndReopenedUnchanged) {
    Choose(window, "cmbDay", "13");
    Choose(window, "cmbMonth", "March");
    Choose(window, "cmbYear", "2010");
    Choose(window, "cmbTime", "08:00 PM");
    Type(window, "txtTime", " Doors open at seven ");
    Click(window, "optType_3");
    Click(window, "optSD_1");
    Click(window, "OptHCP_1");
    Click(window, "optCalc_0");
    Click(window, "optBreak_1");
    Type(window, "txtFee", "20");
    QTest::keyClick(&Find(window, "txtFee"), Qt::Key_Tab);
    EXPECT_TRUE(Find(window, "txtGreen").hasFocus());
    Type(window, "txtGreen", "5");
    Type(window, "txtPro", "10");
    // Brings up the list of pro-fee levels, which is hidden behind this label until then.
    Click(window, "Label1_7");
    Choose(window, "cmbTlevel", "A++");
    Enter(window, "txtOF_5", "9");
    Click(window, "chkWho_0");
    Click(window, "chkWho_3");
    Enter(window, "txtPprize", "62.5");
    Type(window, "txtAdded", "50");

    // The tournament has no file yet, so trying to lock first asks for a name and saves. Only then
    // are the two answers left out above reported, and the keyboard goes to the box of the first.
    prompts.WillChoose(DataPath("spring.tor"));
    Click(window, "Label9");
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(BeginsWith("Please save"),
                            Mentions("...\n\n- Game type (Sect. 2-)\n- Maximum entries (Sect. 6-)\n\nHit")));
    EXPECT_FALSE(IsChecked("chkLock"));
    EXPECT_TRUE(Find(window, "txtOther").hasFocus());

    Type(window, "txtOther", "Snooker");
    Choose(window, "cmbEntry", "16");
    Click(window, "chkLock");
    EXPECT_TRUE(IsShown("picLock"));
    EXPECT_FALSE(IsShown("Frame11") || IsShown("picInstruction"));
    EXPECT_EQ(window.windowTitle(), "Kordavex / Tournament Spring / Double elimination / Setup");
    ASSERT_TRUE(window.close());

    // Opening settles one thing: a handicap table that was never selected becomes "no table". That is no change of
    // the operator's, so closing the set-up again writes nothing.
    const QByteArray saved = BytesOf(state.TourPath);
    // Clears the state first, so that the values checked below can only have come from the file.
    tournament::LoadTour(state);
    tournament::OpenTour(state, DataPath("spring.tor"));
    ShowWindow(window);
    EXPECT_EQ(Tour().RaceTable[6], 9);
    EXPECT_THAT(Card().mid(3, 11),
                ElementsAre("Spring Tour", "Doors open at seven", "Open to Men / Amateur",
                            "Draw time: 13 March 2010 at 08:00 PM sharp.",
                            "Format: Snooker / Double elimination / No handicap",
                            "Fee: 20.00 (\"A++\" add 10.00) - Green fee:5.00",
                            "62.5% of entry fee to prizes + 50.00 added!", "BreakPool contest N/A",
                            "Calcutta auction: YES.", "Register early !", "Entries limited to 16 players"));
    ASSERT_TRUE(window.close());
    EXPECT_EQ(Tour().HandicapTable, NoHandicapTable);
    EXPECT_EQ(BytesOf(state.TourPath), saved);
}

TEST_F(SetupWindow, PayoutTableFollowsFeesAndRegistrations) {
    Click(window, "optSD_1");
    Enter(window, "txtFee", "15");
    Enter(window, "txtPro", "10");
    Enter(window, "txtPprize", "75");
    Enter(window, "txtAdded", "50");
    Register(13);
    for (const int id : {4, 9})
        state.ChangePlayer(id, [](PlayerRecord& player) { player.Level = "10"; });

    // 13 entries at 15 and two pro fees of 10 make 215. Of that, 75% is 161.25, and with 50 added
    // the purse is 211.25, shown as 211. The four prizes add up to exactly that: 126 + 53 + 21 +
    // 11.
    EXPECT_THAT(
        TextsOf({"lblTtlReg", "txtPurse", "txtDcent_0", "txtDcent_1", "txtDcent_2", "txtDcent_3", "txtDcent_4"}),
        ElementsAre("215.00", "211.00", "126.00", "53.00", "21.00", "11.00", "N/A"));

    // The added money now equals the registrations, 215, and its box is disabled so that nothing
    // can be typed over the derived amount.
    Click(window, "chkBar");
    EXPECT_THAT(TextsOf({"txtAdded", "txtPurse"}), ElementsAre("215.00", "322.00"));
    EXPECT_FALSE(Find(window, "txtAdded").isEnabled());

    Click(window, "optSD_0");
    EXPECT_FALSE(IsShown("optDP_5") || IsShown("lblNoPrize"));
}

// Enter in the entry fee hands the keyboard to the green fee; a click there selects it all the same, and the fee typed
// next replaces it.
TEST_F(SetupWindow, AClickInTheFeeThatEnterMovedToSelectsItWhole) {
    Enter(window, "txtFee", "20");
    auto& green = Find(window, "txtGreen");
    ASSERT_TRUE(green.hasFocus());

    // The box has the keyboard already, so no change of focus can do the selecting here. A mouse
    // press in a line edit drops the selection and places the cursor, so the box has to select
    // again after it; otherwise the 5 would be put into the old text.
    Click(green);
    QTest::keyClick(&green, Qt::Key_5);
    QTest::keyClick(&green, Qt::Key_Return);

    EXPECT_EQ(TextOf(window, "txtGreen"), "5.00");
    EXPECT_EQ(Tour().GreenFee, 5);
}

// However the operator leaves the entry fee for another control of the window, the keyboard goes on to the green fee
// once there is one; another window only borrows the keyboard, and a control that the program gives it keeps it.
TEST_F(SetupWindow, LeavingTheEntryFeeHandsTheKeyboardToTheGreenFee) {
    auto& fee = Find(window, "txtFee");
    // Stands for another window of the desktop; it has no part in the set-up.
    QWidget other;
    const auto enter = [&] { QTest::keyClick(&fee, Qt::Key_Return); };
    // The press itself hands over the keyboard, as on the desktop.
    const auto clickOn = [&](const QString& name) { QTest::mouseClick(&Find(window, name), Qt::LeftButton); };
    const auto clickPrize = [&] { clickOn("txtPprize"); };
    // The rows run in order on one window, so each starts from the fee that the row before it
    // stored. The row marked unchanged depends on this, as it types the 25 that is stored already.
    const struct {
        const char* Typed;
        const char* Leaving;
        std::function<void()> Leave;
        // -1 means that no fee was ever entered. A fee of 0 is a real one: it is stored, shown as
        // 0.00 and hands the keyboard on.
        double Stored;
        const char* Shown;
        const char* Focus;
    } cases[]{
        {"", "by Enter, before there is a fee", enter, -1, "", "txtFee"},
        {"", "for the prize, before there is a fee", clickPrize, -1, "", "txtPprize"},
        {"0", "for the prize", clickPrize, 0, "0.00", "txtGreen"},
        {"20", "by Tab", [&] { QTest::keyClick(&fee, Qt::Key_Tab); }, 20, "20.00", "txtGreen"},
        {"25", "by Enter", enter, 25, "25.00", "txtGreen"},
        {"25", "unchanged, for a race", [&] { clickOn("txtOF_0"); }, 25, "25.00", "txtGreen"},
        {"25", "for the pro-fee levels, which the program hands the keyboard", [&] { Click(window, "Label1_7"); }, 25,
         "25.00", "cmbTlevel"},
        {"30", "for another window",
         [&] {
             // Going to another window and back must not finish the entry: the box still shows the
             // 30 as typed, the record keeps 25 and the fee has the keyboard again.
             ShowWindow(other);
             ShowWindow(window);
         },
         25, "30", "txtFee"},
    };
    for (const auto& [typed, leaving, leave, stored, shown, focus] : cases) {
        SCOPED_TRACE(leaving);
        Type(window, "txtFee", typed);

        leave();

        EXPECT_EQ(Tour().EntryFee, stored);
        EXPECT_EQ(TextOf(window, "txtFee"), shown);
        // Stops the case when nothing has the focus, since the next line follows the pointer.
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), focus);
    }
}

// The boxes that select on a click only keep the cursor where Tab finds it; the others are selected. A click selects
// each of them whole.
TEST_F(SetupWindow, OnlyTheBoxesThatSelectAsTheFocusComesAreSelectedByTab) {
    // The green fee is disabled until there is an entry fee, and an empty box couldn't show
    // whether it was selected.
    Enter(window, "txtFee", "20");
    Click(window, "optBreak_0");
    Enter(window, "Text1", "3");
    Enter(window, "txtAdded", "50");
    const std::pair<QString, bool> boxes[]{{"txtFee", false},  {"txtAdded", false}, {"Text1", false},
                                           {"txtGreen", true}, {"txtPprize", true}, {"txtBreakCost", true}};
    for (const auto& [name, selectsOnFocus] : boxes) {
        SCOPED_TRACE(name.toStdString());
        auto& box = Find<QLineEdit>(window, name);
        // Takes the focus away from the box tested before, so that each box receives it anew, and
        // the cursor set at the start leaves no old selection to be mistaken for a new one.
        window.setFocus();
        box.setCursorPosition(0);

        box.setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box.selectedText(), selectsOnFocus ? box.text() : "");
        Click(box);
        EXPECT_EQ(box.selectedText(), box.text());
    }
}

TEST_F(SetupWindow, RefusedEntriesAreToldOnce) {
    // An empty entry fee means no fee at all, so the green fee can't be reached.
    Enter(window, "txtFee", "");
    EXPECT_FALSE(Find(window, "txtGreen").isEnabled());

    // The x is dropped with a message and the comma is taken as the decimal point, which leaves
    // 12.50.
    Enter(window, "txtFee", "1x2,5");
    Enter(window, "txtGreen", "9999.01");
    // A second decimal is no error: 55.25 becomes 55.2 without a message. 100.1 is out of range,
    // so it is refused with one and the box goes back to 55.2.
    Enter(window, "txtPprize", "55.25");
    Enter(window, "txtPprize", "100.1");
    // Leaving the last box must not repeat its message; the exact list of three below would show a
    // fourth.
    Click(window, "txtTime");

    EXPECT_THAT(TextsOf({"txtFee", "txtGreen", "txtPprize"}), ElementsAre("12.50", "9999.00", "55.2"));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Only Digits"), "Green fee cannot exceed $10000.00",
                                                 Mentions("between 0 and 100")));
}

// A plain TEST, because a fixture would build its window before the body could set the locale. It
// needs a suite name of its own, since GoogleTest doesn't allow TEST and TEST_F to share one.
TEST(SetupWindowLocale, MoneyIsTypedAndShownWithAComma) {
    // Declared first, so that it is there before the window is built and until after the window is
    // gone.
    const CommaLocale comma;
    TestHall hall;
    frmTour window(hall.state, nullptr);
    ShowWindow(window);

    // A point is accepted as well as a comma, but the amount is shown with a comma either way.
    Enter(window, "txtFee", "12.5");
    Enter(window, "txtAdded", "7,25");

    EXPECT_EQ(hall.Tour().EntryFee, 12.5);
    EXPECT_EQ(TextOf(window, "txtFee"), "12,50");
    EXPECT_EQ(TextOf(window, "txtPurse"), "7,25");
}

TEST_F(SetupWindow, RefusedControlsGoBack) {
    SetUpEvent();
    Register(4);
    prompts.WillAnswer(Answer::No);

    Enter(window, "txtFee", "25");
    Click(window, "chkWho_0");
    Click(window, "chkSwitch_3");
    // Four players are registered, so a limit of 3 can't be taken and the list returns to 04.
    // Since none of these changes goes through, the reminder stays hidden too.
    Choose(window, "cmbEntry", "03");

    EXPECT_THAT(TextsOf({"txtFee", "cmbEntry"}), ElementsAre("10.00", "04"));
    EXPECT_TRUE(IsChecked("chkWho_0"));
    EXPECT_FALSE(IsChecked("chkSwitch_3") || IsShown("PicAdvise"));
}

TEST_F(SetupWindow, ProFeeLevelsStayOpenUntilTheFocusGoesToAnotherControl) {
    Click(window, "Label1_7");
    auto& levels = Find<QComboBox>(window, "cmbTlevel");
    levels.showPopup();
    // A desktop's window system takes the focus from the list twice as its pop-up opens.
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::OtherFocusReason}) {
        // Sent straight to the list, the event is handled at once while the window's real focus
        // stays where it is. That is how the pop-up looks to the list, which must neither hide nor
        // pass the keyboard on to cmbMin.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(&levels, &out);
    }
    EXPECT_TRUE(levels.isVisible());
    EXPECT_FALSE(Find(window, "cmbMin").hasFocus());

    levels.hidePopup();
    EXPECT_TRUE(levels.isVisible());
    // Only a real move to another control closes the list and brings its label back.
    Click(window, "txtFee");
    EXPECT_FALSE(levels.isVisible());
    EXPECT_TRUE(IsShown("Label1_7"));
}

TEST_F(SetupWindow, TextThatTheFileCantHoldIsRefusedWhereItIsTyped) {
    const auto typeOutsideCodePage = [this](const QString& name) {
        // QTest's key functions turn each character into Latin-1, which has no Ł, so the key press
        // is built by hand.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, "Ł");
        QApplication::sendEvent(&Find(window, name), &key);
        // Runs whatever the key press queued before the next step looks at the box.
        QApplication::processEvents();
    };
    Type(window, "txtTime", "Doors at seven");
    typeOutsideCodePage("txtTime");
    Click(window, "lblComment_1");
    Type(window, "txtPublic", "No jeans");
    typeOutsideCodePage("txtPublic");
    Click(window, "txtFee");

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("The character Ł can't be stored; please use another.",
                                                 "The character Ł can't be stored; please use another."));
    EXPECT_EQ(TextOf(window, "txtTime"), "Doors at seven");
    // Trimmed, because the record keeps the note in a field of fixed size; the refused character
    // must not have reached it either.
    EXPECT_EQ(Tour().DrawNote.Trimmed(), "Doors at seven");
    EXPECT_EQ(TextOf(window, "txtPublic"), "No jeans");
    EXPECT_EQ(Tour().PublicNote.Trimmed(), "No jeans");
}

// Closing the set-up saves the tournament: where its file holds it already, nothing is written, or told as failed,
// whether or not the file can be written.
TEST_F(SetupWindow, ClosesOverAFileThatCantBeWrittenWithoutAWordWhereNothingChanged) {
    Register({"Ann", "Bob"});
    Tour().State = TournamentState::InProgress;
    const QString path = SaveAs();
    const QByteArray saved = BytesOf(path);
    tournament::LoadTour(state);
    // The disk fails only once the file is written, and opening still works because it reads. The
    // bytes taken above show later that the file was left alone.
    BreakDisk();
    ASSERT_EQ(tournament::OpenTour(state, path), tournament::Opening::Opened);
    // Drops whatever the opening reported, so that the checks below see only what closing the
    // window says.
    prompts.TakeTexts();

    ShowWindow(window);
    ASSERT_TRUE(window.close());
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    ShowWindow(window);
    // Changes the record behind the window's back, which gives closing something to write. The
    // failure is told once, the window closes all the same and the file keeps its old bytes.
    Tour().PublicNote = "Doors open at seven";
    ASSERT_TRUE(window.close());
    MendDisk();

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Not able to save Tournament")));
    EXPECT_EQ(BytesOf(path), saved);
}

TEST_F(SetupWindow, ClosedTournamentKeepsItsPayout) {
    Tour().Closed = true;

    Click(window, "txtAdded");
    // Lets anything the click queued run first, so that the focus is judged after the refusal has
    // taken effect.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Find(window, "txtAdded").hasFocus());
    Click(window, "chkBar");

    EXPECT_FALSE(IsChecked("chkBar"));
    // Two refusals, one for the click in the amount and one for the tick, each with its own
    // message.
    EXPECT_THAT(prompts.TakeTexts(), AllOf(SizeIs(2), Each(FinishesWith("No modification allowed to Payout."))));
}

TEST_F(SetupWindow, ChangesBringAReminderOncePlayersAreRegistered) {
    Click(window, "optType_0");
    EXPECT_FALSE(IsShown("PicAdvise"));

    Register(1);
    Click(window, "optType_2");
    EXPECT_TRUE(IsShown("PicAdvise"));
    // Fires the timer by hand, so the case doesn't wait for the reminder to run out.
    Tick(window, "Timer6");
    EXPECT_FALSE(IsShown("PicAdvise"));

    // Once play has begun the hidden-again reminder is not enough: a change of the prize share
    // brings a message that has to be answered.
    Tour().State = TournamentState::InProgress;
    Enter(window, "txtPprize", "80");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(Mentions("is a bad idea")));
}

TEST_F(SetupWindow, CardMovesTheSwitchOfALockedMixedKnockOut) {
    SetUpEvent(EliminationFormat::Mixed);
    Register(8);
    // Locking a tournament without a file asks for a name first, so it gets one here.
    SaveAs();
    Click(window, "chkLock");
    EXPECT_THAT(LastMessage(), BeginsWith("You selected mixed-knockout"));
    EXPECT_FALSE(Find(window, "chkSwitch1_1").isEnabled());

    // The lock disables chkSwitch1_1 but leaves chkSwitch1_2 working. What is ticked there has to
    // reach the card at once and the set-up's own boxes, chkSwitch_2 and chkSwitch_3, after
    // unlocking.
    Click(window, "chkSwitch1_2");
    EXPECT_THAT(Card(), Contains(Mentions("Mixed Knockout")));

    Click(window, "chkLock");
    EXPECT_TRUE(IsChecked("chkSwitch_2") && IsChecked("chkSwitch_3"));
}

TEST_F(SetupWindow, NotesAreCutToTheirFields) {
    Enter(window, "txtRule_2", QString(55, u'h'));
    Click(window, "lblComment_1");
    // The count leaves out blanks at the end: the ten characters typed count as 8. They still take
    // up room, so of the 250 typed next only 240 fit.
    Enter(window, "txtPublic", "No jeans  ");
    EXPECT_EQ(TextOf(window, "lblCountChar"), "(8 / 250 chars.)");
    QTest::keyClicks(&Find(window, "txtPublic"), QString(250, u'f'));

    EXPECT_EQ(TextOf(window, "txtRule_2"), QString(40, u'h'));
    EXPECT_EQ(TextOf(window, "txtPublic"), "No jeans  " + QString(240, u'f'));
    EXPECT_EQ(Tour().PublicNote.Raw(), TextOf(window, "txtPublic"));

    // A new tournament has no footnote, so the box must be hidden as well as emptied, or the old
    // text would come back with it.
    tournament::LoadTour(state);
    EXPECT_FALSE(IsShown("txtPublic"));
    EXPECT_EQ(TextOf(window, "txtPublic"), "");
}

TEST_F(SetupWindow, AFootnoteShowsWhatItKeepsThroughUndoAndRedo) {
    Click(window, "lblComment_1");
    QWidget& footnote = Find(window, "txtPublic");
    footnote.setFocus();
    // Ten characters 40 times over are 400, of which the field keeps 250, or 25 repeats. Pasting
    // and cutting must count as one step: the first undo below has to empty the box, not bring
    // back the uncut text.
    QApplication::clipboard()->setText(QString("Jeans-free").repeated(40));
    QTest::keyClick(&footnote, Qt::Key_V, Qt::ControlModifier);
    const QString kept = QString("Jeans-free").repeated(25);

    // Undone twice then redone, the box holds nothing, nothing again, then all that the field keeps.
    for (const auto& [key, shown] : {std::pair{Qt::Key_Z, QString()}, {Qt::Key_Z, QString()}, {Qt::Key_Y, kept}}) {
        QTest::keyClick(&footnote, key, Qt::ControlModifier);
        EXPECT_EQ(TextOf(window, "txtPublic"), shown);
        EXPECT_EQ(Tour().PublicNote.Trimmed(), shown);
        EXPECT_EQ(TextOf(window, "lblCountChar"), QString("(%1 / 250 chars.)").arg(shown.size()));
    }
}

TEST_F(SetupWindow, WebStatusAndLinkFollowTheTournament) {
    // A field filled with null characters counts as having no link, even though its length is not
    // zero.
    Tour().WebLink = QString(Tour().WebLink.Capacity, QChar::Null);
    tournament::OpenTour(state, SaveAs());
    Click(window, "lblWebLink");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("You must upload")));
    EXPECT_FALSE(Find(window, "optWS_1").isEnabled() || Find(window, "optWS_2").isEnabled());

    Tour().WebLink = "www.example.com/webtour.php?tourid=ABC12345";
    Tour().WebStatus = 1;
    Tour().WebPublishDate = "03-13-2010 19:30";
    // The record was written directly, so the window learns of the link and the status only
    // through this signal.
    emit state.TourChanged();
    Click(window, "optWS_2");
    Click(window, "lblWebLink");
    EXPECT_EQ(window.WebStatus(), WebStatusCode::Cancelled);
    EXPECT_THAT(shell.Opened, ElementsAre("http://www.example.com/webtour.php?tourid=ABC12345"));
    EXPECT_THAT(prompts.Shown, IsEmpty());

    // From here the shell refuses. The first address still reaches it and fails, while the ftp one
    // is stopped before, so the count of opened addresses ends at two.
    shell.Fails = true;
    Click(window, "lblWebLink");
    Tour().WebLink = "ftp://example.com/cup.tor";
    Click(window, "lblWebLink");
    // A site typed with a blank in its name is no address: it is named as the tournament keeps it, never opened.
    Tour().WebLink = "http://my hall/webtour.php?tourid=ABC12345";
    Click(window, "lblWebLink");
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("Not able to open the web page\n\nhttp://www.example.com/webtour.php?tourid=ABC12345\n\n"
                            "Please open it in your web browser.",
                            "This address was refused:\n\nftp://example.com/cup.tor\n\nOnly web pages (http, https) "
                            "and e-mail (mailto) are opened.",
                            "This address was refused:\n\nhttp://my hall/webtour.php?tourid=ABC12345\n\nOnly web "
                            "pages (http, https) and e-mail (mailto) are opened."));
    EXPECT_THAT(shell.Opened, SizeIs(2));
    EXPECT_EQ(TextOf(window, "lblLocation"),
              "The Corner Pocket Cup tournament / Last upload: # regist. - 03-13-2010 19:30");

    // The draw moves the web status on by itself; the operator didn't choose optWS_3.
    Tour().State = TournamentState::InProgress;
    emit state.TourChanged();
    EXPECT_TRUE(IsChecked("optWS_3"));
}

TEST_F(SetupWindow, FlyerAndCalcuttaNeedACompleteSetup) {
    // The two buttons only emit signals, so the spies show whether a click got through the checks.
    const QSignalSpy flyers(&window, &frmTour::FlyerRequested);
    const QSignalSpy auctions(&window, &frmTour::CalcuttaRequested);
    SaveAs();
    prompts.WillAnswer({Answer::Yes, Answer::No, Answer::Yes});
    Click(window, "optCalc_0");
    Click(window, "cmdManager");
    Click(window, "cmdFlyer");
    SetUpEvent();
    Click(window, "cmdFlyer");
    // Neither an incomplete set-up nor a complete one that is still to be confirmed lets a request
    // out.
    EXPECT_EQ(flyers.size() + auctions.size(), 0);

    Click(window, "optCalc_0");
    Click(window, "cmdManager");
    Click(window, "cmdFlyer");
    EXPECT_EQ(auctions.size(), 1);
    EXPECT_EQ(flyers.size(), 1);
    EXPECT_TRUE(Tour().SetupLocked);
}

TEST_F(SetupWindow, StaysOpenUntilThePlayersAndTheSavingQuestionLetItGo) {
    bool editorDone = false;
    // The last argument is asked on closing whether the player panels can be left; while it says
    // false, close() is refused and no saving question uses up an answer.
    window.SetPlayerPanels({new QWidget, new QWidget, new QWidget, new QWidget, [&] { return editorDone; }});
    EXPECT_FALSE(window.close());

    editorDone = true;
    // One answer for each attempt below. Cancel keeps the window open. Yes leads to the file
    // dialog, which has no name queued and so counts as cancelled, and that keeps it open too. No
    // closes it without a file.
    prompts.WillAnswer({Answer::Cancel, Answer::Yes, Answer::No});
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.close()) << "the file dialog was cancelled";
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(IsUntitled(Tour()));
}

} // namespace
} // namespace setup
