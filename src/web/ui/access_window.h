#pragma once

#include "toolkit/dialog.h"
#include "tournament/app_state.h"
#include "web/web_keys.h"

#include <array>

class QLineEdit;

namespace web {

/// Where the operator types the four web keys. It is accepted once they are stored; closing it stores nothing.
class frmAccess : public toolkit::Dialog {
    Q_OBJECT
public:
    frmAccess(AppState& state, QWidget* parent);

private:
    void AddKeyBox(int index);
    void ShowRegisteredKeys();
    void Register();

    AppState& state_;
    std::array<QLineEdit*, WebKeyCount> keyBoxes_{};
};

} // namespace web
