/*
 * Tests the toolkit's input boxes, windows, shell, sounds, pictures and file dialog through real
 * Qt events sent to widgets on the offscreen platform. Most tests build a Dialog, put named
 * controls in it, show it so that it has the keyboard, and then act as the operator would.
 * ScriptedPrompts collects messages for a test to take and compare, while MessageBoxes opens real
 * ones, which have to be handled inside WithModal. The tables of gestures and the helpers for
 * several kinds of box let one test body cover many combinations.
 */
#include "support/fakes.h"
#include "support/gestures.h"
#include "support/test_hall.h"
#include "toolkit/art.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/entry_field.h"
#include "toolkit/limited_box.h"
#include "toolkit/loudspeaker.h"
#include "toolkit/message_boxes.h"
#include "toolkit/tones.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace toolkit;

// Under a locale with a decimal comma, the dot typed in 12.x5 shows as a comma and the x is
// dropped, which leaves 12,5.
TEST(EntryField, MoneyTakesDigitsAndEitherSeparator) {
    const CommaLocale locale;
    ScriptedPrompts prompts;
    Dialog window("window", {}, nullptr);
    Make<EntryField>("fee", &window, Keys::Money, prompts);
    ShowWindow(window);

    Type(window, "fee", "12.x5");
    // Built by hand with key code 0 and the character as its text, because QTest's key functions
    // take a Qt::Key or a char, and Ł has no Latin-1 char.
    QKeyEvent foreign(QEvent::KeyPress, 0, Qt::NoModifier, "Ł");
    QApplication::sendEvent(window.findChild<QWidget*>("fee"), &foreign);

    EXPECT_EQ(TextOf(window, "fee"), "12,5");
    // A character that the records can't hold is no digit either, and told as such.
    const QString onlyDigits = "Only Digits and the decimal separator are accepted in this field.";
    // Two refusals in all: one for the x and one for the Ł.
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(onlyDigits, onlyDigits));
}

// The first half follows one edit through interruptions to a single commit; the second has the
// commit itself raise a message while the window closes.
TEST(EntryField, CommitsOncePerEditAndNeverClosesItsWindow) {
    MessageBoxes prompts("Kordavex");
    Dialog window("window", {}, nullptr);
    auto* field = Make<EntryField>("race", &window, Keys::Digits, prompts);
    Make<QPushButton>("other", &window);
    const QSignalSpy commits(field, &EntryField::Committed);
    ShowWindow(window);

    Type(window, "race", "7");
    // The program's Show and the operator's Escape both come in the middle of the edit. The field
    // has to end with the typed 7, not the 5, and commit it once, when the click on the other
    // button takes the focus.
    field->Show("5");
    QTest::keyClick(field, Qt::Key_Escape);
    Click(window, "other");
    EXPECT_EQ(field->text(), "7");
    EXPECT_EQ(commits.size(), 1);
    // Escape closes a QDialog unless something takes the key first, so the window still being
    // there shows that the field did.
    EXPECT_TRUE(window.isVisible());

    // From here on a commit opens a message box, which takes the focus from the field while the
    // commit is still under way. That must not count as leaving the field again, so 99 adds one
    // commit and the total is two. The tag in the text checks that the box shows markup as plain
    // characters.
    QObject::connect(field, &EntryField::Committed, [&] { prompts.Tell("<b>Too high"); });
    Type(window, "race", "99");
    WithModal([&] { window.close(); },
              [](QWidget& box) { EXPECT_EQ(static_cast<QMessageBox&>(box).textFormat(), Qt::PlainText); });
    EXPECT_EQ(commits.size(), 2);
}

// A number box selects its whole text on every click, so that the next key replaces it, and so does one that selects
// on a click only; a box that selects only as the focus comes leaves a later click to place the cursor.
TEST(EntryField, AClickSelectsTheWholeNumberHoweverTheFocusCame) {
    ScriptedPrompts prompts;
    Dialog window("window", {}, nullptr);
    auto* fee = Make<EntryField>("fee", &window, Keys::Money, prompts);
    auto* name = Make<EntryField>("name", &window, Keys::Any, prompts);
    name->SetSelectsOnEntry(true);
    // Without a layout the boxes would all lie at the same corner, and a click would reach only
    // the topmost.
    name->move(0, 40);
    auto* clickOnly = Make<EntryField>("clickOnly", &window, Keys::Money, prompts);
    clickOnly->SetSelectsOnEntry(false);
    clickOnly->move(0, 80);
    ShowWindow(window);

    const QString byKey = "by key", byThisClick = "by this click", byAnEarlierClick = "by an earlier click";
    // Each row names a box, how the focus reached it before the click under test, and whether that
    // click leaves the whole text selected. The name box is the one that differs: only the click
    // that also brings the focus selects, while one after Tab or an earlier click just places the
    // cursor.
    const struct {
        EntryField* Box;
        QString FocusCame;
        bool SelectsAll;
    } cases[]{
        {fee, byKey, true},       {fee, byThisClick, true},       {fee, byAnEarlierClick, true},
        {name, byKey, false},     {name, byThisClick, true},      {name, byAnEarlierClick, false},
        {clickOnly, byKey, true}, {clickOnly, byThisClick, true}, {clickOnly, byAnEarlierClick, true},
    };
    for (const auto& [box, came, selectsAll] : cases) {
        SCOPED_TRACE((box->objectName() + " " + came).toStdString());
        // Takes the focus away from the box of the last row, so that each row starts from outside.
        window.setFocus();
        box->setText(box == name ? "Joe Smith" : "0.00");
        if (came == byKey)
            box->setFocus(Qt::TabFocusReason);
        if (came == byAnEarlierClick)
            Click(*box);

        // The click under test. In the rows "by this click" nothing went before it, so it brings
        // the focus as well.
        Click(*box);

        ASSERT_TRUE(box->hasFocus());
        // Only whether the entire text is selected is compared; where the cursor lands otherwise
        // is left open.
        EXPECT_EQ(box->selectedText() == box->text(), selectsAll) << box->selectedText().toStdString();
    }
}

