/*
 * Tests the way of four Web Keys from the dialog into a file and back to those who decipher them,
 * and with it the cipher and the remembered password. A registration writes one record of 80
 * bytes, four fields of 20, which the dialog, the database login and the maintenance display then
 * read. Key 3 is a host and stays as typed; the others are enciphered by a shift. Boxes and
 * ReadWebKey count from 0, the prompts from 1. A hall gathers its prompts until TakeTexts empties
 * them, so a test takes the expected ones before it checks that later steps say nothing.
 */
#include "base/files.h"
#include "support/gestures.h"
#include "support/odd_files.h"
#include "support/test_hall.h"
#include "web/cipher.h"
#include "web/remembered_password.h"
#include "web/ui/access_window.h"
#include "web/web_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace web::test {
namespace {

QString KeysPath(const TestHall& hall, const QString& name = "KVV2.kvw") {
    return hall.state.folders.ProgramFolder + name;
}

TEST(Cipher, ShiftsCodesOfTheCodePageAndSparesCarriageReturns) {
    TestHall hall;
    // Enciphering takes the shift from a character's code and deciphering adds it: 'h' is 104 and
    // gives 97, 'a'. The codes are those of Windows-1252, where '‡' is 135 and gives 128, '€',
    // though the two are not seven apart in Unicode.
    EXPECT_EQ(encrypt(hall.state, "hall9é‡", 7), "aZee2â€");
    EXPECT_EQ(decrypt(hall.state, "aZee2â€", 7), "hall9é‡");
    // 'a' gives 97 + 31 = 128, '€'. The carriage return comes out with a line feed after it, and
    // the line feed of the input is shifted like a letter: 10 + 31 = 41, which is ')'.
    EXPECT_EQ(decrypt(hall.state, "a\r\n", 31), "€\r\n)");
}

TEST(Cipher, GivesNothingForABadKeyOrACharacterThatCannotBeShifted) {
    TestHall hall;
    // A shift below 0 or above 31 is told to the user, while a character that can't be shifted is
    // recorded as an error. Both give an empty text.
    EXPECT_EQ(encrypt(hall.state, "a", -1), "");
    EXPECT_EQ(decrypt(hall.state, "a", 32), "");
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(FinishesWith("lesser than 0"), FinishesWith("greater than 31")));

    EXPECT_EQ(encrypt(hall.state, "a\t", 10), "");
    EXPECT_EQ(decrypt(hall.state, "aÿ", 1), "");
    EXPECT_THAT(hall.TakeErrors(), ElementsAre(Mentions("encrypt"), Mentions("decrypt")));
}

TEST(WebKeys, AreStoredAsTypedForTheOwnersEyesOnly) {
    TestHall hall;
    WriteBytes(KeysPath(hall), {});
    frmAccess dialog(hall.state, nullptr);
    ShowWindow(dialog);
    // A file that was made and never written holds no keys yet: nothing is told of it, or kept.
    EXPECT_EQ(TextOf(dialog, "txtKey_0"), "");
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());

    Type(dialog, "txtKey_1", "  Z[\\ ");
    // A key that the file can't hold would be stored with a '?' in it.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, "\u0141");
    QApplication::sendEvent(&Find(dialog, "txtKey_1"), &key);
    QApplication::processEvents();
    EXPECT_EQ(hall.prompts.TakeTexts().value(0), "The character \u0141 can't be stored; please use another.");
    Type(dialog, "txtKey_2", "a-very-long-host.example.com");
    Click(dialog, "Command1");

    EXPECT_THAT(hall.LastMessage(), AllOf(BeginsWith("Thank you."), Mentions("support@example.com")));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Blanks round a key are trimmed and its field is filled up to 20 bytes. The first box was
    // left empty and is written as "Key Not set", the empty last one as blanks, and the host is
    // cut after 20 characters.
    EXPECT_EQ(BytesOf(KeysPath(hall)),
              "Key Not set         Z[\\                 a-very-long-host.exa                    ");
    EXPECT_FALSE(QFile::permissions(KeysPath(hall)) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(TextOf(frmAccess(hall.state, nullptr), "txtKey_1"), "Z[\\");
    EXPECT_THAT(QDir(hall.state.folders.ProgramFolder).entryList({"KVV2-kept-*"}), IsEmpty());
}

