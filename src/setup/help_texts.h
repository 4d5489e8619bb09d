#pragma once

#include "core/presentation.h"

namespace setup {

/// The question marks of the set-up window, by their index.
enum class HelpTopic {
    Payout,
    Races,
    Database,
    Highlights,
    Upload,
    Footnote,
    MixedKnockOut,
    Register,
    Level,
    Flyer,
    Fees,
    DrawDate,
    LineUp,
    BreakPoolWinner,
};

QString HelpText(HelpTopic topic, const Presentation& presentation);

} // namespace setup