// A double-click is a click too: it selects the whole amount, not the cents that the word under the mouse would give,
// so that the 5 typed next makes the fee 5 and not 20.50.
TEST(EntryField, ADoubleClickSelectsTheWholeNumber) {
    ScriptedPrompts prompts;
    Dialog window("window", {}, nullptr);
    auto* fee = Make<EntryField>("fee", &window, Keys::Money, prompts);
    ShowWindow(window);
    fee->setText("20.00");
    Click(*fee);
    // Position 4 of 20.00 lies between the two last zeros, so the middle of the cursor's rectangle
    // is a point on the cents. A plain QLineEdit would select just the word 00 on a double-click
    // there.
    fee->setCursorPosition(4);
    const QPoint cents = fee->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();

    QTest::mouseDClick(fee, Qt::LeftButton, {}, cents);

    EXPECT_EQ(fee->selectedText(), "20.00");
}

// A triple click is a click too; a hand that drags across the text means what it selects.
TEST(EntryField, ATripleClickSelectsTheWholeNumberAndADragWhatItCrossed) {
    ScriptedPrompts prompts;
    Dialog window("window", {}, nullptr);
    auto* fee = Make<EntryField>("fee", &window, Keys::Money, prompts);
    ShowWindow(window);
    // Turns a place in the text into a point for the mouse by putting the cursor there and asking
    // where it is drawn. It moves the cursor and clears the selection as it does so.
    const auto before = [fee](int position) {
        fee->setCursorPosition(position);
        return fee->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    };

    const std::vector<std::pair<QString, std::function<void(QPoint, QPoint)>>> gestures = {
        {"20.00",
         [fee](QPoint cents, QPoint) {
             // Qt takes a press for the third of a triple click when it soon follows a
             // double-click at nearly the same point, so all three go to one place.
             QTest::mouseClick(fee, Qt::LeftButton, {}, cents);
             QTest::mouseDClick(fee, Qt::LeftButton, {}, cents);
             QTest::mouseClick(fee, Qt::LeftButton, {}, cents);
         }},
        {"20",
         [fee](QPoint start, QPoint point) {
             // A press before the first digit, a move and a release after the second select 20 and
             // leave the cents alone.
             QTest::mousePress(fee, Qt::LeftButton, {}, start);
             QTest::mouseMove(fee, point);
             QTest::mouseRelease(fee, Qt::LeftButton, {}, point);
         }},
    };
    for (const auto& [selected, gesture] : gestures) {
        SCOPED_TRACE(selected.toStdString());
        fee->setText("20.00");
        Click(*fee);
        // The expected text tells the gestures apart: the two characters of 20 mean the drag,
        // which starts at position 0, and anything else the clicks, which start at position 4. The
        // second point is used by the drag alone.
        gesture(selected.size() == 2 ? before(0) : before(4), before(2));

        EXPECT_EQ(fee->selectedText(), selected);
    }
}

// A box that selects on a click only keeps its cursor as the focus comes, however it comes; that includes the window
// taking the keyboard back from a refusal's message. A box that selects as the focus comes too is selected.
TEST(EntryField, ABoxThatSelectsOnAClickOnlyKeepsItsCursorAsTheFocusComes) {
    MessageBoxes prompts("Kordavex");
    Dialog window("window", {}, nullptr);
    auto* clickOnly = Make<EntryField>("clickOnly", &window, Keys::Money, prompts);
    clickOnly->SetSelectsOnEntry(false);
    auto* both = Make<EntryField>("both", &window, Keys::Money, prompts);
    both->move(0, 40);
    ShowWindow(window);

    const std::vector<std::pair<QString, std::function<void(EntryField&)>>> ways = {
        {"by Tab", [](EntryField& box) { box.setFocus(Qt::TabFocusReason); }},
        {"by the program", [](EntryField& box) { box.setFocus(); }},
        {"back from a refusal",
         [](EntryField& box) {
             // The click selects the text and End drops the selection again, with the cursor at
             // position 5. The refused X then opens a real message box, which WithModal dismisses,
             // and ShowWindow waits until the window has the keyboard back.
             Click(box);
             QTest::keyClick(&box, Qt::Key_End);
             WithModal([&] { QTest::keyClick(&box, Qt::Key_X); }, [](QWidget&) {});
             ShowWindow(*box.window());
         }},
    };
    for (EntryField* box : {clickOnly, both}) {
        for (const auto& [way, bringFocus] : ways) {
            SCOPED_TRACE((box->objectName() + " " + way).toStdString());
            window.setFocus();
            box->setText("20.00");
            // The end of 20.00. It is set while the box lacks the focus, so a cursor found there
            // afterwards was kept and not placed anew.
            box->setCursorPosition(5);

            bringFocus(*box);

            ASSERT_TRUE(box->hasFocus());
            if (box == clickOnly) {
                EXPECT_EQ(box->selectedText(), "");
                EXPECT_EQ(box->cursorPosition(), 5);
            } else {
                EXPECT_EQ(box->selectedText(), "20.00");
            }
        }
    }
}

TEST(EntryField, NoButtonStaysPressedAfterAMessageRaisedByClickingIt) {
    MessageBoxes prompts("Kordavex");
    Dialog window("window", {}, nullptr);
    // The press on the button takes the focus from the field, the field commits, and the message
    // opens before mousePress returns. The button therefore is down while another window blocks
    // its own, and needs its release from elsewhere.
    auto* field = Make<EntryField>("percent", &window, Keys::Digits, prompts);
    auto* button = Make<QPushButton>("update", &window);
    button->move(0, 40);
    // A refusal hands the field back once the click is over.
    QObject::connect(field, &EntryField::Committed, [&] {
        prompts.Tell("Too high");
        QTimer::singleShot(0, field, qOverload<>(&QWidget::setFocus));
    });
    ShowWindow(window);
    Type(window, "percent", "150");

    // The message takes the release of the click that raised it.
    WithModal([&] { QTest::mousePress(button, Qt::LeftButton); },
              [&](QWidget&) { QTest::mouseRelease(button, Qt::LeftButton); });
    // Runs the zero timer, so that the button is looked at after the field has the focus back.
    QApplication::processEvents();

    EXPECT_FALSE(button->isDown());
}