TEST(WebKeys, TheRegisterButtonShowsItsWholeCaptionOnOneLine) {
    TestHall hall;
    frmAccess dialog(hall.state, nullptr);
    ShowWindow(dialog);
    const auto& button = Find<QPushButton>(dialog, "Command1");
    EXPECT_EQ(button.text(), "Register new Web keys");
    // The size hint is the room that the caption and the frame ask for; a narrower button would
    // cut the caption.
    EXPECT_LE(button.sizeHint().width(), button.width());
    EXPECT_TRUE(dialog.rect().contains(button.geometry()));
}

TEST(WebKeys, AFailedWriteIsToldAndLeavesTheDialogOpen) {
    TestHall hall;
    frmAccess dialog(hall.state, nullptr);
    ShowWindow(dialog);
    // The disk breaks only once the dialog is up, so the one prompt below comes from the write.
    hall.BreakDisk();

    Click(dialog, "Command1");

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("Not able to save Web Keys")));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(WebKeys, TheMaintenanceDisplayDeciphersTheKeysOfTheServerInUse) {
    TestHall hall;
    RegisterKeys(hall.state, {"Z\\^", "Z[\\", "db.example.com", "aZee"});
    WriteBytes(KeysPath(hall, "KVV2L.kvw"), QByteArray("m^lm").leftJustified(80, ' '));

    // With the shift of 7, the codes 90, 92 and 94 give 97, 99 and 101, "ace". The second key
    // deciphers to "abc" and is shown back to front.
    EXPECT_EQ(ReadWebKey(hall.state, 0), "ace");
    EXPECT_EQ(ReadWebKey(hall.state, 1), "cba");
    EXPECT_EQ(ReadWebKey(hall.state, 2), "db.example.com");
    EXPECT_EQ(ReadWebKey(hall.state, 3), "hall");
    // The flag is looked at on each call: the same number now means the first key of KVV2L.kvw.
    hall.state.LocalServer = true;
    EXPECT_EQ(ReadWebKey(hall.state, 0), "test");

    QFile::remove(KeysPath(hall, "kordavex.ini"));
    // The shift comes from the file just removed, and the deployment is built again to take notice
    // of that. With no shift known, a key is nullopt and not an empty text.
    hall.state.deployment = Deployment(hall.state.folders.ProgramFolder);
    EXPECT_EQ(ReadWebKey(hall.state, 0), std::nullopt);
    EXPECT_THAT(hall.LastMessage(), Mentions("CipherKey"));
}

TEST(WebKeys, AShortLocalFileGivesEmptyKeysAndOneThatDoesNotDecipherIsToldPlainly) {
    TestHall hall;
    hall.state.LocalServer = true;
    // Ten bytes stand where a record has 80. In the local file that gives empty keys, even for the
    // first, which has some bytes, and no prompt: the only one found at the end belongs to the
    // other file.
    WriteBytes(KeysPath(hall, "KVV2L.kvw"), "ab^lm^lmcd");
    EXPECT_EQ(ReadWebKey(hall.state, 0), "");
    EXPECT_EQ(ReadWebKey(hall.state, 2), "");
    hall.state.LocalServer = false;

    // As a registration may write it: the key is typed, but the cipher can't take it back.
    WriteBytes(KeysPath(hall), QByteArray("Z[\\\xfe").leftJustified(80, ' '));
    // 254 + 7 = 261 lies past the last code, 255, so the whole key is given up.
    EXPECT_EQ(ReadWebKey(hall.state, 0), std::nullopt);
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(AllOf(Mentions(QDir::toNativeSeparators(KeysPath(hall))),
                                                            Mentions("cannot be deciphered"))));
}

