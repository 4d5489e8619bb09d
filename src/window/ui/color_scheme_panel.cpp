/*
 * Lets the operator pick a preset, the background and the custom colours, with a preview painted
 * from the draft settings. Handlers change the draft, emit Edited and call Refresh, which sets
 * every control from the draft again. Custom colours also exist in the saved settings, and the
 * difference between the two copies tells whether there are edits to save. SaveCustomColors writes
 * both copies at once, without waiting for the rest of the draft.
 */
#include "window/ui/color_scheme_panel.h"

#include "core/color_presets.h"
#include "toolkit/controls.h"
#include "toolkit/theme.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>

namespace window {

using namespace toolkit;

ColorSchemePanel::ColorSchemePanel(AppState& state, SettingsRecord& draft, QWidget* parent)
    : QWidget(parent), state_(state), draft_(draft), presets_(new QButtonGroup(this)) {
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    // The button's id in the group is the preset number itself, counted from 0, while the captions
    // count from 1. The custom preset has to be the highest number, as it ends the loop.
    for (int preset = 0; preset <= CustomPreset; ++preset) {
        const QString caption = preset == CustomPreset ? "C" : QString::number(preset + 1);
        auto* button = Make<QPushButton>(Indexed("cmdCol", preset), this, caption);
        button->setCheckable(true);
        button->setFixedSize(20, 20);
        presets_->addButton(button, preset);
        buttons->addWidget(button);
    }
    presets_->button(CustomPreset)->setToolTip("Your custom preset.  Click the colored label to select your color");
    connect(presets_, &QButtonGroup::idClicked, this, &ColorSchemePanel::ChoosePreset);

    auto* presetsHeading = Make<Label>("Label3", this, "5 scheme preset + custom");
    presetsHeading->setFont(ToQFont({.Points = 7.5}));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(3);
    column->addWidget(Make<Label>("Label2", this, "Select bracket color"), 0, Qt::AlignHCenter);
    // MakePreview creates the box and the swatches that Refresh uses, so it has to run before the
    // call at the end.
    column->addWidget(MakePreview(), 1);
    column->addWidget(presetsHeading, 0, Qt::AlignHCenter);
    column->addLayout(buttons);
    Refresh();
}

QWidget* ColorSchemePanel::MakePreview() {
    preview_ = Make<QWidget>("picCol", this);
    auto* column = new QVBoxLayout(preview_);
    column->setContentsMargins(10, 6, 10, 4);
    column->setSpacing(2);
    // Role 6 is shown above role 5, but each swatch is stored under its own role, so the other
    // methods can index by role.
    for (const int role : {0, 1, 2, 3, 4, 6, 5}) {
        Label* swatch = swatches_[role] = Make<Label>(Indexed("lblColor", role), preview_, CaptionOf(SlotRoles[role]));
        swatch->setFont(ToQFont({Face::Terminal, 6.75, true}));
        swatch->setAlignment(Qt::AlignCenter);
        swatch->OnClick([this, role] { PickColor(role); });
        column->addWidget(swatch, 1);
    }
    lightBox_ = Make<QCheckBox>("chkBack", preview_, "Light backg.");
    column->addWidget(lightBox_);
    // The clicked signal comes only from the operator, so the setChecked in Refresh does not lead
    // back here.
    connect(lightBox_, &QCheckBox::clicked, this, [this](bool light) {
        state_.PlaySoundRes(SoundId::Click);
        draft_.Background = light ? 0 : 1;
        Refresh();
        emit Edited();
    });
    return preview_;
}

void ColorSchemePanel::Refresh() {
    const bool light = draft_.Background == 0;
    lightBox_->setChecked(light);
    SetBackColor(preview_, light ? LightBackColor : Black);
    SetForeColor(lightBox_, light ? Black : LightBackColor);
    // The group is exclusive, so checking this button releases the one that was clicked. That is
    // how a cancelled choice returns to the draft's preset.
    presets_->button(draft_.ColorPreset)->setChecked(true);

    const SlotColors colors = StatusColors(draft_);
    for (std::size_t role = 0; role < colors.size(); ++role) {
        SetBackColor(swatches_[role], colors[role]);
        SetForeColor(swatches_[role], IsDark(colors[role]) ? Ivory : Black);
    }
}

void ColorSchemePanel::ChoosePreset(int preset) {
    // Saved custom colours that are not distinct are replaced by those of the first preset, and
    // saved at once, before the custom preset is first used.
    if (preset == CustomPreset && !AreDistinct(state_.mysettings.CustomColors))
        SaveCustomColors(PresetColors(draft_, 0));
    if (preset == CustomPreset || LeaveCustomPreset()) {
        draft_.ColorPreset = static_cast<std::int16_t>(preset);
        emit Edited();
    }
    Refresh();
}

bool ColorSchemePanel::LeaveCustomPreset() {
    // With no difference from the saved colours there is nothing to ask. Otherwise Yes saves the
    // edits, No puts the saved colours back into the draft, and Cancel keeps the edits and makes
    // the caller stay.
    if (draft_.CustomColors == state_.mysettings.CustomColors)
        return true;
    const Answer answer = state_.prompts.Ask("Save new custom color settings?", Buttons::YesNoCancel);
    if (answer == Answer::Yes)
        SaveCustomColors(draft_.CustomColors);
    else if (answer == Answer::No)
        draft_.CustomColors = state_.mysettings.CustomColors;
    return answer != Answer::Cancel;
}

void ColorSchemePanel::SaveCustomColors(const SlotColors& colors) {
    state_.mysettings.CustomColors = draft_.CustomColors = colors;
    state_.SaveSettings();
}

void ColorSchemePanel::PickColor(int role) {
    if (draft_.ColorPreset != CustomPreset) {
        state_.prompts.Tell("Select preset \"C\" to enter custom scheme.");
        return;
    }
    // White lettering marks the swatch while its colour is being chosen. The Refresh below takes
    // it back, whether or not a colour was picked.
    SetForeColor(swatches_[role], White);
    if (const std::optional<Color> picked = state_.prompts.ChooseColor(draft_.CustomColors[role])) {
        draft_.CustomColors[role] = MakeDistinct(*picked, draft_.CustomColors, role);
        emit Edited();
    }
    Refresh();
}

} // namespace window
