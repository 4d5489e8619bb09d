#pragma once

#include "setup/fees.h"
#include "setup/ui/section.h"

namespace setup {

/// "6) Entry": the three fees, and the fewest and the most entries.
class EntrySection : public Section {
    Q_OBJECT
public:
    EntrySection(AppState& state, QWidget* parent);

private:
    void Refresh() override;

    toolkit::EntryField* FeeField(const QString& name, Fee fee);
    void ShowProLevels(bool shown);

    toolkit::EntryField* entryFee_;
    toolkit::EntryField* greenFee_;
    toolkit::EntryField* proFee_;
    toolkit::Label* proCaption_;
    /// Takes the place of `proCaption_` while a level is being chosen.
    QComboBox* proLevels_;
    QComboBox* minEntries_;
    QComboBox* maxEntries_;
};

} // namespace setup
