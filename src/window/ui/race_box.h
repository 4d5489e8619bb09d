#pragma once

#include "tournament/app_state.h"

#include <QWidget>

namespace window {

/// The races of the tournament; by round, it is also the key to the colours of the race lines.
class RaceBox : public QWidget {
    Q_OBJECT
public:
    RaceBox(AppState& state, QWidget* parent);

signals:
    void EditWanted();
    void MenuWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PaintRounds(QPainter& painter) const;

    AppState& state_;
};

} // namespace window
