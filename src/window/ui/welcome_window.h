#pragma once

#include "toolkit/dialog.h"
#include "tournament/app_state.h"

namespace window {

/// Thanks, and the ways to reach the maker. No command opens it.
class frmWelcome : public toolkit::Dialog {
    Q_OBJECT
public:
    frmWelcome(AppState& state, QWidget* parent);

private:
    void AddLinks();

    AppState& state_;
};

} // namespace window