TEST(WebKeys, WhatARegistrationWritesIsReadBackWithoutAWordAndNothingElseIsWritten) {
    TestHall hall;
    // With the shift of 7, '\u00f8' deciphers to the last character of the code page.
    const TypedKeys keys{"Z[\\ \u00a0\u00f8\u00ad", "abcdefghijklmnopqrst", "db.\u00fdxample.com", ""};
    // The second key fills its field to the last of the 20 characters. The host holds the code
    // 253, which the shift would carry to 260; it passes because key 3 is not deciphered.
    ASSERT_TRUE(RegisterKeys(hall.state, keys));
    hall.prompts.TakeTexts();
    EXPECT_EQ(RegisteredKeys(hall.state), keys);
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());

    // A box takes what is pasted into it. What the shift of 7 makes of no character that can be typed is in no key,
    // and a registration writes none: its file would read as damaged, or its keys could never be deciphered. The host
    // is handed out as typed.
    const QByteArray stored = BytesOf(KeysPath(hall));
    // With the shift of 7, the codes 9, 24 and 120 ('x') give 16, 31 and 127, all control
    // characters, and 249 gives 256, no code at all. Key 3 is judged unshifted: 25 is refused
    // there, though in another key it would give 32, a blank.
    const struct {
        int Key;
        QString Pasted;
    } refused[] = {
        {2, "ab\tc"},  {2, "a\nb"}, {2, "\u0018x"},      {1, "\u00f9"},       {2, "ab\u00ff"},
        {4, "\u00fc"}, {1, "x"},    {3, "db\u0019.com"}, {3, "db.example\t"},
    };
    for (const auto& [key, pasted] : refused) {
        SCOPED_TRACE(pasted.toStdString());
        TypedKeys typed{"Z[\\", "Z\\^", "db.example.com", "aZee"};
        // One key is spoilt at a time, so the number in the prompt must be that of the bad one.
        typed[key - 1] = pasted;
        EXPECT_FALSE(RegisterKeys(hall.state, typed));
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(BeginsWith(QString("Web Key #%1 holds a character that no Web Key").arg(key))));
    }
    // A refusal leaves the file alone: it still holds what the first registration wrote.
    EXPECT_EQ(BytesOf(KeysPath(hall)), stored);
}

TEST(WebKeys, WhatAKeyCanHoldFollowsFromTheShift) {
    // The deciphered code decides: 25 + 7 = 32 is a blank and passes, 24 + 7 = 31 does not. The
    // host passes although its 'x' would give 127, because MayBeWebKey is not told which key it
    // looks at, and the third is never enciphered.
    const struct {
        QString Key;
        std::optional<int> Shift;
        bool Holds;
    } cases[] = {
        {"\u0019\u001a\u001d", 7, true}, // a blank, '!' and '$', enciphered
        {"\u0081\u007f", 7, true},       // 'ˆ' and '†', enciphered
        {"db.example.com", 7, true},
        {"\u0018", 7, false},
        {"\t", 7, false},
        // With no shift known, any that the cipher takes may have made it.
        {"\u0018\t\u0001", std::nullopt, true},
        {QString(QChar(0)), std::nullopt, false},
    };
    for (const auto& [key, shift, holds] : cases)
        EXPECT_EQ(MayBeWebKey(key, shift), holds) << key.toStdString() << " " << shift.value_or(-1);

    Random random(5);
    for (int file = 0; file < 200; ++file) {
        QByteArray noise(RecordSize<WebKeysRecord>, 0);
        for (char& byte : noise)
            byte = static_cast<char>(random.Between(0, 255));
        // The noise has the right length, so only its content can show that it is no record.
        EXPECT_EQ(KeysIn(noise, 7), std::nullopt) << noise.toHex().toStdString();
    }
}

