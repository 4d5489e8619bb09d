/*
 * Checks when the preferences window writes the settings, what it shows if the file is missing or
 * damaged, and how it cuts texts and keeps colours apart; the welcome window's links and box
 * follow. A test opens a window on a hall, changes controls by name, then applies or closes, and
 * compares the settings in memory with the file read back from disk. The two can differ after a
 * failed save, and several tests rest on that difference. BreakDisk and MendDisk surround the
 * steps that must fail.
 */
#include "core/color_presets.h"
#include "support/gestures.h"
#include "support/test_hall.h"
#include "window/preferences.h"
#include "window/ui/preferences_window.h"
#include "window/ui/welcome_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTextEdit>

namespace {

SettingsRecord OnDisk(const TestHall& hall) {
    // Decodes the file anew at each call, so it shows what was really written and not what the
    // hall has in memory.
    return DecodeRecord<SettingsRecord>(BytesOf(hall.state.folders.SettingsPath()));
}

} // namespace

TEST(Preferences, ChangeNothingUntilTheyAreApplied) {
    TestHall hall;
    window::frmSettings preferences(hall.state, nullptr);
    ShowWindow(preferences);
    EXPECT_FALSE(Find(preferences, "Command1").isEnabled());
    // The buzzer can't be chosen while the sound is off, which is why chkSoundOn comes before
    // chkBuzz in the clicks below.
    EXPECT_FALSE(Find(preferences, "chkBuzz").isEnabled());

    for (const QString control : {"chkSoundOn", "chkBuzz", "chkConfirm", "chkBack", "cmdCol_2"})
        Click(preferences, control);
    // Typing 131 characters, a space and 130 x, must leave 120: the space and 119 x. Trimmed then
    // takes the space away, hence the 119 expected in the file.
    Type(preferences, "txtMyMess_1", " " + QString(130, u'x'));
    // The clicks have changed the window alone; the settings in force still have the sound off.
    EXPECT_TRUE(hall.state.mysettings.SoundOff);

    // Closing asks whether to save, so the answer has to be ready beforehand.
    hall.prompts.WillAnswer(Answer::Yes);
    preferences.close();

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("Save changes to preferences?",
                            "The recording of 'Games' and 'Scores' from the confirmation window has been turned OFF."));
    const SettingsRecord saved = OnDisk(hall);
    EXPECT_TRUE(!saved.SoundOff && saved.OvertimeBuzz && !saved.ConfirmWinner);
    EXPECT_EQ(saved.Background, 0);
    EXPECT_EQ(saved.ColorPreset, 2);
    EXPECT_EQ(saved.BoardMessage1.Trimmed(), QString(119, u'x'));
    // Turning the winner's confirmation off also turns off the recording of games, since the games
    // are entered in that confirmation window. The second message above tells the operator.
    EXPECT_FALSE(hall.Tour().RecordGames);
}

