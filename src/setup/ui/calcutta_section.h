/*
 * Declares the section for the Calcutta choice, which leaves opening the manager to whoever
 * connects to its signal.
 */
#pragma once

#include "setup/ui/section.h"

namespace setup {

/// "4) Calcutta"
class CalcuttaSection : public Section {
    Q_OBJECT
public:
    CalcuttaSection(AppState& state, QWidget* parent);

signals:
    void ManagerClicked();

private:
    void Refresh() override;

    OptionGroup* choice_;
    QPushButton* managerButton_;
    toolkit::Label* total_;
};

} // namespace setup