namespace {

/// Where the mouse and the drops reach a box.
QWidget& Surface(QWidget& box) {
    // A scroll area receives mouse and drop events on its viewport, not on itself.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&box))
        return *area->viewport();
    // lineEdit() is null unless the combo box is editable, as the ones in these tests are.
    if (auto* list = qobject_cast<QComboBox*>(&box))
        return *list->lineEdit();
    return box;
}

/// The ways in which the operator can bring a text into a box, at its end.
const std::vector<std::pair<const char*, std::function<void(QWidget&, const QString&)>>> WaysIn = {
    {"typed",
     [](QWidget& box, const QString& text) {
         for (const QChar character : text) {
             // A key event of its own for each character, with key code 0, so that characters on
             // no QTest key can be typed too.
             QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, character);
             QApplication::sendEvent(&box, &key);
         }
     }},
    {"pasted",
     [](QWidget& box, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
     }},
    {"pasted with shift+insert",
     [](QWidget& box, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"pasted from the context menu",
     [](QWidget& box, const QString& text) {
         QApplication::clipboard()->setText(text);
         QWidget& surface = Surface(box);
         const QPoint at = surface.rect().center();
         // Sent as a right click would send it, with the point both inside the surface and on the
         // screen.
         QContextMenuEvent open(QContextMenuEvent::Mouse, at, surface.mapToGlobal(at));
         QApplication::sendEvent(&surface, &open);
         // Qt's boxes pop the menu up without waiting for a choice, so it is the active pop-up
         // once sendEvent returns.
         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         // A failed ASSERT leaves this lambda only; the calling test goes on to its own checks.
         ASSERT_TRUE(menu) << "no context menu";
         const QList<QAction*> items = menu->actions();
         // Compared by its beginning, since Qt adds the shortcut to the item's text after a tab.
         const auto paste =
             std::ranges::find_if(items, [](QAction* item) { return item->text().startsWith("&Paste"); });
         ASSERT_NE(paste, items.end()) << "no paste in the context menu";
         // The menu goes before the paste runs, so that a message raised by the paste doesn't meet
         // an open pop-up. Its items can still be triggered, because a menu that deletes itself on
         // closing does so later, from the event loop.
         menu->close();
         (*paste)->trigger();
     }},
    {"dropped",
     [](QWidget& box, const QString& text) {
         QWidget& target = Surface(box);
         QMimeData dragged;
         dragged.setText(text);
         // Just after the last character.
         const QPoint end = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
         // Enter, move and drop follow in the order of a real drag. The box decides on the first
         // two whether it takes the text and where it would land.
         QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&target, &enter);
         QDragMoveEvent move(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&target, &move);
         QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&target, &drop);
     }},
    {"composed",
     [](QWidget& box, const QString& text) {
         // What an input method sends once a composed text is settled: it arrives whole and
         // without any key event.
         QInputMethodEvent composed;
         composed.setCommitString(text);
         QApplication::sendEvent(&box, &composed);
     }},
};

QString TextIn(const QWidget& box) {
    // Text boxes have the property plainText, combo boxes currentText and line boxes text. Asking
    // for one that a widget lacks gives an invalid value, so the first valid one is the box's own.
    for (const char* property : {"plainText", "currentText"}) {
        if (box.property(property).isValid())
            return box.property(property).toString();
    }
    return box.property("text").toString();
}

/// One box of each kind that the operator types into, each keeping to the code page.
class EveryKindOfBox {
public:
    EveryKindOfBox() {
        // An EntryField is given the prompts as it is made; the other four are plain Qt boxes and
        // are handed to KeepToCodePage instead.
        field = Make<EntryField>("alias", &window, Keys::Any, prompts);
        auto* line = Make<QLineEdit>("line", &window);
        KeepToCodePage(line, prompts);
        list = Make<QComboBox>("state", &window);
        list->setEditable(true);
        KeepToCodePage(list, prompts);
        auto* lines = Make<QPlainTextEdit>("story", &window);
        KeepToCodePage(lines, prompts);
        auto* message = Make<QTextEdit>("message", &window);
        KeepToCodePage(message, prompts);
        // The layout keeps the boxes from covering each other, so that clicks and drops reach the
        // one they are meant for.
        auto* layout = new QVBoxLayout(&window);
        boxes = {field, line, list, lines, message};
        for (QWidget* box : boxes)
            layout->addWidget(box);
        ShowWindow(window);
    }

    /// What the program puts in, at the box's end.
    static void Put(QWidget& box, const QString& text) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(&box)) {
            // Set through the property because QPlainTextEdit and QTextEdit share it by name but
            // have no common base class that offers it.
            box.setProperty("plainText", text);
            QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
        } else if (auto* combo = qobject_cast<QComboBox*>(&box)) {
            combo->setEditText(text);
            combo->lineEdit()->end(false);
        } else {
            // The cast checks nothing: whatever is neither a scroll area nor a combo box has to be
            // a QLineEdit.
            static_cast<QLineEdit&>(box).setText(text);
            static_cast<QLineEdit&>(box).end(false);
        }
    }

    /// The signal by which each box tells that its text changed.
    static std::unique_ptr<QSignalSpy> Changes(QWidget& box) {
        // The signals are given as text, since their names and parameters differ among the kinds:
        // editTextChanged for a combo box, textChanged with the text for a line box and without it
        // for a text box.
        const char* signal = qobject_cast<QComboBox*>(&box) ? SIGNAL(editTextChanged(QString)) : SIGNAL(textChanged());
        if (qobject_cast<QLineEdit*>(&box))
            signal = SIGNAL(textChanged(QString));
        return std::make_unique<QSignalSpy>(&box, signal);
    }

    // Declared before the window, so that it is destroyed after it: the boxes in the window were
    // given a reference to these prompts.
    ScriptedPrompts prompts;
    Dialog window{"window", {}, nullptr};
    EntryField* field;
    QComboBox* list;
    std::vector<QWidget*> boxes;
};

} // namespace

