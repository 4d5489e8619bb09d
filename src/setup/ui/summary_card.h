#pragma once

#include "setup/ui/section.h"

namespace setup {

/// The small poster that takes the place of sections 1) to 8) while the set-up is locked.
class SummaryCard : public Section {
    Q_OBJECT
public:
    SummaryCard(AppState& state, QWidget* parent);

private:
    void Refresh() override;
    void paintEvent(QPaintEvent* event) override;

    QWidget* switchStrip_;
};

} // namespace setup
