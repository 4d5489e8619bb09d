/*
 * Works the print chooser, the preview and the printing itself through a PrintDesk whose printers
 * let the test read the pages back. The windows are modal and hold up the call that opens them, so
 * what to do in a window is passed along as a function and runs while it is open. Findings are
 * kept in outer variables, or read from the pages and prompts once the window has closed.
 */
#include "reports/ui/print_desk.h"
#include "support/busy_hall.h"
#include "support/gestures.h"
#include "support/printouts.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using namespace reports;
using enum ReportId;
using Use = std::function<void(QWidget&)>;

// Ties a desk to a hall and keeps hold of the printers, which belong to the desk. The hall must
// outlive the room.
struct PrintRoom {
    explicit PrintRoom(TestHall& hall) : desk(hall.state, std::unique_ptr<Printers>(printers), nullptr) {}

    void InChooser(const ReportRequest& request, const Use& use) {
        WithModal([&] { desk.Choose(request); }, use);
    }

    void Print(ReportId report, int copies) {
        InChooser({report}, [&](QWidget& chooser) {
            // The chooser starts at one copy, so the button is clicked one time fewer than the
            // copies wanted.
            for (int copy = 1; copy < copies; ++copy)
                Click(chooser, "cmdLeftRight_1");
            Click(chooser, "cmdPrint");
        });
    }

    // Must stay declared before the desk: members are initialised in this order, and the desk's
    // initialiser takes this pointer over. The desk deletes the object, so the pointer is good for
    // as long as the desk lives.
    PdfPrinters* printers = new PdfPrinters;
    PrintDesk desk;
};

/// Presses a button that closes its window, and uses the window that opens in its place.
void PressAndFollow(QWidget& window, const QString& button, const Use& use) {
    // The timer has to be set before the click, because the click does not return until the next
    // window closes. It fires inside that window's event loop, and closing the window there lets
    // the click return.
    QTimer::singleShot(0, qApp, [use] {
        QWidget* next = QApplication::activeModalWidget();
        ASSERT_TRUE(next);
        use(*next);
        next->close();
    });
    Find<QAbstractButton>(window, button).click();
}

QStringList Offered(const QWidget& chooser) {
    QStringList captions;
    for (const auto* option : chooser.findChildren<QRadioButton*>()) {
        // Buttons count as offered when they are enabled and visible, so this has to be called
        // while the chooser is open. Captions that begin with Handicap are left out.
        if (option->isEnabled() && option->isVisible() && !option->text().startsWith("Handicap"))
            captions << option->text();
    }
    return captions;
}

TEST(Chooser, OffersWhatSuitsTheTournamentAndTheCaller) {
    TestHall fresh;
    PrintRoom(fresh).InChooser({}, [](QWidget& chooser) {
        EXPECT_THAT(Offered(chooser), ElementsAre("8.5 x 11 Chart", "8.5 x 11 Tour", "11 x 17 Tour", "Roster list"));
    });

    BusyHall hall(4);
    PrintRoom room(hall);
    // Asked for a receipt for the player in place 2, the chooser offers the Calcutta reports
    // alone. The general request that follows offers 13 reports, but not the receipt.
    room.InChooser({CalcuttaReceipt, 2}, [](QWidget& chooser) {
        EXPECT_THAT(Offered(chooser), ElementsAre("Calcutta Receipt", "Calcutta Listing"));
        EXPECT_EQ(TextOf(chooser, "lblSP"), "Printing Calcutta receipt for Maximilian Featherstonhaw");
    });
    room.InChooser({ScorecardFull}, [](QWidget& chooser) {
        EXPECT_THAT(Offered(chooser), AllOf(SizeIs(13), Not(Contains("Calcutta Receipt"))));
        // The style is chosen in one chooser and printed from the next, so the desk has to
        // remember it after the first has closed.
        Click(chooser, "OptStyle_1");
    });
    room.InChooser({ScorecardFull}, [](QWidget& chooser) { Click(chooser, "cmdPrint"); });
    EXPECT_THAT(room.printers->PagesRead(), ElementsAre(Mentions("Total Result")));
}

TEST(Chooser, ElevenBySeventeenNeedsAPrinterThatTakesIt) {
    TestHall hall;
    PrintRoom(hall).InChooser({}, [&](QWidget& chooser) {
        // The printer selected at first cannot take the large paper, so the choice must spring
        // back to the small one after the prompt.
        Click(chooser, "Option2_1");
        EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("does not support this paper size")));
        EXPECT_TRUE(Find<QRadioButton>(chooser, "Option2_0").isChecked());

        Choose(chooser, "Combo1", "Plotter");
        Click(chooser, "Option2_1");
        Click(chooser, "cmdLeftRight_1");
        EXPECT_EQ(TextOf(chooser, "lblSP"), "Printing 11 x 17 tour grid and results.");
        EXPECT_EQ(TextOf(chooser, "Label1"), "2 copies");

        // Leaving the plotter withdraws what it made possible: the paper returns to 8.5 x 11 and
        // the two copies to one, without a prompt.
        Choose(chooser, "Combo1", "Display only");
        EXPECT_EQ(TextOf(chooser, "lblSP"), "Printing 8.5 x 11 tour grid and results.");
        EXPECT_EQ(TextOf(chooser, "Label1"), "1 copy");
        EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty());
    });
}