TEST(CodePage, ACharacterThatTheRecordsCantHoldIsRefusedHoweverTheOperatorBringsItIn) {
    EveryKindOfBox every;
    for (QWidget* box : every.boxes) {
        const std::string name = box->objectName().toStdString();
        for (const auto& [way, bring] : WaysIn) {
            EveryKindOfBox::Put(*box, "Nowak");
            box->setFocus();
            // Made after Put, so that the program's own change isn't counted.
            const auto changes = EveryKindOfBox::Changes(*box);
            bring(*box, "Ł");
            QApplication::processEvents();
            EXPECT_EQ(TextIn(*box), "Nowak") << name << " " << way;
            // No signal at all, not merely the old text restored: whoever watches the box must
            // never see the refused character.
            EXPECT_EQ(changes->size(), 0) << name << " " << way;
            EXPECT_THAT(every.prompts.TakeTexts(), ElementsAre("The character Ł can't be stored; please use another."))
                << name << " " << way;

            // The counter-check: the same way brings in Š and €, which the code page holds. A box
            // that simply refused pasting or dropping would pass the checks above and fail here.
            bring(*box, " Šimon €5");
            QApplication::processEvents();
            EXPECT_EQ(TextIn(*box), "Nowak Šimon €5") << name << " " << way;
            EXPECT_THAT(every.prompts.TakeTexts(), IsEmpty()) << name << " " << way;
        }
    }
}

TEST(CodePage, WhatTheProgramPutsInIsShownWholeAndRaisesNothing) {
    EveryKindOfBox every;
    // Show is called on the box that has the focus, where a character arriving could most easily
    // be taken for the operator's.
    every.field->setFocus();
    every.field->Show("Łukasz");
    EXPECT_EQ(every.field->text(), "Łukasz");
    auto* postal = Make<QLineEdit>("postal", &every.window);
    postal->setValidator(new QRegularExpressionValidator(QRegularExpression(".*"), postal));
    KeepToCodePage(postal, every.prompts);
    // Added after the window was shown, so it has to be shown by itself.
    postal->show();
    every.list->addItem("Łódź");
    for (QWidget* box : every.boxes) {
        EveryKindOfBox::Put(*box, "Łódź");
        EXPECT_EQ(TextIn(*box), "Łódź") << box->objectName().toStdString();
    }
    postal->setText("Łódź");
    QString text = "Łódź Ő";
    int position = 0;
    // Asked by the program, the validator takes even the Ő, which the operator couldn't type, and
    // tells nobody.
    EXPECT_EQ(postal->validator()->validate(text, position), QValidator::Acceptable);
    QApplication::processEvents();
    EXPECT_TRUE(postal->hasAcceptableInput());
    EXPECT_THAT(every.prompts.TakeTexts(), IsEmpty());

    // What the program put in stays, while the operator adds to it.
    QTest::keyClicks(postal, " 1");
    EXPECT_EQ(postal->text(), "Łódź 1");
    EXPECT_THAT(every.prompts.TakeTexts(), IsEmpty());
}

// Three boxes get the same three inputs. Two of them have a validator that changes the text, one
// set through the base class and one after KeepToCodePage, and the combo box has none.
TEST(CodePage, KeepsToItOverAValidatorOfTheBoxsOwnHoweverItIsGiven) {
    ScriptedPrompts prompts;
    Dialog window("window", {}, nullptr);
    auto* postal = Make<EntryField>("postal", &window, Keys::Any, prompts);
    // Upper case turns a micro sign, which the code page has, into a Greek capital, which it lacks.
    class Capitals : public QValidator {
    public:
        using QValidator::QValidator;
        State validate(QString& input, int&) const override {
            // A validator may rewrite its input, so what has to be judged is the text after this
            // line and not the key that was typed.
            input = input.toUpper();
            return Acceptable;
        }
    };
    // Given as to any line box.
    static_cast<QLineEdit*>(postal)->setValidator(new Capitals(postal));
    auto* digits = Make<EntryField>("race", &window, Keys::Digits, prompts);
    auto* plain = Make<QLineEdit>("plain", &window);
    KeepToCodePage(plain, prompts);
    plain->setValidator(new Capitals(plain));
    auto* list = Make<QComboBox>("state", &window);
    list->setEditable(true);
    KeepToCodePage(list, prompts);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* box : std::initializer_list<QWidget*>{postal, plain, list})
        layout->addWidget(box);
    ShowWindow(window);

    for (QWidget* box : std::initializer_list<QWidget*>{postal, plain, list}) {
        box->setFocus();
        // Typed, by the first of WaysIn. With Capitals, ab becomes AB, while µ becomes the Greek
        // capital and is refused along with Ő. The combo box keeps ab and µ as they are and
        // refuses only Ő.
        for (const QString text : {"ab", "µ", "Ő"})
            WaysIn.front().second(*box, text);
    }
    EXPECT_EQ(postal->text(), "AB");
    EXPECT_EQ(plain->text(), "AB");
    EXPECT_EQ(list->currentText(), "abµ");
    // Two refusals each from postal and plain and one from the combo box. The first names the
    // Greek capital Μ, which looks like a Latin M but is another character.
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(CodePageRefusal("Μ"), CodePageRefusal("Ő"), CodePageRefusal("Μ"),
                                                 CodePageRefusal("Ő"), CodePageRefusal("Ő")));

    // insert puts in all or nothing: the x makes the whole of 7x fail, so the 7 doesn't stay
    // either.
    digits->insert("7x");
    EXPECT_EQ(digits->text(), "");
    digits->insert("7");
    EXPECT_EQ(digits->text(), "7");
}

