#pragma once

#include "setup/ui/section.h"

namespace setup {

/// "3) Elim. / Hcp"
class FormatSection : public Section {
    Q_OBJECT
public:
    FormatSection(AppState& state, QWidget* parent);

private:
    void Refresh() override;

    OptionGroup* formats_;
};

} // namespace setup
