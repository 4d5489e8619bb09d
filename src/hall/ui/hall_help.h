#pragma once

#include "base/twips.h"
#include "tournament/app_state.h"

class QWidget;

namespace hall {

enum class HelpTopic {
    Highlights,
    WebLines,
    PayoutTable,
    Races,
    Exit = 5,
    Publish,
    HallName,
    EmailRegistration,
    PrizePercent,
    Logo,
};

/// Puts the question mark that explains `topic` on a panel of the hall window.
void AddHelpMark(AppState& state, QWidget* panel, HelpTopic topic, TwipsPoint place);

} // namespace hall