// Covers the ways in that the table of WaysIn lacks: a paste that the box's own rules refuse as
// well, the menu opened by key, and a clipboard that offers markdown.
TEST(CodePage, IsToldInBoxesWhoseOwnRulesRefuseItAndForTheKeyboardsMenuAndMarkdown) {
    ScriptedPrompts prompts;
    Dialog window("window", {}, nullptr);
    auto* fee = Make<EntryField>("fee", &window, Keys::Money, prompts);
    auto* area = Make<QLineEdit>("area", &window);
    area->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), area));
    KeepToCodePage(area, prompts);
    auto* list = Make<QComboBox>("state", &window);
    list->setEditable(true);
    KeepToCodePage(list, prompts);
    auto* story = Make<QPlainTextEdit>("story", &window);
    KeepToCodePage(story, prompts);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* box : std::initializer_list<QWidget*>{fee, area, list, story})
        layout->addWidget(box);
    ShowWindow(window);
    const QString refusal = CodePageRefusal("Ł");

    // Pasted, a character that neither the code page nor the box's own rules take is still told.
    for (QWidget* box : std::initializer_list<QWidget*>{fee, area}) {
        box->setFocus();
        QApplication::clipboard()->setText("Ł");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(TextIn(*box), "") << box->objectName().toStdString();
        // Pasted into the money box, Ł is told as a character that can't be stored. Typed there,
        // the same character is answered with the message about digits, as the first test shows.
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(refusal)) << box->objectName().toStdString();
    }

    // The menu key opens the combo box's menu on the combo itself, which hands it to its line.
    list->setFocus();
    // The y could be stored, yet neither letter arrives: the paste is refused whole.
    QApplication::clipboard()->setText("Ły");
    const QPoint at = list->rect().center();
    // The reason Keyboard and the combo box as receiver are what sets this apart from the menu in
    // WaysIn, which is sent to the line box.
    QContextMenuEvent open(QContextMenuEvent::Keyboard, at, list->mapToGlobal(at));
    QApplication::sendEvent(list, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    const QList<QAction*> items = menu->actions();
    const auto paste = std::ranges::find_if(items, [](QAction* item) { return item->text().startsWith("&Paste"); });
    ASSERT_NE(paste, items.end());
    menu->close();
    (*paste)->trigger();
    EXPECT_EQ(list->currentText(), "");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(refusal));

    // Another program may offer markdown before plain text, and a box of plain text takes it.
    auto* offered = new QMimeData;
    offered->setData("text/markdown", "Łódź");
    offered->setText("Lodz");
    // The clipboard owns the object from here on, so each offer below needs a new one.
    QApplication::clipboard()->setMimeData(offered);
    story->setFocus();
    QTest::keyClick(story, Qt::Key_V, Qt::ControlModifier);
    // Had the plain text been used, the box would now read Lodz, without a refusal.
    EXPECT_EQ(story->toPlainText(), "");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(refusal));

    // Its entities become characters in the box, though its text holds none.
    for (const QByteArray entity : {"&#x141;", "&#321;"}) {
        offered = new QMimeData;
        offered->setData("text/markdown", "Lodz " + entity);
        offered->setText("Lodz");
        QApplication::clipboard()->setMimeData(offered);
        QTest::keyClick(story, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(story->toPlainText(), "") << entity.toStdString();
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(refusal)) << entity.toStdString();
    }
    offered = new QMimeData;
    // Markdown as such is not refused. Its entities become é and &, the asterisks go, and no plain
    // text is offered that could have been taken instead.
    offered->setData("text/markdown", "Caf&eacute; &amp; *bar*");
    QApplication::clipboard()->setMimeData(offered);
    QTest::keyClick(story, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(story->toPlainText(), "Café & bar");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

// Both boxes hold ten characters and go through all of WaysIn, then undo, redo and replacement;
// after that come line breaks, format characters and a drop that would move its text.
TEST(LimitedBox, HoldsNoMoreThanItsRecordHoweverTheTextComesAndWhateverIsUndone) {
    ScriptedPrompts prompts;
    Dialog window("window", {}, nullptr);
    auto* story = Make<LimitedBox<QPlainTextEdit>>("story", &window, TextLimit{.Capacity = 10});
    auto* message = Make<LimitedBox<QTextEdit>>("message", &window, TextLimit{.Capacity = 10, .BreaksAsTwo = true});
    message->setAcceptRichText(false);
    KeepToCodePage(story, prompts);
    KeepToCodePage(message, prompts);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(story);
    layout->addWidget(message);
    ShowWindow(window);

    for (QAbstractScrollArea* box : std::initializer_list<QAbstractScrollArea*>{story, message}) {
        const std::string name = box->objectName().toStdString();
        // Every text that anything watching the box sees, undo and redo included.
        int longest = 0;
        QTextDocument* text = box == story ? story->document() : message->document();
        // The handler writes to `longest` by reference, so it is disconnected at the end of the
        // round, before that variable goes.
        const auto watch = QObject::connect(text, &QTextDocument::contentsChanged, [&] {
            longest = std::max(longest, static_cast<int>(text->toPlainText().size()));
        });
        for (const auto& [way, bring] : WaysIn) {
            EveryKindOfBox::Put(*box, "Nowak");
            box->setFocus();
            bring(*box, " Kowalski");
            QApplication::processEvents();
            // Nowak takes five of the ten places and the space with Kowalski would need nine, so
            // the text is cut after Kowa.
            EXPECT_EQ(TextIn(*box), "Nowak Kowa") << name << " " << way;

            // One undo takes back the whole insertion. The second finds nothing more, as setting a
            // plain text clears the history, and redo brings back the cut text and not the full
            // one.
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(TextIn(*box), "Nowak") << name << " " << way;
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(TextIn(*box), "Nowak") << name << " " << way;
            QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
            EXPECT_EQ(TextIn(*box), "Nowak Kowa") << name << " " << way;
            // Were the text put in whole and trimmed afterwards, the watch would have seen 14
            // characters.
            EXPECT_LE(longest, 10) << name << " " << way;

            // Full, the box still takes what replaces the selection.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            // With everything selected, the first key empties the box, so the old ten characters
            // must not count against the new ones.
            QTest::keyClicks(box, "Ann");
            EXPECT_EQ(TextIn(*box), "Ann") << name << " " << way;
            // And still refuses what the records' code page lacks, though it would fit.
            bring(*box, "Ł");
            QApplication::processEvents();
            EXPECT_EQ(TextIn(*box), "Ann") << name << " " << way;
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre(CodePageRefusal("Ł"))) << name << " " << way;
        }
        QObject::disconnect(watch);
    }

    // A line break takes two characters of a record that keeps it so; Enter then types nothing into a full box.
    for (auto [box, kept] :
         {std::pair<QAbstractScrollArea*, QString>{story, "Ann\nBob\nCy"}, {message, "Ann\nBob\n"}}) {
        // In the story a break counts as one: 3 + 1 + 3 + 1 + 2 makes ten, and all of it fits. In
        // the message it counts as two, so Ann, Bob and their breaks fill the ten and Cy stays
        // out. Either way the box is full when Return comes.
        EveryKindOfBox::Put(*box, "");
        box->setFocus();
        QApplication::clipboard()->setText("Ann\r\nBob\nCy");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(TextIn(*box), kept) << box->objectName().toStdString();
    }

    // A format character, which such a box types whatever is held with it, finds no room in a full box either.
    for (QAbstractScrollArea* box : std::initializer_list<QAbstractScrollArea*>{story, message}) {
        for (const Qt::KeyboardModifiers held :
             std::initializer_list<Qt::KeyboardModifiers>{Qt::NoModifier, Qt::ControlModifier | Qt::ShiftModifier}) {
            // Ten letters, so the box is full and nothing is selected that a key could replace.
            EveryKindOfBox::Put(*box, "Nowakowski");
            box->setFocus();
            // A soft hyphen, which is invisible in most places; comparing the text shows whether
            // it got in.
            QKeyEvent softHyphen(QEvent::KeyPress, 0, held, QString(QChar(0xAD)));
            QApplication::sendEvent(box, &softHyphen);
            EXPECT_EQ(TextIn(*box), "Nowakowski") << box->objectName().toStdString();
        }
    }

    // Text moved in from elsewhere that doesn't all fit is copied, so that its source loses nothing.
    EveryKindOfBox::Put(*story, "Nowak");
    QMimeData dragged;
    dragged.setText(" Kowalski");
    const QPoint end = story->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // Shift asks for a move, and both actions are allowed, so the box is free to answer with a
    // copy.
    QDragEnterEvent enter(end, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(story->viewport(), &enter);
    QDropEvent drop(end, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::ShiftModifier);
    // Makes sure that the drop starts out as a move; otherwise the copy found at the end would
    // prove nothing.
    ASSERT_EQ(drop.dropAction(), Qt::MoveAction);
    QApplication::sendEvent(story->viewport(), &drop);
    EXPECT_EQ(story->toPlainText(), "Nowak Kowa");
    EXPECT_TRUE(drop.isAccepted());
    // A drag's source deletes its text when it is told of a move. Only the first five characters
    // of " Kowalski" went in, so the drop is accepted, but as a copy.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}

namespace {

class WithoutControlBox : public Dialog {
public:
    // Gives up the close box while it is being built, before the window is ever shown.
    explicit WithoutControlBox(QWidget* owner = nullptr) : Dialog("bare", {}, owner) { RemoveCloseBox(); }
};

} // namespace

// Four windows get the same request from the desktop: one with a close box, one that removed it,
// one without a frame and a splash screen. Only the first may go.
TEST(Dialog, WithoutAControlBoxIgnoresTheDesktopsCloseButNotTheProgramsOwn) {
    Dialog boxed("boxed", {}, nullptr);
    WithoutControlBox bare;
    Dialog frameless("frameless", {}, nullptr);
    frameless.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Dialog splash("splash", {}, nullptr);
    splash.setWindowFlags(Qt::SplashScreen);
    // The cast gives all four pointers one type, without which the list in the loop would not
    // compile.
    for (Dialog* window : {&boxed, static_cast<Dialog*>(&bare), &frameless, &splash}) {
        ShowWindow(*window);
        // What the desktop's close box, or Alt+F4, comes to.
        QCloseEvent close;
        // Sent to the window handle, where the platform's own requests arrive. QWidget::close
        // would be the program's way, which is tried below.
        QApplication::sendEvent(window->windowHandle(), &close);
        EXPECT_EQ(window->isVisible(), window != &boxed) << window->objectName().toStdString();
    }
    EXPECT_TRUE(bare.close());
    EXPECT_FALSE(bare.isVisible());
}

TEST(Dialog, AModalWindowMinimisedAllTheSameComesBackWithItsOwner) {
    MessageBoxes prompts("Kordavex");
    QWidget owner;
    ShowWindow(owner);
    // Runs while the modal window is open. Both are minimised as the desktop might do it, and once
    // the events are handled neither may be so, or the operator would face a blocked program with
    // nothing to answer.
    const auto minimiseBoth = [&](QWidget& modal) {
        modal.setWindowState(Qt::WindowMinimized);
        owner.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        EXPECT_FALSE(modal.isMinimized() || owner.isMinimized()) << modal.metaObject()->className();
        EXPECT_TRUE(modal.isVisible());
    };
    WithoutControlBox window(&owner);
    // The behaviour isn't switched on here: OffscreenApplication calls KeepModalWindowsInView
    // before any test runs.
    WithModal([&] { window.exec(); }, minimiseBoth);
    ShowWindow(owner);
    WithModal([&] { prompts.Tell("Saved"); }, minimiseBoth);

    // A window that blocks nothing is the desktop's to minimise.
    owner.setWindowState(Qt::WindowMinimized);
    // The same request as before, now with no modal window open, has to be left alone.
    QApplication::processEvents();
    EXPECT_TRUE(owner.isMinimized());
}

TEST(Shell, OpensOnlyWebAndMailAddressesWithTheirValuesEncoded) {
    ScriptedPrompts prompts;
    RecordingShell shell;
    // Local paths, a script and a web address without a host: each has to end in one refusal and
    // never reach the shell's list.
    for (const QString hostile : {"file:///bin/sh", "/bin/sh", "C:\\run.exe", "javascript:alert(1)", "http://"}) {
        shell.ShellOpen(WebAddress(hostile), prompts);
        EXPECT_THAT(
            prompts.TakeTexts(),
            ElementsAre(AllOf(BeginsWith("This address was refused:\n\n"),
                              FinishesWith("\n\nOnly web pages (http, https) and e-mail (mailto) are opened."))))
            << hostile.toStdString();
    }
    // Given as a QUrl. The ftp address is valid and can be named in the refusal, but the space in
    // the second one's host makes it invalid; QUrl then gives no text, and the message can't say
    // which it was.
    shell.ShellOpen(QUrl("ftp://files.example.com/a.tor"), prompts);
    shell.ShellOpen(QUrl("http://exa mple.com"), prompts);
    // As typed, the same are named whole: the caller has the text that Qt lets go of.
    shell.ShellOpen(QString("http://exa mple.com"), prompts);
    shell.ShellOpen(QString("C:\\run.exe"), prompts);
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(Mentions("refused:\n\nftp://files.example.com/a.tor\n\n"),
                            BeginsWith("An address that is not valid was refused."),
                            Mentions("refused:\n\nhttp://exa mple.com\n\n"), Mentions("refused:\n\nC:\\run.exe\n\n")));
    EXPECT_THAT(shell.Opened, IsEmpty());

    // Without a scheme the address gets http, and the port after the colon isn't taken for one. In
    // the value, &, the space, # and + are encoded, so that they neither start a new field nor end
    // the query.
    shell.ShellOpen(WebAddress("example.com:8080/a.php", {{"hall", "Q&A #1+"}}), prompts);
    // The question mark inside the address becomes %3F, so no bcc field arises from it. In the
    // body &, = and the line break are encoded likewise, which keeps cc from becoming a field.
    shell.ShellOpen(MailAddress("a@example.com?bcc=b", {{"body", "x&cc=y\r\n"}}), prompts);

    EXPECT_THAT(shell.Opened, ElementsAre("http://example.com:8080/a.php?hall=Q%26A%20%231%2B",
                                          "mailto:a@example.com%3Fbcc%3Db?body=x%26cc%3Dy%0D%0A"));
    EXPECT_THAT(prompts.Shown, IsEmpty());
}

TEST(Shell, WhatTheDesktopCantOpenIsToldWholeForTheOperatorToOpenByHand) {
    const QTemporaryDir disk;
    // The closing slash marks a folder; the cases below expect the message to say folder or file
    // accordingly.
    const QString folder = disk.filePath("Data") + '/';
    QDir().mkpath(folder);
    // The file has to exist, since a missing one gets another message, checked at the end.
    WriteBytes(folder + "DataDump.txt", "Ann\r\n");
    const QString native = QDir::toNativeSeparators(disk.filePath("Data"));

    ScriptedPrompts prompts;
    RecordingShell shell;
    shell.Fails = true;
    const struct {
        std::function<void()> Open;
        QString Told;
    } cases[] = {
        {[&] {
             // In the message the spaces are readable while the bracket and the slash in the value
             // stay encoded, so the address can be typed into a browser as it stands.
             shell.ShellOpen(WebAddress("www.example.com/support.php", {{"client", "(V Joe / Hull"}}), prompts);
         },
         "Not able to open the web page\n\nhttp://www.example.com/support.php?client=%28V Joe %2F Hull\n\nPlease open "
         "it "
         "in your web browser."},
        {[&] {
             shell.ShellOpen(
                 MailAddress("help@example.com", {{"subject", "Kordavex_Report"}, {"body", "Please & thanks"}}),
                 prompts);
         },
         "Not able to start an e-mail message.\n\nPlease write to help@example.com with the subject "
         "\"Kordavex_Report\" from your e-mail program."},
        {[&] { shell.ShellOpen(MailAddress("sales@example.com"), prompts); },
         "Not able to start an e-mail message.\n\nPlease write to sales@example.com from your e-mail program."},
        {[&] { shell.OpenOwnFile(folder, prompts); },
         "Not able to open the folder\n\n" + native + "\n\nPlease open it from your desktop."},
        {[&] { shell.OpenOwnFile(folder + "DataDump.txt", prompts); },
         "Not able to open the file\n\n" + QDir::toNativeSeparators(folder + "DataDump.txt") +
             "\n\nPlease open it from your desktop."},
    };
    for (const auto& [open, told] : cases) {
        open();
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(told));
    }
    // The shell notes an address even when opening it fails, so this counts five attempts.
    EXPECT_THAT(shell.Opened, SizeIs(std::size(cases)));

    // Nor does a file that is not there open, whatever a desktop would say of it.
    shell.Fails = false;
    // The shell would succeed now, yet the missing file and folder are told. The count below stays
    // at five, so they were not handed over.
    shell.OpenOwnFile(folder + "KVhelp.html", prompts);
    shell.OpenOwnFile(disk.filePath("Gone") + '/', prompts);
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("Not able to open the file\n\n" + QDir::toNativeSeparators(folder + "KVhelp.html") +
                                "\n\nIt is not there.",
                            "Not able to open the folder\n\n" + QDir::toNativeSeparators(disk.filePath("Gone")) +
                                "\n\nIt is not there."));
    EXPECT_THAT(shell.Opened, SizeIs(std::size(cases)));
}

