#include "support/fakes.h"
#include "support/gestures.h"
#include "toolkit/art.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/entry_field.h"
#include "toolkit/loudspeaker.h"
#include "toolkit/message_boxes.h"
#include "toolkit/tones.h"

#include <QDir>
#include <QMessageBox>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace toolkit;

TEST(EntryField, MoneyTakesDigitsAndEitherSeparator) {
    const CommaLocale locale;
    ScriptedPrompts prompts;
    Dialog window("window", {}, nullptr);
    Make<EntryField>("fee", &window, Keys::Money, prompts);
    ShowWindow(window);

    Type(window, "fee", "12.x5");

    EXPECT_EQ(TextOf(window, "fee"), "12,5");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Only Digits and the decimal separator are accepted in this field."));
}

TEST(EntryField, CommitsOncePerEditAndNeverClosesItsWindow) {
    MessageBoxes prompts("Kordavex");
    Dialog window("window", {}, nullptr);
    auto* field = Make<EntryField>("race", &window, Keys::Digits, prompts);
    Make<QPushButton>("other", &window);
    const QSignalSpy commits(field, &EntryField::Committed);
    ShowWindow(window);

    Type(window, "race", "7");
    field->Show("5");
    QTest::keyClick(field, Qt::Key_Escape);
    Click(window, "other");
    EXPECT_EQ(field->text(), "7");
    EXPECT_EQ(commits.size(), 1);
    EXPECT_TRUE(window.isVisible());

    QObject::connect(field, &EntryField::Committed, [&] { prompts.Tell("<b>Too high"); });
    Type(window, "race", "99");
    WithModal([&] { window.close(); },
              [](QWidget& box) { EXPECT_EQ(static_cast<QMessageBox&>(box).textFormat(), Qt::PlainText); });
    EXPECT_EQ(commits.size(), 2);
}

TEST(Shell, OpensOnlyWebAndMailAddressesWithTheirValuesEncoded) {
    RecordingShell shell;
    for (const QString hostile : {"file:///bin/sh", "/bin/sh", "C:\\run.exe", "javascript:alert(1)", "http://"})
        EXPECT_FALSE(shell.ShellOpen(WebAddress(hostile))) << hostile.toStdString();

    shell.ShellOpen(WebAddress("example.com:8080/a.php", {{"hall", "Q&A #1+"}}));
    shell.ShellOpen(MailAddress("a@example.com?bcc=b", {{"body", "x&cc=y\r\n"}}));

    EXPECT_THAT(shell.Opened, ElementsAre("http://example.com:8080/a.php?hall=Q%26A%20%231%2B",
                                          "mailto:a@example.com%3Fbcc%3Db?body=x%26cc%3Dy%0D%0A"));
}

TEST(Sounds, TwelveDifferentOnesPlayOrStaySilentWithoutADevice) {
    QSet<QByteArray> sounds;
    for (int number = 101; number <= 112; ++number)
        sounds << Synthesize(SoundId{number});
    EXPECT_EQ(sounds.size(), 12);
    EXPECT_FALSE(sounds.contains(QByteArray()));

    Loudspeaker().Play(SoundId::Click);
}

TEST(Art, EveryPictureRenders) {
    const QFileInfoList files = QDir(":/art").entryInfoList();
    EXPECT_THAT(files, Not(IsEmpty()));
    for (const QFileInfo& file : files)
        EXPECT_FALSE(Art(file.baseName()).isNull()) << file.baseName().toStdString();
}
