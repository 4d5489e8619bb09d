#pragma once

#include "setup/prizes.h"
#include "setup/ui/section.h"

#include <array>

namespace setup {

/// "Payout table": what comes in, and what each place wins. It stays in use once the set-up is locked.
class PayoutSection : public Section {
    Q_OBJECT
public:
    PayoutSection(AppState& state, QWidget* parent);

private:
    void Refresh() override;

    struct LineLabels {
        toolkit::Label* Place;
        toolkit::Label* Amount;
        toolkit::Label* Percent;
    };

    void AddFund();
    void RefuseEntryWhenClosed(QWidget* field);
    void AddLines();
    void ShowLine(int index, const PayoutLine* line);

    QCheckBox* barMatch_;
    toolkit::EntryField* added_;
    toolkit::Label* registrations_;
    toolkit::EntryField* percent_;
    toolkit::Label* purse_;
    std::array<LineLabels, PayoutLineCount> lines_{};
    toolkit::Label* noPrize_;
    QPushButton* reloadButton_;
};

} // namespace setup
