#pragma once

#include "setup/ui/section.h"

#include <array>

namespace setup {

/// "1) Draw": the date, the time and a free note.
class DrawDateSection : public Section {
    Q_OBJECT
public:
    DrawDateSection(AppState& state, QWidget* parent);

private:
    void Refresh() override;

    /// By `DrawPart`.
    std::array<QComboBox*, 4> lists_{};
    toolkit::EntryField* note_;
};

} // namespace setup
