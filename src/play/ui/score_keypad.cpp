/*
 * Runs a small calculator over a score box, writing the total into the box after each key.
 * PicCalcOn loads the box's number and takes the keyboard; clicks come straight to Press, and
 * typed keys through TakeKey, which the window calls. Press feeds the calculator, calls Refresh
 * and may then close the keypad. PicCalcOn must come first, since it sets the box that the others
 * use.
 */
#include "play/ui/score_keypad.h"

#include "toolkit/form.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace play {
namespace {

using namespace toolkit;

struct Key {
    int Index;
    char16_t Caption;
    TwipsPoint At;
};

constexpr std::array<Key, 14> Keypad{{{1, u'1', {15, 210}},
                                      {2, u'2', {195, 210}},
                                      {3, u'3', {375, 210}},
                                      {12, u'+', {555, 210}},
                                      {4, u'4', {15, 375}},
                                      {5, u'5', {195, 375}},
                                      {6, u'6', {375, 375}},
                                      {13, u'-', {555, 375}},
                                      {7, u'7', {15, 540}},
                                      {8, u'8', {195, 540}},
                                      {9, u'9', {375, 540}},
                                      {14, u'x', {555, 540}},
                                      {0, u'0', {15, 705}},
                                      {10, u'c', {195, 705}}}};

constexpr Typeface KeyFont{.Points = 6.75, .Bold = true};
/// From a score box's place in its strip to the keypad's in the window.
constexpr TwipsPoint UnderTheBox{505, 3855};

} // namespace

ScoreKeypad::ScoreKeypad(Prompts& prompts, QWidget* parent) : QWidget(parent), calculator_(prompts) {
    setObjectName("fraCalc");
    resize(ToQSize({765, 885}));
    SetBackColor(this, Color{0x404000});
    hide();

    const Form form(this);
    sign_ = form.Caption("lblSign", {30, 15, 120, 180}, "+", {KeyFont, Ivory});
    input_ =
        form.Caption("txtinput", {150, 15, 600, 180}, {}, {{.Points = 6}, Black, Qt::AlignRight | Qt::AlignVCenter});
    SetBackColor(input_, White);

    const auto addKey = [&](const QString& name, const TwipsRect& place, QChar key) {
        auto* button = form.Put<QPushButton>(name, place, key);
        button->setFont(ToQFont(KeyFont));
        // A click on these keys leaves the keyboard where it is, on the equals key.
        button->setFocusPolicy(Qt::NoFocus);
        // Keys this small have no room for a frame.
        button->setStyleSheet(QString("QPushButton { border: none; background: %1; } :pressed { background: white; }")
                                  .arg(ToQColor(key.isDigit() ? Ivory : Brass).name()));
        connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
        return button;
    };
    for (const Key& key : Keypad)
        addKey(Indexed("Command1", key.Index), {key.At.X, key.At.Y, 165, 150}, key.Caption);
    equals_ = addKey("cmdCalcProcess", {375, 705, 345, 150}, u'=');
    equals_->setFocusPolicy(Qt::ClickFocus);
}

QChar ScoreKeypad::OperationOf(const QKeyEvent& key) {
    // The typed text decides, not the key code, so + counts from any part of the keyboard.
    const QString typed = key.text() == u"*" ? "x" : key.text();
    return typed == u"+" || typed == u"-" || typed == u"x" ? typed.front() : QChar();
}

void ScoreKeypad::PicCalcOn(QLineEdit* box, QChar operation) {
    // A second request for the same box closes the keypad; another box takes it over.
    if (isVisible() && box == box_) {
        CloseCalc();
        return;
    }
    box_ = box;
    calculator_.Reset(box->text());
    calculator_.ChooseOperation(operation);
    // box->pos() is relative to the strip. The winner's box at {1035, 30} puts the keypad near
    // {1540, 3885} in the window.
    move(box->pos() + ToQPoint(UnderTheBox));
    show();
    raise();
    equals_->setFocus();
    Refresh();
}

void ScoreKeypad::CloseCalc() {
    if (isHidden())
        return;
    // The box takes the keyboard before the keypad hides, or Qt could pass it to some other
    // control.
    box_->setFocus();
    hide();
}

// Qt's codes for the digit keys equal their characters, so Key_7 becomes '7'. Other keys are
// dropped; clearing has its button alone.
void ScoreKeypad::TakeKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape)
        CloseCalc();
    else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        Press(u'=');
    else if (const QChar operation = OperationOf(key); !operation.isNull())
        Press(operation);
    else if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9)
        Press(QChar(key.key()));
}

void ScoreKeypad::Press(QChar key) {
    equals_->setFocus();
    bool finished = false;
    if (key.isDigit()) {
        calculator_.TypeDigit(key);
    } else if (key == u'c') {
        // A false result from Clear closes the keypad.
        finished = !calculator_.Clear();
    } else if (key == u'=') {
        // Asked before Process, which may change the input: = with nothing typed closes the
        // keypad.
        finished = calculator_.Input().isEmpty();
        calculator_.Process();
    } else {
        calculator_.ChooseOperation(key);
    }
    Refresh();
    if (finished)
        CloseCalc();
}

void ScoreKeypad::Refresh() {
    sign_->setText(calculator_.Operation());
    input_->setText(calculator_.Input());
    // The box is up to date after each key, so closing has nothing left to store, and Escape does
    // not bring the old number back.
    box_->setText(calculator_.Score());
}

} // namespace play