TEST(Shell, TheLongestSupportPageThatCantBeOpenedWrapsInItsMessageAndCanBeCopied) {
    // The most that the hall profile puts into the support page's query.
    const QUrl page =
        WebAddress("https://www.example.com/support.php",
                   {{"client", "(V " + QString(30, u'H') + " / " + QString(20, u'C') + ' ' + QString(20, u'S')},
                    {"tourmgr", "Jo " + QString(27, u'M')},
                    {"email", QString(30, u'e') + '@' + QString(19, u'd')}});
    MessageBoxes prompts("Kordavex");
    RecordingShell shell;
    shell.Fails = true;
    WithModal([&] { shell.ShellOpen(page, prompts); },
              [&](QWidget& box) {
                  // The object name that Qt gives the text label of a QMessageBox.
                  const auto& label = *box.findChild<QLabel*>("qt_msgbox_label");
                  EXPECT_THAT(label.text(), Mentions("Not able to open the web page"));
                  // A label narrower than its smallest width would cut the text off. The long runs
                  // of one letter offer no space to break at, so this fails unless they can be
                  // wrapped.
                  EXPECT_LE(label.minimumSizeHint().width(), label.width());
                  EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
                  EXPECT_TRUE(label.textInteractionFlags() & Qt::TextSelectableByMouse);
              });
}