TEST(WebKeys, AFileThatNoRegistrationWroteIsToldAndKeptBesideItselfBeforeNewKeysReplaceIt) {
    Random random(11);
    QByteArray noise(RecordSize<WebKeysRecord>, 0);
    for (char& byte : noise)
        byte = static_cast<char>(random.Between(0, 255));
    // A sound record with keys 1 and 3 filled and 2 and 4 blank. Several cases below are this one
    // with a single thing changed; the untrimmed one loses its last byte to stay at 80, so that
    // only the leading blank gives it away.
    const QByteArray sound =
        QByteArray("Z[\\").leftJustified(40, ' ') + QByteArray("db.example.com").leftJustified(40, ' ');
    const struct {
        const char* What;
        QByteArray Bytes;
        qint64 Size; // where it is no record at all
    } cases[] = {
        {"cut short", sound.left(50), 0},
        {"longer", sound + "\r\n", 0},
        {"huge", {}, FortyGiB},
        {"random bytes", noise, 0},
        {"NULs", QByteArray(RecordSize<WebKeysRecord>, '\0'), 0},
        {"first key blank", QByteArray(20, ' ') + sound.mid(20), 0},
        {"key not trimmed", " " + sound.left(79), 0},
    };
    for (const auto& [what, bytes, size] : cases) {
        SCOPED_TRACE(what);
        TestHall hall;
        const QString path = KeysPath(hall);
        const QString kept = KeysPath(hall, "KVV2-kept-1.kvw");
        // A sparse file shows its full size without taking that room on the disk.
        if (size > 0)
            MakeSparseFile(path, size);
        else
            WriteBytes(path, bytes);
        const QString told = "The file " + QDir::toNativeSeparators(path) + " does not hold Web Keys.  It is kept as " +
                             QDir::toNativeSeparators(kept) + "; please register your keys again.";

        {
            frmAccess dialog(hall.state, nullptr);
            EXPECT_EQ(TextOf(dialog, "txtKey_0"), "");
            EXPECT_EQ(TextOf(dialog, "txtKey_2"), "");
        }
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(told));
        EXPECT_FALSE(QFile::permissions(kept) & (QFile::ReadGroup | QFile::ReadOther));
        if (size > 0) {
            // The huge file is moved, not copied: its whole size is found under the kept name, and
            // the old name is free. The smaller ones are copied and stay where they are, so the
            // next reader meets the same damage again.
            EXPECT_EQ(QFileInfo(kept).size(), size);
            EXPECT_FALSE(QFile::exists(path));
        } else {
            EXPECT_EQ(BytesOf(kept), bytes);
            EXPECT_EQ(BytesOf(path), bytes);
            // Publishing is told the same, and gains no second copy.
            EXPECT_EQ(ReadDatabaseLogin(hall.state), std::nullopt);
            EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(told));
        }

        // The copy made for the dialog serves the registration too, which may now replace the file
        // and adds no second copy.
        ASSERT_TRUE(RegisterKeys(hall.state, {"Z[\\", "", "db.example.com", ""}));
        EXPECT_EQ(BytesOf(path), sound);
        EXPECT_THAT(QDir(hall.state.folders.ProgramFolder).entryList({"KVV2-kept-*"}), ElementsAre("KVV2-kept-1.kvw"));
        EXPECT_EQ(QFileInfo(kept).size(), size > 0 ? size : bytes.size());
    }
}

TEST(WebKeys, ARegistrationKeepsAFileThatHoldsNoKeysAndWritesNotOverOneThatCantBeKept) {
    TestHall hall;
    const QString path = KeysPath(hall);
    WriteBytes(path, "torn");
    // Nothing has read the file before this, so the registration itself has to notice the damage
    // and make the copy.
    ASSERT_TRUE(RegisterKeys(hall.state, {"Z[\\", "", "db.example.com", ""}));
    EXPECT_EQ(BytesOf(KeysPath(hall, "KVV2-kept-1.kvw")), "torn");

    // These bytes differ from the ones already kept, so they need a copy of their own, which the
    // broken disk then refuses.
    WriteBytes(path, "torn again");
    hall.prompts.TakeTexts();
    hall.BreakDisk();
    EXPECT_EQ(TextOf(frmAccess(hall.state, nullptr), "txtKey_0"), "");
    // With no copy made, writing would destroy the only one there is, so the registration gives up
    // and the old bytes stay.
    EXPECT_FALSE(RegisterKeys(hall.state, {"Z[\\", "", "db.example.com", ""}));

    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(Mentions("does not hold Web Keys, and no copy of it could be made.  It is left as it is."),
                            NotAbleToSave("Web Keys", path)));
    hall.MendDisk();
    EXPECT_EQ(BytesOf(path), "torn again");
    EXPECT_THAT(QDir(hall.state.folders.ProgramFolder).entryList({"KVV2-kept-*"}), ElementsAre("KVV2-kept-1.kvw"));
}

TEST(WebKeys, AKeyHandedOutWithCharactersBelowABlankIsRegisteredAndDeciphered) {
    // A blank, '!', '$' or '&' enciphers below the blank: the key as handed out holds what no keyboard types, and is
    // pasted into its box, which takes it.
    TestHall hall;
    const int cipher = *CipherKey(hall.state);
    // With a shift of 7, '$' goes from 36 to 29, a control character.
    const auto handedOut = [&](const QString& plain) { return encrypt(hall.state, plain, cipher); };
    const TypedKeys keys{handedOut("hall42"), handedOut("pa$$ word!"), "db.example.com", handedOut("tour")};
    frmAccess dialog(hall.state, nullptr);
    ShowWindow(dialog);
    QApplication::clipboard()->setText(keys[1]);
    // Pasted text reaches the box as a whole and not as key presses.
    Find<QLineEdit>(dialog, "txtKey_1").paste();
    EXPECT_EQ(TextOf(dialog, "txtKey_1"), keys[1]);

    // As the earlier release's registration wrote them.
    WebKeysRecord written;
    written.Key1 = keys[0];
    written.Key2 = keys[1];
    written.Key3 = keys[2];
    written.Key4 = keys[3];
    WriteBytes(KeysPath(hall), EncodeRecord(written));
    hall.prompts.TakeTexts();
    EXPECT_EQ(RegisteredKeys(hall.state), keys);
    const std::optional<DatabaseLogin> login = ReadDatabaseLogin(hall.state);
    // The login takes key 2 in its own order, not back to front as the maintenance display shows
    // it. A missing login gives an empty text here, so the check fails without ending the program.
    EXPECT_EQ(login ? login->Password : QString(), "pa$$ word!");
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());

    EXPECT_TRUE(RegisterKeys(hall.state, keys));
    EXPECT_EQ(BytesOf(KeysPath(hall)), EncodeRecord(written));
}

