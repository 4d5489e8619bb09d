#pragma once

#include "toolkit/controls.h"
#include "tournament/app_state.h"

#include <array>

namespace window {

/// How many matches are being played, are waiting and are over.
class StatusBoard : public toolkit::PictureButton {
    Q_OBJECT
public:
    StatusBoard(AppState& state, QWidget* parent);

private:
    void Refresh();

    AppState& state_;
    std::array<QLabel*, 6> lines_{};
};

} // namespace window
