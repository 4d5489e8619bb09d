/*
 * Maintains MixedSwitch, which is the switch round plus one, or 0 for none.
 */
#include "setup/elimination.h"

namespace setup {
namespace {

/// Beyond the last round there is no switch.
void SwitchAt(TourRecord& tour, int round) {
    tour.MixedSwitch = static_cast<std::int16_t>(round < std::ssize(SwitchRounds) ? round + 1 : 0);
}

} // namespace

bool IsKnockOutRound(const TourRecord& tour, int round) {
    // With a MixedSwitch of 3, rounds 2 and 3 are knock-out rounds.
    return tour.Elimination == EliminationFormat::Mixed && tour.MixedSwitch > 0 && round + 1 >= tour.MixedSwitch;
}

void SetFormat(TourRecord& tour, EliminationFormat format) {
    tour.Elimination = format;
    if (format != EliminationFormat::Mixed)
        tour.MixedSwitch = 0;
}

void FitSwitchToField(TourRecord& tour, int players) {
    // With 10 players a switch of 1 needs 32 and moves to 2, which needs 16, then to 3, which
    // needs 8 and stays. Below 4 players it ends at 0.
    while (!tour.IsDrawn() && tour.MixedSwitch > 0 && !SwitchOffered(tour.MixedSwitch - 1, players))
        SwitchAt(tour, tour.MixedSwitch);
}

void SetKnockOutRound(AppState& state, int round, bool knockOut) {
    if (state.mytour.Elimination != EliminationFormat::Mixed) {
        state.prompts.Tell("This option is available for mixed-knockout format only.");
        return;
    }
    SwitchAt(state.mytour, knockOut ? round : round + 1);
    emit state.TourChanged();
}

} // namespace setup
