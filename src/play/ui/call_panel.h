#pragma once

#include "play/match_call.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;

namespace play {

/// Calls two players to their table, in letters that the room can read.
class CallPanel : public QWidget {
    Q_OBJECT
public:
    CallPanel(int index, QWidget* parent);

    void Call(const MatchCall& call);
    void SetChimes(bool on);
    void Blink();

    const MatchCall& Shown() const { return call_; }

signals:
    void ChimesClicked(bool on);
    void ScorecardRequested(const play::MatchCall& call);
    void CloseRequested();

private:
    MatchCall call_;
    QWidget* bell_;
    QCheckBox* chimes_;
    std::array<QLabel*, 2> players_{};
    QLabel* table_;
    QLabel* spot_;
};

} // namespace play
