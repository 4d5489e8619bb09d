#pragma once

#include "play/ui/call_panel.h"
#include "tournament/app_state.h"

#include <QTimer>

#include <array>
#include <optional>

namespace play {

/// Keeps up to two match calls on screen, and rings the chimes for as long as one is.
class Announcer : public QObject {
    Q_OBJECT
public:
    Announcer(AppState& state, QWidget* parent);

    const std::array<CallPanel*, 2>& Panels() const { return panels_; }

    /// Calls the match of `slot` on a free panel, or in place of the older call.
    void AnnounceMatch(int slot);

signals:
    /// `other` is the call on the second panel, while both are showing.
    void ScorecardRequested(const play::MatchCall& call, const std::optional<play::MatchCall>& other);

private:
    void CloseCallPanel(int index);
    void SetChimes(bool on);
    void Tick();
    void Ring();

    AppState& state_;
    std::array<CallPanel*, 2> panels_{};
    int lastCallPanel_ = 0;
    bool chimes_ = true;
    int chimeTicks_ = 0;
    QTimer timer_{this};
};

} // namespace play
