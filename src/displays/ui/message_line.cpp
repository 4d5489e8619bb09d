/*
 * Shows one line of news, fed by the tournament's state through Refresh and by other code through
 * FlashMessage. Blinking leaves the text alone: the timer counts flashCount_, and paintEvent skips
 * the text while the count is odd.
 */
#include "displays/ui/message_line.h"

#include "toolkit/placing.h"
#include "toolkit/theme.h"
#include "tournament/state_line.h"

namespace displays {

using namespace toolkit;

MessageLine::MessageLine(AppState& state, QWidget* parent) : Label(parent), state_(state) {
    setObjectName("lblMessage");
    resize(ToQSize({3540, 270}));
    setFont(ToQFont({.Points = 9, .Bold = true, .Italic = true}));
    setAlignment(Qt::AlignCenter);
    SetForeColor(this, {0xC0C0C0});

    timer_.setObjectName("Timer6");
    timer_.setInterval(150);
    connect(&timer_, &QTimer::timeout, this, &MessageLine::Blink);
    connect(&state, &AppState::TourChanged, this, &MessageLine::Refresh);
    connect(&state, &AppState::TourLoaded, this, [this] {
        // Forgetting the last state message lets Refresh show the same words again for the newly
        // loaded tournament.
        stateMessage_.clear();
        clear();
    });
}

void MessageLine::FlashMessage(const QString& message) {
    if (state_.IsCompact())
        return;
    flashCount_ = 0;
    setText(message);
    update();
    timer_.start();
}

void MessageLine::Refresh() {
    // The text is set only when the state's message has changed, so a flashed message survives a
    // Refresh that brings nothing new.
    if (const QString message = tournament::MessageLine(state_); std::exchange(stateMessage_, message) != message)
        setText(message);
}

void MessageLine::Blink() {
    // Six ticks of 150 ms hide the text at 1, 3 and 5. Ending on an even count leaves it visible.
    constexpr int Ticks = 6;
    if (++flashCount_ == Ticks)
        timer_.stop();
    update();
}

void MessageLine::paintEvent(QPaintEvent* event) {
    if (flashCount_ % 2 == 0)
        Label::paintEvent(event);
}

} // namespace displays
