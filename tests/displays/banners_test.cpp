/*
 * Drives the banner code from the fitting arithmetic up to the windows, with real picture files on
 * disk and timers fired by hand instead of by waiting. A banner is a path in the settings plus a
 * picture in a BannerPictures. The box rotates through the pictures, while the editor changes
 * paths and keep-ratio flags by slot number. Answers to prompts are queued on the hall before the
 * click that asks for them, so the order of those two lines matters. Results are read from label
 * texts, painted pixels and the settings, in one case after decoding the saved file.
 */
#include "displays/ui/banner_box.h"
#include "displays/ui/banner_window.h"
#include "support/gestures.h"
#include "support/odd_files.h"
#include "support/test_hall.h"
#include "support/timers.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

using namespace displays;

namespace {

// The size is in pixels and the suffix of the name selects the format. The tests use .bmp, which
// loses no colour, so a painted pixel can be compared exactly. The folder is joined to the name
// without a separator and so must end in one.
QString PictureFile(const TestHall& hall, const QString& name, QSize size, QColor color) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    const QString path = hall.state.folders.BannerFolder + name;
    EXPECT_TRUE(picture.save(path));
    return path;
}

} // namespace

// The frame is 3900 x 900. With the ratio kept, both sides shrink by the smaller factor: 6000 x
// 450 takes 0.65 and becomes 3900 x 292.5, placed (900 - 292.5) / 2 = 303.75 down. Without it,
// each side is cut to the frame on its own, so 6000 x 450 becomes 3900 x 450. A smaller picture
// keeps its size: 3000 x 750 moves in by 450 and 75.
TEST(Banners, AreCentredAndShrunkOnlyWhenTooLarge) {
    const struct {
        QSizeF Picture;
        bool KeepRatio;
        QRectF Place;
    } cases[] = {
        {{3900, 900}, true, {0, 0, 3900, 900}},        {{3000, 750}, false, {450, 75, 3000, 750}},
        {{6000, 450}, true, {0, 303.75, 3900, 292.5}}, {{6000, 450}, false, {0, 225, 3900, 450}},
        {{7800, 3600}, true, {975, 0, 1950, 900}},     {{7800, 3600}, false, {0, 0, 3900, 900}},
        {{1950, 1800}, false, {975, 0, 1950, 900}},
    };
    for (const auto& [picture, keepRatio, place] : cases)
        EXPECT_EQ(FitBanner(picture, keepRatio), place) << picture.width() << " x " << picture.height();
}

TEST(Banners, RotationSkipsMissingAndBrokenPicturesAndEndsWhenNoneIsLeft) {
    TestHall hall;
    SettingsRecord& settings = hall.state.mysettings;
    // Puts a black pause after each picture, which is why black stands between the colours
    // expected below.
    settings.BannerBlank = true;
    settings.BannerPath[2] = PictureFile(hall, "red.bmp", {260, 60}, Qt::red);
    settings.BannerPath[3] = hall.DataPath("missing.jpg");
    // This path exists but leads to the hall's record file, so it fails at decoding, where slot 3
    // fails at finding the file.
    settings.BannerPath[4] = hall.state.folders.HallPath();
    settings.BannerPath[10] = PictureFile(hall, "blue.bmp", {520, 120}, Qt::blue);
    BannerBox box(hall.state, nullptr);
    const auto shown = [&] { return box.grab().toImage().pixelColor(box.rect().center()); };

    box.ToggleAdvertising();
    // Slots 3 and 4 cost no turn: blue from slot 10 follows red after a single pause, and then the
    // rotation wraps to slot 2. The interval is read before the tick because it belongs to what is
    // on show now, 5000 ms for a picture and 500 ms for a pause.
    for (const QColor expected : {Qt::red, Qt::black, Qt::blue, Qt::black, Qt::red}) {
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(Find<QTimer>(box, "Timer15").interval(), expected == Qt::black ? 500 : 5000);
        Tick(box, "Timer15");
    }
    EXPECT_THAT(settings.BannerPath[3].Trimmed(), BeginsWith("ERROR/"));

    // Takes the pictures away while the rotation is running. It must stop by itself, and the next
    // attempt to start must tell the user why nothing happens.
    box.Pictures() = {};
    TickUntilStopped(box, "Timer15");
    EXPECT_FALSE(box.IsAdvertising());
    box.ToggleAdvertising();
    EXPECT_THAT(hall.LastMessage(), BeginsWith("No banner available."));
}

