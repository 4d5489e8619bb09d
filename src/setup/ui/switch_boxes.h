#pragma once

#include "setup/ui/section.h"

#include <vector>

namespace setup {

/// One check box for each round that a mixed knock-out can play as single elimination.
class SwitchBoxes : public Section {
    Q_OBJECT
public:
    /// The boxes are elements of the array `boxName`.
    SwitchBoxes(const QString& boxName, AppState& state, QWidget* parent);

    QCheckBox* Box(int round) const { return boxes_[round]; }

private:
    void Refresh() override;

    std::vector<QCheckBox*> boxes_;
};

} // namespace setup
