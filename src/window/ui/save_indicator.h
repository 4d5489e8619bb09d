#pragma once

#include "tournament/app_state.h"

#include <QAbstractButton>

class QTimer;

namespace window {

/// The 8 ball that spins while the tournament is written, and for a whole turn at least, so that a quick save is seen.
class SaveIndicator : public QAbstractButton {
    Q_OBJECT
public:
    SaveIndicator(AppState& state, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BeginSaving();
    void EndSaving();
    void Turn();

    QTimer* timer_;
    /// Frames shown since the save began; 0 at rest.
    int frames_ = 0;
    bool saving_ = false;
};

} // namespace window