TEST(Banners, EditorLoadsSwapsDeletesAndSavesOnExit) {
    TestHall hall;
    hall.state.mysettings.BannerPath[7] = hall.DataPath("missing.jpg");
    BannerPictures pictures;
    frmBanner editor(hall.state, pictures, nullptr);
    ShowWindow(editor);
    Click(editor, "cmdView_7");
    EXPECT_EQ(TextOf(editor, "lblError"), "Error loading slide 7");

    // 300 x 100 is too large for 260 x 60 pixels. With the ratio kept, the height decides: 60 /
    // 100 = 0.6 gives 180 x 60. With the box unticked, each side is cut separately, giving 260 x
    // 60.
    const QString large = PictureFile(hall, "large.bmp", {300, 100}, Qt::red);
    hall.prompts.WillChoose(large);
    Click(editor, "cmdLoad_1");
    EXPECT_EQ(TextOf(editor, "lblWidth"), "Image size: 300W x 100H");
    EXPECT_EQ(TextOf(editor, "lblHeight"), "Resize to: 180W x 60H");
    Click(editor, "chkRatio_1");
    EXPECT_EQ(TextOf(editor, "lblHeight"), "Resize to: 260W x 60H");
    Click(editor, "cmdRun");
    EXPECT_EQ(hall.LastMessage(), "Only one banner available");

    hall.prompts.WillChoose(PictureFile(hall, "small.bmp", {200, 50}, Qt::blue));
    Click(editor, "cmdLoad_4");
    Click(editor, "cmdRun");
    // One tick brings up the small picture; 200 x 50 fits the frame as it is.
    Tick(editor, "Timer1");
    EXPECT_EQ(TextOf(editor, "lblHeight"), "No Resize");

    QWidget& first = Find(editor, "lblBanLoc_1");
    // Qt sends the release to the widget that took the press, so the drop point is given in that
    // label's own coordinates. The mapping holds because both labels have the same parent. The
    // drop swaps slots 1 and 4 and ends the run.
    QTest::mousePress(&first, Qt::LeftButton);
    QTest::mouseRelease(&first, Qt::LeftButton, {},
                        first.mapFromParent(Find(editor, "lblBanLoc_4").geometry().center()));
    EXPECT_EQ(TextOf(editor, "cmdRun"), "Run");
    EXPECT_EQ(TextOf(editor, "lblHeight"), "Resize to: 260W x 60H");

    hall.prompts.WillAnswer(Answer::Yes);
    Click(editor, "cmdDelete_1");
    hall.prompts.WillChoose(hall.state.folders.HallPath());
    Click(editor, "cmdLoad_2");
    EXPECT_THAT(hall.LastMessage(), BeginsWith("Error loading your image."));
    Click(editor, "cmdView_2");
    EXPECT_EQ(TextOf(editor, "lblError"), "Error loading slide 2");
    Click(editor, "Command1");

    // Reads the file back instead of the settings in memory, to prove that leaving by Command1
    // wrote them. Slot 4 has the large picture together with its unticked ratio, so the flag
    // travelled with the path.
    const auto saved = DecodeRecord<SettingsRecord>(BytesOf(hall.state.folders.SettingsPath()));
    EXPECT_TRUE(saved.BannerPath[1].IsBlank());
    EXPECT_EQ(saved.BannerPath[4].Trimmed(), large);
    EXPECT_FALSE(saved.BannerKeepRatio[4]);
}