TEST(WebKeys, AFileThatCantBeReadIsToldByEveryReaderAndARegistrationAndLeftAsItIs) {
    // Each case puts something other than an ordinary file under the name. /dev/zero never comes
    // to an end, so a reader that tried to take it in whole would not return.
    const struct {
        const char* What;
        std::function<void(const QString&)> Make;
        QString Why;
    } cases[] = {
        {"folder", [](const QString& path) { QDir().mkdir(path); }, "a folder has that name"},
        {"device", [](const QString& path) { QFile::link("/dev/zero", path); },
         "it is no ordinary file, but a pipe or a device"},
        {"link loop", [](const QString& path) { QFile::link(path, path); },
         "it is a link that leads round in a loop to no file"},
    };
    for (const auto& [what, make, why] : cases) {
        SCOPED_TRACE(what);
        TestHall hall;
        const QString path = KeysPath(hall);
        make(path);
        const QFileInfo made(path);
        const QString told =
            "The file " + QDir::toNativeSeparators(path) + " can't be read (" + why + ").  It is left as it is";

        {
            frmAccess dialog(hall.state, nullptr);
            EXPECT_EQ(TextOf(dialog, "txtKey_0"), "");
            EXPECT_EQ(TextOf(dialog, "txtKey_2"), "");
        }
        EXPECT_EQ(ReadDatabaseLogin(hall.state), std::nullopt);
        EXPECT_EQ(ReadWebKey(hall.state, 0), std::nullopt);
        EXPECT_FALSE(RegisterKeys(hall.state, {"Z[\\", "", "db.example.com", ""}));

        // The dialog, the login, the display and the registration tell of it in this order, and
        // only the last adds that nothing was registered.
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(told + ".", told + ".", told + ".",
                                                          told + ", and the new Web Keys have not been registered."));
        EXPECT_THAT(hall.TakeErrors(), IsEmpty());
        const QFileInfo left(path);
        EXPECT_EQ(left.isDir(), made.isDir());
        EXPECT_EQ(left.symLinkTarget(), made.symLinkTarget());
        // Without QDir::System the listing would leave out devices and links that lead nowhere.
        // One name means that no copy was put beside it.
        EXPECT_THAT(QDir(hall.state.folders.ProgramFolder).entryList({"KVV2*"}, QDir::System | QDir::AllEntries),
                    ElementsAre("KVV2.kvw"));
    }
}

TEST(RememberedPassword, ComesBackWholeOrNotAtAll) {
    // Blanks at the ends are dropped; ten characters fit and eleven do not. The order counts:
    // "eleven-long" follows a password that was kept, so a refused one must also wipe what was
    // remembered before.
    const std::pair<QString, QString> cases[] = {
        {" Chalk 9 ", "Chalk 9"}, {"ten-chars!", "ten-chars!"}, {"eleven-long", ""}, {"x", ""}, {"rockin'", ""},
    };
    TestHall hall;
    for (const auto& [typed, recalled] : cases) {
        RememberPassword(hall.state, typed);
        // Loading the settings again makes the recalled password come from what was saved, not
        // from what is still in memory.
        hall.state.LoadSettings();
        EXPECT_EQ(bool(hall.state.mysettings.SavePassword), !recalled.isEmpty());
        EXPECT_EQ(hall.state.mysettings.WebPassword.IsBlank(), recalled.isEmpty());
        EXPECT_EQ(RecallPassword(hall.state), recalled);
    }
}

} // namespace
} // namespace web::test