TEST(Preferences, TheWindowShowsWhatIsInForceWhateverTheFileHolds) {
    TestHall hall;
    const QString path = hall.state.folders.SettingsPath();
    // A stored password is set up so that the end of the test can show that it survived the
    // rewriting of a damaged file.
    hall.state.mysettings.SavePassword = true;
    hall.state.mysettings.WebPassword = "Zm^";
    ASSERT_TRUE(hall.state.SaveSettings());
    const QByteArray sound = BytesOf(path);
    QByteArray unmarked = sound;
    // Flipping one bit of the second byte damages the file while its length stays right, so a
    // check of the size alone wouldn't notice.
    unmarked[1] = static_cast<char>(unmarked[1] ^ 0x01);
    // A sound record with another message: the window must not take it for the current settings,
    // although it can be read without trouble.
    SettingsRecord older = hall.state.mysettings;
    older.BoardMessage1 = "Closed on Monday";

    // A change whose save failed on a full disk, then a file gone, emptied, damaged or of the wrong size.
    hall.BreakDisk();
    hall.state.mysettings.BoardMessage1 = "Ladies night";
    EXPECT_FALSE(hall.state.SaveSettings());
    hall.MendDisk();
    hall.prompts.TakeTexts();
    // True for the first round alone: std::exchange below returns it and clears it. That round
    // expects the file to hold the settings in memory, the later ones expect it just as the test
    // left it.
    bool unsaved = true;
    for (const QByteArray& file : {EncodeRecord(older), QByteArray(), unmarked, sound + "\n", sound.left(2000)}) {
        WriteBytes(path, file);
        // WriteBytes has left an empty file here; removing it makes this the case of a missing
        // one.
        if (file.isEmpty())
            QFile::remove(path);
        window::frmSettings preferences(hall.state, nullptr);
        ShowWindow(preferences);

        EXPECT_EQ(TextOf(preferences, "txtMyMess_1"), "Ladies night");
        EXPECT_TRUE(Find<QAbstractButton>(preferences, "chkConfirm").isChecked());
        EXPECT_FALSE(Find(preferences, "Command1").isEnabled());
        preferences.close();
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        // The first closing saves the change whose save failed; nothing writes the file after it.
        EXPECT_EQ(BytesOf(path), std::exchange(unsaved, false) ? EncodeRecord(hall.state.mysettings) : file);
    }

    window::frmSettings preferences(hall.state, nullptr);
    ShowWindow(preferences);
    // A real change, made while the file on disk is the one cut to 2000 bytes. Applying it must
    // write the whole record from memory, so the earlier message and the password come back along
    // with the new text.
    Type(preferences, "txtMyMess_2", "Happy hour");
    Click(preferences, "Command1");
    EXPECT_EQ(OnDisk(hall).BoardMessage1.Trimmed(), "Ladies night");
    EXPECT_EQ(OnDisk(hall).BoardMessage2.Trimmed(), "Happy hour");
    EXPECT_EQ(OnDisk(hall).WebPassword.Trimmed(), "Zm^");
    EXPECT_TRUE(OnDisk(hall).SavePassword);
    // No copy of the damaged file may have been put aside under this name.
    EXPECT_FALSE(QFile::exists(QFileInfo(path).dir().filePath("Settings-kept-1.rnd")));
}

TEST(Preferences, AChangeWhoseSaveFailedIsSavedAgainWhenTheWindowCloses) {
    TestHall hall;
    const QString path = hall.state.folders.SettingsPath();
    const QByteArray before = BytesOf(path);
    window::frmSettings preferences(hall.state, nullptr);
    ShowWindow(preferences);
    Click(preferences, "chkSoundOn");
    hall.BreakDisk();
    // Applying changes the settings in memory even though the file can't be written, and this
    // leaves a change that still has to be saved.
    Click(preferences, "Command1");
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("Not able to save Settings")));
    EXPECT_FALSE(hall.state.mysettings.SoundOff);

    // Closed while the disk still takes nothing, the window says so again, and asks nothing.
    preferences.close();
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("Not able to save Settings")));
    // The failed saves must not have touched the old file, which remains complete.
    EXPECT_EQ(BytesOf(path), before);

    // Once there is room, the next closing saves it without a word, and later ones write nothing.
    hall.MendDisk();
    for (int opening = 1; opening <= 2; ++opening) {
        window::frmSettings again(hall.state, nullptr);
        ShowWindow(again);
        // In the second pass the file has been removed, yet the box is still ticked: the window
        // shows the settings in memory.
        EXPECT_TRUE(Find<QAbstractButton>(again, "chkSoundOn").isChecked());
        again.close();
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
        EXPECT_FALSE(OnDisk(hall).SoundOff);
        QFile::remove(path);
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Preferences, AWholeDocumentPastedIntoAMessageIsCutToFitAndStaysCutThroughUndoAndRedo) {
    TestHall hall;
    window::frmSettings preferences(hall.state, nullptr);
    ShowWindow(preferences);
    auto& box = Find<QTextEdit>(preferences, "txtMyMess_1");
    box.setFocus();
    // The clipboard gets 5000 lines of 11 characters, 55000 in all, far more than the field can
    // hold.
    QApplication::clipboard()->setText(QString("Happy hour\n").repeated(5000));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    // A line break takes two of the field's characters.
    const QString kept = QString("Happy hour\n").repeated(10);
    // Each line counts 12, ten letters and spaces plus two for the break, so ten lines fill the
    // 120 characters exactly.
    EXPECT_EQ(box.toPlainText(), kept);

    // The first undo empties the box, so the paste and its cut are one step; the second finds
    // nothing more to undo. Redo must bring back the cut text and not the whole document.
    for (const auto& [key, shown] : {std::pair{Qt::Key_Z, QString()}, {Qt::Key_Z, QString()}, {Qt::Key_Y, kept}}) {
        QTest::keyClick(&box, key, Qt::ControlModifier);
        EXPECT_EQ(box.toPlainText(), shown);
    }
    // The box is full, so typing must change nothing, neither adding letters nor pushing old ones
    // out.
    QTest::keyClicks(&box, "Closed on Monday");
    EXPECT_EQ(box.toPlainText(), kept);
    Click(preferences, "Command1");
    // Both sides are trimmed of the last line break; the others are stored as two characters,
    // which is why the cut has to count them so.
    EXPECT_EQ(OnDisk(hall).BoardMessage1.Trimmed(), kept.trimmed().replace("\n", "\r\n"));
}

