/*
 * Feeds keys to the calculator one at a time and compares its two displays, the running total and
 * the number being typed. The second test does the same through a real window, where the panel
 * listens to keys meant for another field.
 */
#include "displays/ui/calculator_panel.h"
#include "support/gestures.h"
#include "support/test_hall.h"

#include <QLineEdit>
#include <QTest>

TEST(Calculator, AddsUpAsTheKeysComeIn) {
    // The rounded total is carried on: 10/3 gives 3.33, and times 3 gives 9.99. After a division
    // by zero the 7/ still waits, so 2 gives 3.50. After an overflow the sum restarts from zero.
    // The last keys are split into two literals because \x1B3 would be read as one escape.
    const struct {
        QString Keys, Output, Input;
    } cases[] = {
        {"5+3\r", "8.00 ", ""},
        {"10/3\r*3l", "9.99 ", ""},
        {"5-8\r", "-3.00 ", ""},
        {"5*\r", "0.00 ", ""},
        {"7/0\r", "7.00 ", "Div by 0  "},
        {"7/0\r2\r", "3.50 ", ""},
        {"9999999+1\r", "Overided   ", ""},
        {"9999999+1\r-4\r", "-4.00 ", ""},
        {"4+1,2.3x", "4.00 ", "1.2.3"},
        {"4+1.2.3\r", "4.00 ", ""},
        {"4*2\x1B", "4.00 ", ""},
        {"4*2\x1B\x1B"
         "3\r",
         "3.00 ", ""},
    };
    for (const auto& [keys, output, input] : cases) {
        displays::Calculator calculator;
        for (const QChar key : keys)
            calculator.Press(key);
        EXPECT_EQ(calculator.Output(), output) << keys.toStdString();
        EXPECT_EQ(calculator.Input(), input) << keys.toStdString();
    }
}

TEST(Calculator, HearsEachKeyOfItsWindowOnceUnlessAnotherPanelHasTheKeyboard) {
    TestHall hall;
    QWidget window;
    bool typingElsewhere = false;
    // The window owns the panel as its parent and deletes it.
    new displays::CalculatorPanel(
        hall.state, [&] { return typingElsewhere; }, &window);
    auto* field = new QLineEdit(&window);
    field->move(100, 0);
    ShowWindow(window);
    field->setFocus();

    QTest::keyClicks(field, "10/3");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(TextOf(window, "lblOutput"), "3.33 ");
    // The panel listens in without taking the keys away from the field.
    EXPECT_EQ(field->text(), "10/3");

    // The panel holds the flag by reference, so it can be raised for the 7 alone.
    typingElsewhere = true;
    QTest::keyClicks(field, "7");
    typingElsewhere = false;
    hall.state.simulation.emplace();
    Click(window, "cmdCancel");
    EXPECT_EQ(TextOf(window, "lblinput"), "");
    EXPECT_EQ(TextOf(window, "lblOutput"), "3.33 ");
}
