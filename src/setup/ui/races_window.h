#pragma once

#include "toolkit/dialog.h"
#include "toolkit/entry_field.h"
#include "tournament/app_state.h"

#include <array>

class QCheckBox;
class QGridLayout;
class QPushButton;

namespace setup {

/// Changes the races of a tournament that has started. Leaving a box stores them; "Apply" also saves.
class frmRace : public toolkit::Dialog {
    Q_OBJECT
public:
    frmRace(AppState& state, QWidget* parent);

private:
    bool MayClose() override;

    toolkit::EntryField* AddRow(QGridLayout* grid, int index, const QString& caption);
    void ShowSides(bool bySide);
    void StoreRaces();
    void Apply();

    AppState& state_;
    std::array<toolkit::EntryField*, RaceRounds> rounds_;
    /// In the order of `SideRaces`.
    std::array<toolkit::EntryField*, 2> sides_;
    QCheckBox* bySide_;
    QPushButton* applyButton_;
};

} // namespace setup
