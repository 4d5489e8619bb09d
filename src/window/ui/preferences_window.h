#pragma once

#include "toolkit/dialog.h"
#include "tournament/app_state.h"

class QLayout;
class QPushButton;

namespace window {

/// The preferences window. It edits a draft of the preferences in force, which "Save and apply" puts in force.
class frmSettings : public toolkit::Dialog {
    Q_OBJECT
public:
    frmSettings(AppState& state, QWidget* parent);

protected:
    bool MayClose() override;

private:
    QLayout* MakeOptions();
    QLayout* MakeMessageBox(int number, Text<120>& message);
    void SetUnapplied(bool unapplied);
    void SaveSetup();

    AppState& state_;
    SettingsRecord draft_;
    bool unapplied_ = false;
    QPushButton* applyButton_;
};

} // namespace window
