/*
 * Shows a Calculator as a small panel and feeds it with typed keys and two buttons. An event
 * filter on the application picks up key presses, CharacterOf turns them into the characters
 * Calculator::Press takes, and Show copies the new state into the labels. Whether a key counts is
 * decided by IsListening at the moment it is pressed, so nothing has to be switched when another
 * panel takes over the keyboard.
 */
#include "displays/ui/calculator_panel.h"

#include "toolkit/art.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace displays {

using namespace toolkit;

namespace {

QChar CharacterOf(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return Calculator::Enter;
    if (event.key() == Qt::Key_Escape)
        return Calculator::Escape;
    // Keys such as Shift carry no text and give a null character, which eventFilter drops.
    return event.text().isEmpty() ? QChar() : event.text().front();
}

/// Millions are wider than the display, and get smaller letters.
void ShowWhole(QLabel& display, const QString& text) {
    constexpr int SmallestPixels = 7;
    // The search starts again from the parent's font each time, so a short number gets its full
    // size back after a long one.
    QFont font = display.parentWidget()->font();
    // The font is measured before it is reduced. From 12 pixels the loop tests 12, then 11, and so
    // on; it ends at 7 even if the text is still too wide.
    for (int pixels = QFontInfo(font).pixelSize() - 1;
         pixels >= SmallestPixels && QFontMetrics(font).horizontalAdvance(text) > display.contentsRect().width();
         --pixels)
        font.setPixelSize(pixels);
    display.setFont(font);
    display.setText(text);
}

} // namespace

CalculatorPanel::CalculatorPanel(AppState& state, std::function<bool()> keysAreText, QWidget* parent)
    : QWidget(parent), state_(state), keysAreText_(std::move(keysAreText)) {
    setObjectName("Piccalc");
    resize(Art("calculator-panel").size());
    setFont(ToQFont({.Family = Face::Serif}));

    const auto addDisplay = [this](const QString& name, int top) {
        auto* display = Form(this).Put<Label>(name, {195, top, 750, 225});
        display->setAlignment(Qt::AlignCenter);
        SetBackColor(display, {0x948C65});
        SetForeColor(display, Black);
        return display;
    };
    output_ = addDisplay("lblOutput", 225);
    input_ = addDisplay("lblinput", 510);
    sign_ = Form(this).Put<Label>("lblsign", {210, 510, 135, 225});
    sign_->setFont(ToQFont({.Family = Face::Serif, .Bold = true}));
    SetForeColor(sign_, Black);

    const auto addButton = [this](const QString& name, const QString& caption, TwipsRect place, auto command) {
        auto* button = Form(this).Put<QPushButton>(name, place, caption);
        // A click on a button must not take the focus from the control that has it.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, command);
    };
    addButton("cmdProcess", "=", {210, 810, 495, 195}, [this] { Show(calculator_.Process()); });
    addButton("cmdCancel", "C", {720, 810, 210, 195}, [this] {
        if (IsListening())
            Show(calculator_.Press(Calculator::Escape));
    });

    Show(false);
    // The filter sits on the application because key events go to the focused control, not to this
    // panel.
    qApp->installEventFilter(this);
}

bool CalculatorPanel::IsListening() const {
    return isVisible() && !state_.simulation && !keysAreText_();
}

bool CalculatorPanel::eventFilter(QObject* receiver, QEvent* event) {
    // A key passes from the focused control up through its parents; it counts only at the first of them.
    if (event->type() == QEvent::KeyPress &&
        receiver == (window()->focusWidget() ? window()->focusWidget() : window())) {
        if (const QChar key = CharacterOf(*static_cast<QKeyEvent*>(event)); !key.isNull() && IsListening())
            Show(calculator_.Press(key));
    }
    // False lets the event go on to its receiver, whether or not the calculator used the key.
    return false;
}

void CalculatorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintArt(painter, rect(), "calculator-panel");
}

void CalculatorPanel::Show(bool overflowed) {
    // The operator's sign stands over the left end of the input line, where a long number would run into it.
    input_->setContentsMargins(sign_->width() - 2, 0, 0, 0);
    ShowWhole(*output_, calculator_.Output());
    ShowWhole(*input_, calculator_.Input());
    sign_->setText(calculator_.Operator());
    // The labels already show the new state, so an overflow adds just a sound.
    if (overflowed)
        QApplication::beep();
}

} // namespace displays