TEST(Preferences, CustomColoursStayDistinctAndAreNotDroppedUnasked) {
    TestHall hall;
    window::frmSettings preferences(hall.state, nullptr);
    ShowWindow(preferences);

    // A colour can't be edited under a ready-made preset; the click just explains that the custom
    // one, cmdCol_5, has to be selected first.
    Click(preferences, "lblColor_1");
    EXPECT_EQ(hall.LastMessage(), "Select preset \"C\" to enter custom scheme.");

    Click(preferences, "cmdCol_5");
    // The chosen colour is already taken by another state, so it is stored with one step less red,
    // 254 for 255. To the eye it is the same, but the two remain distinct values.
    hall.prompts.WillChoose(Rgb(255, 255, 0)); // the colour of "In progress"
    Click(preferences, "lblColor_1");
    // Leaving the custom preset asks first: Cancel keeps cmdCol_5 selected, and Yes lets the
    // second click go through.
    hall.prompts.WillAnswer({Answer::Cancel, Answer::Yes});
    Click(preferences, "cmdCol_1");
    EXPECT_TRUE(Find<QAbstractButton>(preferences, "cmdCol_5").isChecked());
    Click(preferences, "cmdCol_1");

    // Neither Command1 nor a closing comes before these reads, so the clicks and the answer alone
    // have put the colour into the file.
    EXPECT_EQ(OnDisk(hall).CustomColors[1], Rgb(254, 255, 0));
    EXPECT_EQ(OnDisk(hall).ColorPreset, 0);
}

TEST(Preferences, TurningAutoSaveOnSavesAtOnceAndRollsNothingBack) {
    TestHall hall;
    // Copied before AutoSave is switched off, so applying the copy puts the starting value back.
    SettingsRecord chosen = hall.state.mysettings;
    hall.state.mysettings.AutoSave = false;
    const QString path = hall.SaveAs();
    // This result is in memory alone, as the file was written one line earlier. Had applying the
    // preferences loaded the file, the result would be lost.
    hall.Tour().SlotState[65] = SlotState::Finished;

    window::ApplyPreferences(hall.state, chosen);

    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(path)).SlotState[65], SlotState::Finished);
}

TEST(Welcome, LinksToTheMakerAndRemembersItsBox) {
    TestHall hall;
    window::frmWelcome welcome(hall.state, nullptr);
    ShowWindow(welcome);

    // Image2 comes last because it closes the window, and the others need it open. The box is
    // stored as NoWelcome.
    for (const QString control : {"imaMail_1", "Image3", "chkCredit", "Image2"})
        Click(welcome, control);

    EXPECT_THAT(hall.shell.Opened,
                ElementsAre("mailto:sales@example.com?subject=Kordavex_Sales&body=", "https://handicap.example.com/"));
    EXPECT_TRUE(OnDisk(hall).NoWelcome);
    EXPECT_FALSE(welcome.isVisible());
}

TEST(Welcome, ALinkThatTheDesktopCantOpenIsToldWhole) {
    TestHall hall;
    window::frmWelcome welcome(hall.state, nullptr);
    ShowWindow(welcome);
    // Both links fail from here on, and each message must give the address in full, with the
    // subject for the e-mail.
    hall.shell.Fails = true;

    for (const QString control : {"imaMail_2", "Image3"})
        Click(welcome, control);

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("Not able to start an e-mail message.\n\nPlease write to support@example.com with the "
                            "subject \"Kordavex_Support\" from your e-mail program.",
                            "Not able to open the web page\n\nhttps://handicap.example.com/\n\nPlease open it in your "
                            "web browser."));
    // A link that fails must not take the window away with it.
    EXPECT_TRUE(welcome.isVisible());
}
