#pragma once

#include "core/slot_state.h"
#include "tournament/app_state.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;

namespace toolkit {
class Label;
}

namespace window {

/// The part of the preferences window that chooses the chart's colours. It edits the window's draft.
class ColorSchemePanel : public QWidget {
    Q_OBJECT
public:
    ColorSchemePanel(AppState& state, SettingsRecord& draft, QWidget* parent);

signals:
    void Edited();

private:
    QWidget* MakePreview();
    void Refresh();
    void ChoosePreset(int preset);
    void PickColor(int role);
    /// False when the operator wants to stay with the custom colours that he has edited.
    bool LeaveCustomPreset();
    void SaveCustomColors(const SlotColors& colors);

    AppState& state_;
    SettingsRecord& draft_;
    QWidget* preview_ = nullptr;
    QCheckBox* lightBox_ = nullptr;
    QButtonGroup* presets_;
    std::array<toolkit::Label*, SlotRoles.size()> swatches_{};
};

} // namespace window
