/*
 * Puts match calls on two panels and drives their blinking bells and the chimes from one shared
 * timer. AnnounceMatch fills a panel and starts the timer if it is idle; Tick then blinks both
 * panels and rings at intervals, and closing the last showing panel stops it.
 */
#include "play/ui/announcer.h"

#include "toolkit/placing.h"

namespace play {

Announcer::Announcer(AppState& state, QWidget* parent) : QObject(parent), state_(state) {
    for (int index = 0; index < 2; ++index) {
        CallPanel* panel = panels_[index] = new CallPanel(index, parent);
        toolkit::Place(panel, TwipsPoint{0, 300 + 2055 * index});
        connect(panel, &CallPanel::ChimesClicked, this, &Announcer::SetChimes);
        connect(panel, &CallPanel::ScorecardRequested, this, [this, index](const MatchCall& call) {
            // Shown still returns the last call after a panel is hidden, so visibility decides
            // whether there is a second one.
            const CallPanel* other = panels_[1 - index];
            emit ScorecardRequested(call, other->isHidden() ? std::nullopt : std::optional(other->Shown()));
        });
        connect(panel, &CallPanel::CloseRequested, this, [this, index] { CloseCallPanel(index); });
        connect(&state, &AppState::TourLoaded, this, [this, index] { CloseCallPanel(index); });
    }
    SetChimes(true);
    timer_.setObjectName("Timer17");
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &Announcer::Tick);
}

void Announcer::AnnounceMatch(int slot) {
    // With both showing and panel 1 filled last, 1 - 1 picks panel 0, the older call.
    lastCallPanel_ = panels_[0]->isHidden() ? 0 : panels_[1]->isHidden() ? 1 : 1 - lastCallPanel_;
    panels_[lastCallPanel_]->Call(CallOf(state_, slot));
    if (!timer_.isActive()) {
        chimeTicks_ = 0;
        Ring();
        timer_.start();
    }
}

void Announcer::CloseCallPanel(int index) {
    panels_[index]->hide();
    if (panels_[1 - index]->isHidden())
        timer_.stop();
}

void Announcer::SetChimes(bool on) {
    chimes_ = on;
    for (CallPanel* panel : panels_)
        panel->SetChimes(on);
}

void Announcer::Tick() {
    constexpr int TicksBetweenChimes = 15;
    for (CallPanel* panel : panels_)
        panel->Blink();
    // At 500 ms a tick, the 15th comes after 7.5 seconds.
    if (++chimeTicks_ % TicksBetweenChimes == 0)
        Ring();
}

void Announcer::Ring() {
    if (chimes_)
        state_.PlaySoundRes(SoundId::Chimes);
}

} // namespace play