TEST(Chooser, WithoutTheDefaultPrinterItDisplays) {
    TestHall hall;
    PrintRoom room(hall);
    // Set before the chooser opens. Another printer is installed, but the chooser must fall back
    // to the display rather than pick the plotter unasked.
    room.printers->Installed = {"Plotter"};
    QString shown;
    room.InChooser({Roster}, [&](QWidget& chooser) {
        EXPECT_EQ(TextOf(chooser, "Combo1"), "Display only");
        PressAndFollow(chooser, "cmdPrint", [&](QWidget& preview) { shown = preview.objectName(); });
    });
    EXPECT_EQ(shown, "frmDraw");
}

TEST(Chooser, TheRequestForAnotherReportIsEncoded) {
    TestHall hall;
    // The file has to be written before the Deployment is built from its folder, or the address
    // would not be found.
    WriteBytes(hall.state.folders.ProgramFolder + "kordavex.ini", "[Addresses]\nSupport=help@example.com\n");
    hall.state.deployment = Deployment(hall.state.folders.ProgramFolder);
    PrintRoom(hall).InChooser({}, [](QWidget& chooser) { Click(chooser, "lblReport"); });
    EXPECT_THAT(hall.shell.Opened,
                ElementsAre(BeginsWith("mailto:help@example.com?subject=Kordavex_Report&body=Please%20describe")));
    EXPECT_THAT(hall.prompts.Shown, IsEmpty());

    // When no mail program starts, the prompt must give address and subject in plain text, so that
    // the user can write the message himself.
    hall.shell.Fails = true;
    PrintRoom(hall).InChooser({}, [](QWidget& chooser) { Click(chooser, "lblReport"); });
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Not able to start an e-mail message.\n\nPlease write to "
                                                      "help@example.com with the subject \"Kordavex_Report\" from your "
                                                      "e-mail program."));
}

TEST(Printing, EachCopyIsOnePageOfRealText) {
    BusyHall hall(64);
    PrintRoom room(hall);
    // Twelve copies are asked for, but ten pages come out: the number of copies stops at 10. One
    // page per copy also shows that a full roster of 64 fits on a single page.
    room.Print(Roster, 12);
    EXPECT_THAT(room.printers->PagesRead(),
                AllOf(SizeIs(10), Each(AllOf(Mentions("Montgomery"), Mentions("1600.00 Maximilian Featherstonhaw")))));
}

TEST(Printing, ARefusalIsToldOnceAndNothingIsPrintedOrShown) {
    BusyHall hall(4);
    hall.state.DatabaseSupport = false;
    // Clears earlier texts, so that the two counted below come from the print job and the preview.
    hall.prompts.TakeTexts();
    PrintRoom room(hall);

    // Three copies must yield one refusal, not three; the preview adds the second.
    room.Print(BreakPool, 3);
    room.desk.Preview(BreakPool);

    EXPECT_THAT(hall.prompts.TakeTexts(), AllOf(SizeIs(2), Each(BeginsWith("Cannot print BreakPool results."))));
    EXPECT_FALSE(QFile::exists(room.printers->Path()));
}

TEST(Printing, AJobThatCannotStartIsReported) {
    TestHall hall;
    PrintRoom room(hall);
    // A folder standing where the output file should go makes it impossible to open that file for
    // writing.
    QDir().mkpath(room.printers->Path());
    room.Print(Roster, 1);
    EXPECT_THAT(hall.TakeErrors(), ElementsAre(Mentions("The printer did not take the document")));
}

TEST(Preview, ScrollsAsFarAsThePageReaches) {
    // The second number is the part of the page's width that the screen cannot show. At 1024
    // nothing is hidden and the horizontal bar is disabled; at 800 it has 690 to scroll.
    for (const auto& [screenWidth, hidden] : {std::pair{1024, 0}, {800, 690}}) {
        TestHall hall(screenWidth);
        PrintRoom room(hall);
        WithModal([&] { room.desk.Preview(Roster); },
                  [hidden = hidden](QWidget& preview) {
                      auto& across = Find<QScrollBar>(preview, "HScroll1");
                      EXPECT_EQ(across.isEnabled(), hidden > 0);
                      // Far beyond the range on purpose: a scroll bar limits the value to its
                      // maximum, so the picture ends at its furthest position, shifted left and up
                      // by the hidden parts.
                      across.setValue(100'000);
                      Find<QScrollBar>(preview, "VScroll1").setValue(100'000);
                      EXPECT_EQ(Find(preview, "picDraw").pos(), QPoint(-ToPixels(hidden), -ToPixels(7941)));
                      EXPECT_FALSE(preview.findChild<QWidget*>("fraPage"));
                  });
    }
}

TEST(Preview, TurnsPagesAndLeadsToTheChooser) {
    BusyHall hall(64);
    PrintRoom room(hall);
    QString line;
    WithModal([&] { room.desk.Preview(BreakPool); },
              [&](QWidget& preview) {
                  // Keeps a piece of the first page to compare with the same piece after turning,
                  // since the label alone could change while the picture stayed.
                  const QImage first = Find(preview, "PicBack").grab().toImage().copy(0, 200, 400, 200);
                  Find<QScrollBar>(preview, "HScroll2").setValue(2);
                  EXPECT_EQ(TextOf(preview, "lblPage"), "Page 2 of 2");
                  EXPECT_NE(Find(preview, "PicBack").grab().toImage().copy(0, 200, 400, 200), first);
                  // The chooser opened from the preview must already be set to the previewed
                  // report. Its caption is stored here and checked after both windows have closed.
                  PressAndFollow(preview, "cmdPrt", [&](QWidget& chooser) { line = TextOf(chooser, "lblSP"); });
              });
    EXPECT_EQ(line, "Printing breal pool sequence.");
}

} // namespace
