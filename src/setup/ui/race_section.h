#pragma once

#include "setup/ui/section.h"

#include <array>
#include <optional>
#include <utility>

namespace setup {

/// "7) Define Race"
class RaceSection : public Section {
    Q_OBJECT
public:
    RaceSection(AppState& state, QWidget* parent);

private:
    void Choose(RaceMode mode);
    void Refresh() override;

    OptionGroup* modes_;
    std::array<toolkit::EntryField*, RaceRounds> boxes_;
    std::array<toolkit::Label*, RaceRounds> roundCaptions_;
    std::array<toolkit::Label*, 2> sideCaptions_;
    toolkit::Label* drivenByTable_;
    /// The races by side take the place of the last two rounds' in the record. These come back with the rounds.
    std::optional<std::pair<std::int16_t, std::int16_t>> lastRounds_;
};

} // namespace setup
