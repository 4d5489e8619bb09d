/*
 * Declares the set-up section that holds the choice of who may enter and the size of a team.
 */
#pragma once

#include "setup/ui/section.h"

#include <array>

namespace setup {

/// "8) Open to"
class OpenToSection : public Section {
    Q_OBJECT
public:
    OpenToSection(AppState& state, QWidget* parent);

private:
    void Refresh() override;

    /// By `Entrants`.
    std::array<QCheckBox*, 5> boxes_{};
    QComboBox* teamSize_;
};

} // namespace setup
