#include "support/gestures.h"
#include "support/test_hall.h"
#include "web/cipher.h"
#include "web/remembered_password.h"
#include "web/ui/access_window.h"
#include "web/web_keys.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace web::test {
namespace {

QString KeysPath(const TestHall& hall, const QString& name = "KVV2.kvw") {
    return hall.state.folders.ProgramFolder + name;
}

TEST(Cipher, ShiftsCodesOfTheCodePageAndSparesCarriageReturns) {
    TestHall hall;
    EXPECT_EQ(encrypt(hall.state, "hall9é‡", 7), "aZee2â€");
    EXPECT_EQ(decrypt(hall.state, "aZee2â€", 7), "hall9é‡");
    EXPECT_EQ(decrypt(hall.state, "a\r\n", 31), "€\r\n)");
}

TEST(Cipher, GivesNothingForABadKeyOrACharacterThatCannotBeShifted) {
    TestHall hall;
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
    EXPECT_EQ(TextOf(dialog, "txtKey_0"), "");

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
    EXPECT_EQ(BytesOf(KeysPath(hall)),
              "Key Not set         Z[\\                 a-very-long-host.exa                    ");
    EXPECT_FALSE(QFile::permissions(KeysPath(hall)) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(TextOf(frmAccess(hall.state, nullptr), "txtKey_1"), "Z[\\");
}

TEST(WebKeys, TheRegisterButtonShowsItsWholeCaptionOnOneLine) {
    TestHall hall;
    frmAccess dialog(hall.state, nullptr);
    ShowWindow(dialog);
    const auto& button = Find<QPushButton>(dialog, "Command1");
    EXPECT_EQ(button.text(), "Register new Web keys");
    EXPECT_LE(button.sizeHint().width(), button.width());
    EXPECT_TRUE(dialog.rect().contains(button.geometry()));
}

TEST(WebKeys, AFailedWriteIsToldAndLeavesTheDialogOpen) {
    TestHall hall;
    frmAccess dialog(hall.state, nullptr);
    ShowWindow(dialog);
    hall.BreakDisk();

    Click(dialog, "Command1");

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(BeginsWith("Not able to save Web Keys")));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(WebKeys, TheMaintenanceDisplayDeciphersTheKeysOfTheServerInUse) {
    TestHall hall;
    RegisterKeys(hall.state, {"Z\\^", "Z[\\", "db.example.com", "aZee"});
    WriteBytes(KeysPath(hall, "KVV2L.kvw"), QByteArray("m^lm").leftJustified(80, ' '));

    EXPECT_EQ(ReadWebKey(hall.state, 0), "ace");
    EXPECT_EQ(ReadWebKey(hall.state, 1), "cba");
    EXPECT_EQ(ReadWebKey(hall.state, 2), "db.example.com");
    EXPECT_EQ(ReadWebKey(hall.state, 3), "hall");
    hall.state.LocalServer = true;
    EXPECT_EQ(ReadWebKey(hall.state, 0), "test");

    QFile::remove(KeysPath(hall, "kordavex.ini"));
    hall.state.deployment = Deployment(hall.state.folders.ProgramFolder);
    EXPECT_EQ(ReadWebKey(hall.state, 0), std::nullopt);
    EXPECT_THAT(hall.LastMessage(), Mentions("CipherKey"));
}

TEST(WebKeys, AShortFileGivesEmptyKeysAndOneThatDoesNotDecipherIsToldPlainly) {
    TestHall hall;
    WriteBytes(KeysPath(hall), "ab^lm^lmcd");
    EXPECT_EQ(ReadWebKey(hall.state, 0), "");
    EXPECT_EQ(ReadWebKey(hall.state, 2), "");
    EXPECT_EQ(TextOf(frmAccess(hall.state, nullptr), "txtKey_0"), "");

    WriteBytes(KeysPath(hall), QByteArray(20, ' ') + QByteArray("Z[\\\xfe").leftJustified(60, ' '));
    EXPECT_EQ(ReadWebKey(hall.state, 0), std::nullopt);
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(AllOf(Mentions(QDir::toNativeSeparators(KeysPath(hall))),
                                                            Mentions("cannot be deciphered"))));
}

TEST(RememberedPassword, ComesBackWholeOrNotAtAll) {
    const std::pair<QString, QString> cases[] = {
        {" Chalk 9 ", "Chalk 9"}, {"ten-chars!", "ten-chars!"}, {"eleven-long", ""}, {"x", ""}, {"rockin'", ""},
    };
    TestHall hall;
    for (const auto& [typed, recalled] : cases) {
        RememberPassword(hall.state, typed);
        hall.state.LoadSettings();
        EXPECT_EQ(bool(hall.state.mysettings.SavePassword), !recalled.isEmpty());
        EXPECT_EQ(hall.state.mysettings.WebPassword.IsBlank(), recalled.isEmpty());
        EXPECT_EQ(RecallPassword(hall.state), recalled);
    }
}

} // namespace
} // namespace web::test