TEST(Sounds, TwelveDifferentOnesPlayOrStaySilentWithoutADevice) {
    QSet<QByteArray> sounds;
    for (int number = 101; number <= 112; ++number)
        sounds << Synthesize(SoundId{number});
    // A set drops duplicates, so twelve numbers leave twelve entries only if no two sounds are
    // alike.
    EXPECT_EQ(sounds.size(), 12);
    EXPECT_FALSE(sounds.contains(QByteArray()));

    // Passes by coming back: on a machine without a sound device it must neither fail nor wait.
    Loudspeaker().Play(SoundId::Click);
}

TEST(Art, EveryPictureRenders) {
    const QFileInfoList files = QDir(":/art").entryInfoList();
    // With an empty folder the loop would check nothing and the test would pass.
    EXPECT_THAT(files, Not(IsEmpty()));
    for (const QFileInfo& file : files)
        EXPECT_FALSE(Art(file.baseName()).isNull()) << file.baseName().toStdString();
}

TEST(FileDialog, ATypedNameComesBackAsTypedToSaveUnderAndToOpenOnlyWhereItIs) {
    MessageBoxes prompts("Kordavex");
    QTemporaryDir disk;
    const QDir folder(disk.path());
    folder.mkdir("Big");
    // The names are chosen so that parts of a typed name match a real file: b.tor is the end of
    // a"b.tor, and cup.tor stands in quotes in another entry.
    for (const QString name : {"a\"b.tor", "b.tor", "cup.tor"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        FileRequest::Purpose For;
        QString Typed;
        /// What the dialog says of the name and keeps its place; nothing when the name comes back.
        QString NotFound;
        /// The file's name as it comes back, when it is not the name as typed.
        QString Spelt = {};
    };
    // Qt's own dialog would save the first as "Big" and do nothing for the second, open "b.tor" for the fourth and
    // "cup.tor" for the fifth.
    const Case cases[] = {
        {FileRequest::Save, "Joe's \"Big\" Cup", {}},
        {FileRequest::Save, ".Spring Open", {}},
        {FileRequest::Save, "Spring Open", {}},
        {FileRequest::Open, "a\"b.tor", {}},
        {FileRequest::Open, "Big \"cup.tor\"",
         "Big \"cup.tor\"\nFile not found.\nPlease verify the correct file name was given."},
        // File names match in any letter case.
        {FileRequest::Open, "CUP.tor", {}, "cup.tor"},
        {FileRequest::Open, "CUPS.tor", "CUPS.tor\nFile not found.\nPlease verify the correct file name was given."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Typed.toStdString());
        std::optional<QString> chosen;
        QString told;
        WithModal(
            [&] {
                // Blocks until the dialog closes, and gives nothing if it is dismissed.
                chosen = prompts.ChooseFile({.For = row.For,
                                             .Title = "Files",
                                             .Folder = disk.path(),
                                             .FileName = row.For == FileRequest::Save ? "Untitled.tor" : "",
                                             .Filter = "Tournament File (*.tor)|*.tor"});
            },
            [&](QWidget& dialog) {
                // The object name of the name field in Qt's own file dialog.
                auto& name = Find<QLineEdit>(dialog, "fileNameEdit");
                Type(dialog, "fileNameEdit", row.Typed);
                if (row.NotFound.isEmpty())
                    return QTest::keyClick(&name, Qt::Key_Return);
                // The message opens from within the dialog, so a second WithModal runs inside the
                // first. Its text is kept for the check after both have closed.
                WithModal([&] { QTest::keyClick(&name, Qt::Key_Return); },
                          [&](QWidget& box) { told = box.findChild<QLabel*>("qt_msgbox_label")->text(); });
                // The refusal leaves the dialog open for another try. Here nobody makes one, so
                // the outer WithModal dismisses it and `chosen` stays without a value.
                EXPECT_TRUE(dialog.isVisible());
            });
        EXPECT_EQ(told, row.NotFound);
        const QString spelt = row.Spelt.isEmpty() ? row.Typed : row.Spelt;
        // A name to save under comes back without an added ending: Spring Open gives the folder
        // and Spring Open, not Spring Open.tor. CUP.tor comes back in the file's own spelling,
        // cup.tor.
        EXPECT_EQ(chosen, row.NotFound.isEmpty() ? std::optional(folder.filePath(spelt)) : std::nullopt);
    }
}
