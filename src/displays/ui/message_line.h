#pragma once

#include "toolkit/controls.h"
#include "tournament/app_state.h"

#include <QTimer>

namespace displays {

/// The line of news beside the command bar. A message stays until the next one replaces it.
class MessageLine : public toolkit::Label {
    Q_OBJECT
public:
    MessageLine(AppState& state, QWidget* parent);

    /// Shows a message and blinks it three times. The compact layout has no room for it.
    void FlashMessage(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();
    void Blink();

    AppState& state_;
    /// What the tournament's own state last put on the line.
    QString stateMessage_;
    int flashCount_ = 0;
    QTimer timer_{this};
};

} // namespace displays
