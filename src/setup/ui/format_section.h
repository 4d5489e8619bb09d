/*
 * Declares the section for format and handicap, which keeps its handicap part as a child and lends
 * it out read-only.
 */
#pragma once

#include "setup/ui/section.h"

namespace setup {

class HandicapSection;

/// "3) Elim. / Hcp"
class FormatSection : public Section {
    Q_OBJECT
public:
    FormatSection(AppState& state, QWidget* parent);

    const HandicapSection* Handicap() const { return handicap_; }

private:
    void Refresh() override;

    OptionGroup* formats_;
    HandicapSection* handicap_;
};

} // namespace setup
