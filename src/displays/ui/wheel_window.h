#pragma once

#include "displays/wheel.h"
#include "toolkit/dialog.h"
#include "tournament/app_state.h"

#include <QTimer>

class QLabel;
class QPushButton;

namespace displays {

class WheelView;

/// Draws door prizes among the players who have not won one yet.
class frmWheel : public toolkit::Dialog {
    Q_OBJECT
public:
    frmWheel(AppState& state, QWidget* parent);

protected:
    bool MayClose() override;

private:
    enum class Phase { Ready, Spinning, WinnerShown };

    void AddSurface();
    void AddNames();
    void AddCommands();
    void Refresh();

    void Rebuild();
    void Spin();
    void Turn();
    void EndPause();
    void OfferToMark(int position, QPoint where);
    void ResetAll();
    void Save();

    AppState& state_;
    Wheel wheel_;
    Phase phase_ = Phase::Ready;
    /// The roster position that the last spin drew, or 0.
    int winner_ = 0;

    WheelView* view_ = nullptr;
    PerPosition<QLabel*> names_{};
    QLabel* winnerLine_ = nullptr;
    QLabel* gauge_ = nullptr;
    QLabel* allWon_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* spinButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QTimer spinTimer_{this};
    QTimer pauseTimer_{this};
};

} // namespace displays
