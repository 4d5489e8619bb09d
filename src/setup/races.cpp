/*
 * Decides which stored race each box edits, limits what is typed and switches between race modes.
 * `ChooseRaceMode` guards the operator's choice and hands over to `SelectRacing`, which makes no
 * such check itself.
 */
#include "setup/races.h"

#include "base/money.h"
#include "base/numbers.h"
#include "setup/handicap_tables.h"

#include <algorithm>

namespace setup {

// By round, box 0 shows element 1 and box 5 element 6. By side, box 0 shows element 6, box 1
// element 5, and the other boxes nothing.
std::optional<int> RaceInBox(RaceMode mode, int box) {
    if (mode == RaceMode::ByRound)
        return box + 1;
    if (mode == RaceMode::BySide && box < std::ssize(SideRaces))
        return SideRaces[box];
    return std::nullopt;
}

std::int16_t CheckRace(Prompts& prompts, const QString& typed) {
    const int race = RoundToInt(LeadingNumber(typed));
    if (race > MaxRace) {
        prompts.Tell("The maximum value for a race is currently set at 25.  If you really have requirements for a "
                     "higher race, please contact support and we will arrange this.  The value will now be dropped to "
                     "25...");
    }
    // 30 becomes 25 after the message, while 0 becomes 1 silently. Clamping first keeps the value
    // within 16 bits.
    return static_cast<std::int16_t>(std::clamp(race, 1, MaxRace));
}

void SelectRacing(AppState& state, RaceMode mode) {
    // Racing by handicap leaves the stored races untouched.
    if (mode != RaceMode::ByHandicap) {
        for (const int race : mode == RaceMode::BySide ? SideRaces : std::array{1, 2})
            state.mytour.RaceTable[race] = state.myhall.DefaultRace[race];
    }
    state.mytour.SetRacing(mode);
    emit state.TourChanged();
}

bool ChooseRaceMode(AppState& state, RaceMode mode) {
    if (state.mytour.Handicap == HandicapMode::Handicapped && state.mytour.HandicapTable == RaceDrivingTable) {
        state.prompts.Tell("Your tournament is set to \"Handicap\" using handicap table #2.  This setup overrides the "
                           "race definition, which is set as per the handicap table.");
        return false;
    }
    SelectRacing(state, mode);
    return true;
}

} // namespace setup
