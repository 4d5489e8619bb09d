/*
 * Times the blinking of a set of slots and signals each change, leaving the painting to listeners
 * that ask IsDark. One set blinks at a time, and it ends light.
 */
#include "window/ui/blinker.h"

#include <QTimer>

#include <algorithm>

namespace window {
namespace {

/// By `Blink`.
constexpr std::array Ticks{10, 21, 10, 20};
// A kind with 10 ticks lasts 10 x 150 = 1500 ms: nine flips, then the tenth tick ends it through
// StopAll.
constexpr std::chrono::milliseconds TickTime{150};

} // namespace

Blinker::Blinker(QObject* parent) : QObject(parent) {
    for (int number = 1; QTimer * &timer : timers_) {
        timer = new QTimer(this);
        timer->setObjectName(QString("Timer%1").arg(number++));
        timer->setInterval(TickTime);
        connect(timer, &QTimer::timeout, this, &Blinker::Tick);
    }
}

void Blinker::Start(Blink kind, std::vector<int> blinking) {
    StopAll();
    if (blinking.empty())
        return;
    blinking_ = std::move(blinking);
    ticksLeft_ = Ticks[static_cast<int>(kind)];
    timers_[static_cast<int>(kind)]->start();
}

void Blinker::StopAll() {
    for (QTimer* timer : timers_)
        timer->stop();
    // Must come before the list is cleared, since FlipAll signals only the slots still in it.
    if (dark_)
        FlipAll();
    blinking_.clear();
}

bool Blinker::IsDark(int slot) const {
    return dark_ && std::ranges::find(blinking_, slot) != blinking_.end();
}

void Blinker::Tick() {
    if (--ticksLeft_ > 0)
        FlipAll();
    else
        StopAll();
}

void Blinker::FlipAll() {
    dark_ = !dark_;
    for (const int slot : blinking_)
        emit Flipped(slot);
}

} // namespace window