TEST(Banners, APipeForAPictureIsRefusedAtOnce) {
    TestHall hall;
    const QString path = hall.state.folders.BannerFolder + "pipe.jpg";
    const Pipe pipe(path);
    hall.state.mysettings.BannerPath[3] = path;
    QElapsedTimer answered;
    // The clock starts before the preload, so one limit covers both readings of the pipe, the
    // preload's and the load button's. Waiting for a writer even once would use up the time.
    answered.start();

    BannerPictures pictures = PreloadBanners(hall.state.mysettings);
    EXPECT_THAT(hall.state.mysettings.BannerPath[3].Trimmed(), BeginsWith("ERROR/"));
    frmBanner editor(hall.state, pictures, nullptr);
    ShowWindow(editor);
    hall.prompts.WillChoose(path);
    Click(editor, "cmdLoad_2");
    EXPECT_THAT(hall.LastMessage(), BeginsWith("Error loading your image."));
    EXPECT_LT(answered.elapsed(), PipePatience.count() / 2);
}

TEST(Banners, ADraggedPathShowsItsOutlineUnderThePointerUntilItIsDropped) {
    TestHall hall;
    hall.state.mysettings.BannerPath[1] = hall.DataPath("first.jpg");
    BannerPictures pictures;
    frmBanner editor(hall.state, pictures, nullptr);
    ShowWindow(editor);
    QWidget& first = Find(editor, "lblBanLoc_1");
    const QWidget& fourth = Find(editor, "lblBanLoc_4");
    const QWidget& outline = Find(editor, "shpDrag");
    // The point inside the label where it is gripped. The outline must keep this offset from the
    // pointer: at (40, 60) it lies (10, 55) away from the label's own place.
    const QPoint hold(30, 5);
    // Chosen so that the outline lands with its corner exactly on the fourth label's corner.
    const QPoint over = first.mapFromParent(fourth.geometry().topLeft()) + hold;
    EXPECT_FALSE(outline.isVisible());

    QTest::mousePress(&first, Qt::LeftButton, {}, hold);
    for (const QPoint& at : {QPoint(40, 60), over}) {
        // A move has no button that changes, hence NoButton, but it must carry the left button as
        // held down to count as dragging.
        QMouseEvent move(QEvent::MouseMove, at, first.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&first, &move);
        EXPECT_TRUE(outline.isVisible());
        EXPECT_EQ(outline.geometry(), first.geometry().translated(at - hold));
    }
    QTest::mouseRelease(&first, Qt::LeftButton, {}, over);

    EXPECT_FALSE(outline.isVisible());
    EXPECT_THAT(hall.state.mysettings.BannerPath[4].Trimmed(), FinishesWith("first.jpg"));
    EXPECT_TRUE(hall.state.mysettings.BannerPath[1].IsBlank());
}

TEST(Banners, AnEmptySlotShowsTheFillItWasGivenWhateverIsClickedNext) {
    TestHall hall;
    BannerPictures pictures;
    frmBanner editor(hall.state, pictures, nullptr);
    ShowWindow(editor);
    // Samples the centre of the label as painted, so a fill that is stored but lost on repainting
    // would show.
    const auto swatch = [&] {
        QWidget& shown = Find(editor, "lblBack_3");
        return shown.grab().toImage().pixelColor(shown.rect().center());
    };

    hall.prompts.WillChoose(Rgb(0, 128, 0));
    Click(editor, "lblBack_3");
    EXPECT_EQ(swatch(), QColor(0, 128, 0));
    // The ratio box is clicked twice, so it ends ticked again, as the last line expects.
    for (const char* control : {"chkRatio_3", "cmdView_3", "chkRatio_3"}) {
        Click(editor, control);
        EXPECT_EQ(swatch(), QColor(0, 128, 0)) << control;
    }
    EXPECT_EQ(TextOf(editor, "lblError"), "No banner at position 3");
    EXPECT_TRUE(hall.state.mysettings.BannerKeepRatio[3]);
}
